/*
 * Builds the model for a single popup and draws it. MenuLookOf picks skin records and pictures and
 * falls back to a plain look for each missing piece, and PlacePopup and PlaceSubmenu fit windows
 * into the work area. SkinMenuPopup takes the visible children of one MenuItem, and its
 * constructor fixes size_, itemsRect_ and whether the items scroll. Afterwards first_ (the top
 * shown item), selected_, hotMarker_ and morph_ (each item's fade toward its active image) change.
 * ItemsBand, ItemRect and ItemAt derive all geometry from these, and Render uses them to paint a
 * 32-bit picture.
 */
#include "skin/SkinMenuModel.h"

#include <algorithm>

#include "base/AnsiText.h"
#include "skin/SkinGlyphs.h"
#include "skin/SkinRaster.h"

namespace tavlox::skin {

namespace {

// Five steps move a fade from 0 to 1.
constexpr double kMorphStep = 0.2;

// An empty rectangle is never inside.
bool Inside(const SkinRect& r, const SkinRect& bounds) {
  return !r.IsEmpty() && r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right &&
         r.bottom <= bounds.bottom;
}

bool Contains(const SkinRect& r, SkinPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

const TskDataSkinMenuItem* FindItemRecord(const TskSkinData& data) {
  for (const char* name : {"MENUITEM", "menuitem"})
    if (auto* r = data.ObjectRecordAs<TskDataSkinMenuItem>(data.FindObjectRecord(name))) return r;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menus

bool MenuItem::HasChildren() const {
  // Hidden children do not count, so an item whose children are all invisible acts as a leaf.
  return std::any_of(items.begin(), items.end(), [](const MenuItem& i) { return i.visible; });
}

// The first single '&' marks the accelerator: "Save &As" gives 'A', "Fish && &Chips" gives 'C',
// and a trailing '&' or no '&' gives 0.
char AcceleratorOf(std::string_view caption, const IsLeadByte& isLead) {
  for (size_t i = 0; i < caption.size(); ++i) {
    const auto c = static_cast<unsigned char>(caption[i]);
    if (c == '&') {
      if (i + 1 >= caption.size()) return 0;
      const auto next = static_cast<unsigned char>(caption[i + 1]);
      if (next == '&') {
        ++i;  // "&&" is a plain "&"
        continue;
      }
      if (isLead && isLead(next)) return 0;  // a two-byte character cannot be typed as one key
      // The letter is upper-cased so it matches the key codes KeyDown receives.
      return base::UpperChar(static_cast<char>(next));
    }
    // The byte after a lead byte is skipped, so it is never read as '&'.
    if (isLead && isLead(c)) ++i;
  }
  return 0;
}

MenuItem SystemMenuOf(const std::vector<SystemMenuItem>& items, const std::function<void(FrameCommand)>& run) {
  MenuItem root;
  root.name = "SystemMenu";
  for (const SystemMenuItem& s : items) {
    MenuItem item;
    item.name = s.name;
    item.caption = s.caption;
    item.shortcut = s.shortcut;
    const FrameCommand command = s.command;
    // The lambda captures copies of run and command, so the item does not refer back to the
    // vector; entries without a command get no onClick.
    if (run && command != FrameCommand::None) item.onClick = [run, command] { run(command); };
    root.items.push_back(std::move(item));
  }
  return root;
}

MenuLook MenuLookOf(const TskSkinData* data, const MenuSettings& settings) {
  MenuLook look;
  look.settings = settings;
  // With no skin data, the look keeps only the settings and draws in the plain style.
  if (!data || data->Empty()) return look;
  const TskDataSkinPopupWindow& w = data->PopupWindow;
  const SkinPicture* picture = data->ActivePicture(w.windowpictureindex);
  // A window picture that its items rectangle does not fit is no usable window picture.
  if (!picture || picture->Empty() || !Inside(w.itemsrect, BoundsOf(*picture))) return look;
  look.window = &w;
  look.windowPicture = picture;
  const SkinPicture* mask = data->ActivePicture(w.maskpictureindex);
  // A mask is used only when its size matches the window picture.
  if (mask && mask->Width() == picture->Width() && mask->Height() == picture->Height()) look.maskPicture = mask;
  if (const TskDataSkinMenuItem* item = FindItemRecord(*data)) {
    const SkinPicture* itemPicture = data->ActivePicture(item->activepictureindex);
    // An item record counts only when it has a skin rectangle and a non-empty picture, and fades
    // need both the global effects flag and the record's morphing flag.
    if (!item->skinrect.IsEmpty() && itemPicture && !itemPicture->Empty()) {
      look.item = item;
      look.itemPicture = itemPicture;
      look.skinEffects = data->EnableSkinEffects && item->morphing;
    }
  }
  return look;
}

MenuFont MenuLook::ItemFont() const {
  // The skin font applies only when an item record exists and useSkinFont is set; the colour
  // always comes from the default font.
  if (!item || !settings.useSkinFont) return settings.defaultFont;
  return {item->fontname, item->fontheight, item->fontstyle, settings.defaultFont.color};
}

uint32_t MenuColors::Resolve(SkinColor color) const {
  const auto v = static_cast<uint32_t>(color);
  // A top byte of 0xFF marks a system colour index in the low byte, and the modulo keeps it in
  // range: 0xFF000005 gives system[5 % size]. Any other value is a 24-bit colour reference.
  if ((v & 0xFF000000u) == 0xFF000000u) return system[(v & 0xFFu) % system.size()];
  return PixelFromColorRef(v & 0xFFFFFFu);
}

MenuColors ClassicMenuColors() {
  MenuColors c;
  // Every entry gets the fill first, so indices not set below still have a value.
  c.system.fill(0xC0C0C0);
  c.system[COLOR_INDEX_WINDOW] = 0xFFFFFF;
  c.system[COLOR_INDEX_WINDOWTEXT] = 0x000000;
  c.system[COLOR_INDEX_HIGHLIGHT] = 0x0A246A;
  c.system[COLOR_INDEX_HIGHLIGHTTEXT] = 0xFFFFFF;
  c.system[COLOR_INDEX_BTNFACE] = 0xD4D0C8;
  c.system[COLOR_INDEX_BTNSHADOW] = 0x808080;
  c.system[COLOR_INDEX_BTNTEXT] = 0x000000;
  c.system[COLOR_INDEX_BTNHIGHLIGHT] = 0xFFFFFF;
  c.system[COLOR_INDEX_3DDKSHADOW] = 0x404040;
  c.system[COLOR_INDEX_3DLIGHT] = 0xD4D0C8;
  return c;
}

// ---------------------------------------------------------------------------------------------
// Placement

SkinPoint PlacePopup(SkinPoint size, const SkinRect& anchor, const SkinRect& wa) {
  // The first choice is just below the anchor, starting at its left edge; the popup then moves
  // left to fit the right edge, and the left edge wins if both cannot fit.
  int x = anchor.left, y = anchor.bottom;
  if (x + size.x > wa.right) x = wa.right - size.x;
  if (x < wa.left) x = wa.left;
  if (y + size.y > wa.bottom) {
    // Twice the anchor's top against top + bottom: no halving, so odd heights need no rounding.
    if (2 * anchor.top >= wa.top + wa.bottom) y = anchor.top - size.y;
    else y = wa.bottom - size.y;
  }
  // This clamp comes last, so a popup taller than the work area keeps its top edge visible.
  if (y < wa.top) y = wa.top;
  return {x, y};
}

SkinPoint PlaceSubmenu(SkinPoint size, const SkinRect& parent, const SkinRect& item, int itemsTop,
                       const SkinRect& wa) {
  int x = parent.right;
  // The submenu goes right of the parent if it fits there, otherwise left of it.
  if (x + size.x > wa.right) x = parent.left - size.x;
  // With a work area of 0..800, a parent of 100..300 and a width of 600, x becomes -500 and is
  // pulled to max(0, min(300, 200)) = 200, so the submenu overlaps the parent.
  if (x < wa.left) x = std::max(wa.left, std::min(parent.right, wa.right - size.x));
  // Subtracting itemsTop lines the submenu's first item up with the parent item's top.
  int y = item.top - itemsTop;
  if (y + size.y > wa.bottom) y = wa.bottom - size.y;
  if (y < wa.top) y = wa.top;
  return {x, y};
}

// ---------------------------------------------------------------------------------------------
// One popup

SkinMenuPopup::SkinMenuPopup(const MenuItem& parent, const MenuLook& look, const MeasureText& measure,
                             const SkinRect& workArea)
    : look_(look) {
  for (const MenuItem& item : parent.items)
    if (item.visible) items_.push_back(&item);
  const TskDataSkinMenuItem* record = look_.item;
  // 64 bits keep the total from overflowing when there are very many items.
  int64_t itemsHeight = 0;
  for (const MenuItem* item : items_) {
    int h;
    if (item->IsSeparator()) {
      h = record && !record->dividerrect.IsEmpty() ? record->dividerrect.Height() : kDefaultSeparatorHeight;
    } else {
      h = record ? record->skinrect.Height() : look_.settings.defaultItemHeight;
      // Width is measured on the caption and shortcut joined by two spaces; separators and a
      // missing measurer leave widestText_ unchanged.
      const std::string text = item->shortcut.empty() ? item->caption : item->caption + "  " + item->shortcut;
      if (measure) widestText_ = std::max(widestText_, measure(text).x);
    }
    h = std::clamp(h, 0, kMaxSkinCoordinate);
    heights_.push_back(h);
    itemsHeight += h;
  }
  morph_.assign(items_.size(), 0.0);

  // This is the skin item's margin outside its text rectangle, or 4 when there is no record.
  const int itemExtra = record ? record->textrect.left + (record->skinrect.Width() - record->textrect.right) : 4;
  const SkinPicture* pic = look_.windowPicture;
  const SkinRect& ir = look_.Skinned() ? look_.window->itemsrect : SkinRect{};
  // This is the window picture's border around its items rectangle, or two default borders.
  const int extraW = pic ? pic->Width() - ir.Width() : 2 * kDefaultMenuBorder;
  const int extraH = pic ? pic->Height() - ir.Height() : 2 * kDefaultMenuBorder;
  int w = std::min(widestText_ + 2 + kImageColumnWidth + kMenuTextEndGap + itemExtra + extraW, kMaxSkinCoordinate);
  int h = static_cast<int>(std::min<int64_t>(itemsHeight + extraH, kMaxSkinCoordinate));
  // However many items there are, the window stays a picture that can be drawn; the rest scrolls.
  if (itemsHeight + extraH > kMaxSkinCoordinate) scrolling_ = true;

  // Too many items for the window, or too high for the work area: the items scroll.
  const int limit = look_.settings.maxItemsInWindow;
  if (limit > 0 && limit < Count()) {
    int shown = 0;
    for (int i = 0; i < limit; ++i) shown += heights_[i];
    // Only the first `limit` items' heights count, plus both scroll markers: with a limit of 3,
    // heights of 20 and extraH of 10, h is at most 70 plus two marker heights.
    h = std::min(h, shown + extraH + 2 * kScrollMarkerHeight);
    scrolling_ = true;
  }
  if (workArea.Height() > 0 && h > workArea.Height()) {
    h = workArea.Height();
    scrolling_ = true;
  }
  // Width is clamped to the work area without scrolling, so long text gets cut off.
  if (workArea.Width() > 0 && w > workArea.Width()) w = workArea.Width();
  size_ = {std::max(w, 1), std::max(h, 1)};

  if (pic) {
    // The items rectangle grows with the window: a 100x80 picture with ir {5,5,95,75}, sized to
    // 200x300, gives {5,5,195,295}.
    itemsRect_ = {ir.left, ir.top, ir.right + size_.x - pic->Width(), ir.bottom + size_.y - pic->Height()};
  } else {
    itemsRect_ = {kDefaultMenuBorder, kDefaultMenuBorder, size_.x - kDefaultMenuBorder, size_.y - kDefaultMenuBorder};
  }
}

bool SkinMenuPopup::Selectable(int index) const {
  // Disabled items are selectable; only separators and out-of-range indices are not.
  return index >= 0 && index < Count() && !items_[index]->IsSeparator();
}

int SkinMenuPopup::ItemHeight(int index) const { return heights_.at(index); }

SkinRect SkinMenuPopup::ItemsBand() const {
  if (!scrolling_) return itemsRect_;
  // While scrolling, one marker height is reserved at the top and bottom, and the band is never
  // inverted.
  SkinRect band{itemsRect_.left, itemsRect_.top + kScrollMarkerHeight, itemsRect_.right,
                itemsRect_.bottom - kScrollMarkerHeight};
  if (band.bottom < band.top) band.bottom = band.top;
  return band;
}

SkinRect SkinMenuPopup::ItemRect(int index) const {
  int y = ItemsBand().top;
  // Offsets count from first_, so items above the scroll position get rectangles above the band;
  // EnsureVisible and submenu placement rely on this.
  if (index >= first_) {
    for (int i = first_; i < index; ++i) y += heights_[i];
  } else {
    for (int i = index; i < first_; ++i) y -= heights_[i];
  }
  return {itemsRect_.left, y, itemsRect_.right, y + heights_.at(index)};
}

int SkinMenuPopup::ItemAt(SkinPoint p) const {
  const SkinRect band = ItemsBand();
  // Points on the markers or the border hit no item, and points below the last item fall through
  // to -1.
  if (!Contains(band, p)) return -1;
  int y = band.top;
  for (int i = first_; i < Count(); ++i) {
    if (p.y >= y && p.y < y + heights_[i]) return i;
    y += heights_[i];
  }
  return -1;
}

void SkinMenuPopup::Select(int index, bool fade) {
  // An invalid index clears the selection.
  if (!Selectable(index)) index = -1;
  selected_ = index;
  const bool morph = fade && look_.SkinnedItems() && look_.skinEffects;
  for (int i = 0; i < Count(); ++i) {
    // Without a fade the images show the new state at once; with one, MorphStep moves them.
    if (!morph) morph_[i] = i == selected_ ? 1.0 : 0.0;
  }
}

int SkinMenuPopup::FirstSelectable() const {
  for (int i = 0; i < Count(); ++i)
    if (Selectable(i) && items_[i]->enabled) return i;
  for (int i = 0; i < Count(); ++i)
    if (Selectable(i)) return i;
  return -1;
}

int SkinMenuPopup::NextSelectable(int from, int direction) const {
  const int n = Count();
  if (n == 0) return -1;
  int i = from;
  // An out-of-range start sits just outside the list, so the first step lands on item 0 or n-1.
  if (i < 0 || i >= n) i = direction > 0 ? -1 : n;
  for (int step = 0; step < n; ++step) {
    // The double modulo keeps the index non-negative: with n=5 and i=0, going up gives 4.
    i = ((i + direction) % n + n) % n;
    // At most n steps are taken, so a list of separators only gives -1, and a single selectable
    // item returns itself.
    if (Selectable(i)) return i;
  }
  return -1;
}

// The result is the smallest first_ that still shows the last item. With a band of 50 and four
// items of 20, the running sum passes 50 at f=1, so the result is 2. When everything fits the
// result is 0, and an item taller than the band gives Count()-1.
int SkinMenuPopup::MaxFirst() const {
  const int bandHeight = ItemsBand().Height();
  int rest = 0;
  for (int f = Count() - 1; f >= 0; --f) {
    rest += heights_[f];
    if (rest > bandHeight) return std::min(Count() - 1, f + 1);
  }
  return 0;
}

bool SkinMenuPopup::CanScroll(int direction) const {
  if (!scrolling_) return false;
  return direction < 0 ? first_ > 0 : first_ < MaxFirst();
}

bool SkinMenuPopup::ScrollBy(int items) {
  if (!scrolling_) return false;
  const int before = first_;
  // The call reports whether first_ actually moved, so a tick at a limit reports nothing.
  first_ = std::clamp(first_ + items, 0, MaxFirst());
  return first_ != before;
}

void SkinMenuPopup::EnsureVisible(int index) {
  if (!scrolling_ || index < 0 || index >= Count()) return;
  if (index < first_) {
    // An item above the view becomes the top item.
    first_ = index;
    return;
  }
  const SkinRect band = ItemsBand();
  while (first_ < index && first_ < MaxFirst() && ItemRect(index).bottom > band.bottom) ++first_;
}

SkinRect SkinMenuPopup::TopMarker() const {
  // Without scrolling both markers are empty, so MarkerAt always returns 0.
  if (!scrolling_) return {};
  return {itemsRect_.left, itemsRect_.top, itemsRect_.right, ItemsBand().top};
}

SkinRect SkinMenuPopup::BottomMarker() const {
  if (!scrolling_) return {};
  return {itemsRect_.left, ItemsBand().bottom, itemsRect_.right, itemsRect_.bottom};
}

int SkinMenuPopup::MarkerAt(SkinPoint p) const {
  if (Contains(TopMarker(), p)) return -1;
  if (Contains(BottomMarker(), p)) return 1;
  return 0;
}

bool SkinMenuPopup::MorphStep() {
  bool running = false;
  for (int i = 0; i < Count(); ++i) {
    const double target = i == selected_ ? 1.0 : 0.0;
    double& m = morph_[i];
    // The extra 1e-9 keeps floating-point rounding from leaving m just short of its target; min
    // and max then land it exactly on the target.
    if (m < target) m = std::min(target, m + kMorphStep + 1e-9);
    else if (m > target) m = std::max(target, m - kMorphStep - 1e-9);
    running = running || m != target;
  }
  return running;
}

bool SkinMenuPopup::Morphing() const {
  // This is the same test MorphStep makes, but without taking a step.
  for (int i = 0; i < Count(); ++i)
    if (morph_[i] != (i == selected_ ? 1.0 : 0.0)) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Drawing

PieceLayout SkinMenuPopup::WindowLayout() const {
  // Callers must first check that the look is skinned, because the window and its picture are
  // dereferenced.
  const TskDataSkinPopupWindow& w = *look_.window;
  PieceLayout l;
  l.skinRect = BoundsOf(*look_.windowPicture);
  l.leftTop = w.lefttoppoint;
  l.rightTop = w.righttoppoint;
  l.leftBottom = w.leftbottompoint;
  l.rightBottom = w.rightbottompoint;
  l.clientRect = w.itemsrect;
  l.leftStretch = w.leftstretch;
  l.topStretch = w.topstretch;
  l.rightStretch = w.rightstretch;
  l.bottomStretch = w.bottomstretch;
  return l;
}

uint32_t SkinMenuPopup::TextColor(int index, const MenuColors& colors) const {
  const MenuItem& item = *items_.at(index);
  const bool selected = index == selected_;
  if (const TskDataSkinMenuItem* r = look_.item) {
    // A selected item uses the active colour even when it is disabled.
    if (selected) return colors.Resolve(r->activefontcolor);
    return colors.Resolve(item.enabled ? r->fontcolor : r->unenabledfontcolor);
  }
  if (selected) return colors.system[COLOR_INDEX_HIGHLIGHTTEXT];
  return item.enabled ? colors.Resolve(look_.settings.defaultFont.color) : colors.system[COLOR_INDEX_BTNSHADOW];
}

SkinRect SkinMenuPopup::ImageColumn(int index) const {
  const SkinRect r = ItemRect(index);
  if (const TskDataSkinMenuItem* rec = look_.item) {
    // The record's image rectangle is relative to the item; without one, the column runs from the
    // item's left edge to the left offset.
    if (!rec->imagerect.IsEmpty()) return OffsetRect(rec->imagerect, r.left, r.top);
    return {r.left, r.top, r.left + ClampSkinOffset(rec->itemleftoffset), r.bottom};
  }
  return {r.left, r.top, r.left + kDefaultImageColumn - kDefaultMenuBorder, r.bottom};
}

SkinPoint SkinMenuPopup::GlyphOrigin(int index) const {
  const SkinRect c = ImageColumn(index);
  // The origin lies 4 pixels left of and above the column's centre.
  return {c.left + c.Width() / 2 - 4, c.top + c.Height() / 2 - 4};
}

MenuItemText SkinMenuPopup::TextOf(int index, const MenuColors& colors) const {
  const MenuItem& item = *items_.at(index);
  const SkinRect r = ItemRect(index);
  MenuItemText t;
  SkinRect text;
  int captionLeft;
  if (const TskDataSkinMenuItem* rec = look_.item) {
    text = OffsetRect(rec->textrect, r.left, r.top);
    // The text area stretches with the item: its right edge moves by the difference between the
    // item's width and the skin width.
    text.right += r.Width() - rec->skinrect.Width();
    // Without a skin image rectangle, the caption leaves room for the image column inside the text
    // rectangle.
    captionLeft = text.left + (rec->imagerect.IsEmpty() ? kImageColumnWidth : 0);
  } else {
    text = {r.left + kDefaultTextLeft, r.top, r.right, r.bottom};
    captionLeft = text.left;
  }
  t.font = look_.ItemFont();
  const int end = text.right - kMenuTextEndGap;
  t.captionRect = {captionLeft, text.top, end, text.bottom};
  if (!item.shortcut.empty()) t.shortcutRect = {text.left, text.top, end, text.bottom};
  t.color = TextColor(index, colors);
  // The text is clipped to the band, so partly scrolled items do not write over the markers.
  t.clip = IntersectRects(ItemsBand(), r);
  return t;
}

void SkinMenuPopup::DrawItem(SkinPicture& dst, int index, const MenuColors& colors, const SkinRect& clip) const {
  const TskDataSkinMenuItem* rec = look_.item;
  const MenuItem& item = *items_[index];
  // Plain drawing is used when there is no record, or for a separator the skin has no divider
  // image for.
  if (!rec || (item.IsSeparator() && rec->dividerrect.IsEmpty())) {
    DrawDefaultItem(dst, index, colors, clip);
    return;
  }
  const SkinRect r = ItemRect(index);
  const SkinRect c = IntersectRects(r, clip);
  const SkinPicture& pic = *look_.itemPicture;
  if (item.IsSeparator()) {
    DrawThreePartH(dst, r, pic, rec->dividerrect, rec->dividerleftoffset, rec->dividerrightoffset,
                   rec->dividerstretcheffect, c);
    return;
  }
  const SkinRect& normal = rec->skinrect;
  // The active image falls back to the normal one.
  const SkinRect& active = rec->activeskinrect.IsEmpty() ? rec->skinrect : rec->activeskinrect;
  const double f = morph_[index];
  auto draw = [&](SkinPicture& to, const SkinRect& area, const SkinRect& src, const SkinRect& cl) {
    DrawThreePartH(to, area, pic, src, rec->itemleftoffset, rec->itemrightoffset, rec->stretcheffect, cl);
  };
  if (f <= 0) {
    draw(dst, r, normal, c);
  } else if (f >= 1) {
    draw(dst, r, active, c);
  } else {
    // A fade: both images laid out alone, blended, put in place; only the part that shows, as an
    // item may be far larger than the window.
    const SkinRect shown = IntersectRects(c, BoundsOf(dst));
    if (shown.IsEmpty()) return;
    // The item is laid out relative to the visible part, so the temporary pictures only need that
    // part's size.
    const SkinRect local = OffsetRect(r, -shown.left, -shown.top);
    const int w = shown.Width(), h = shown.Height();
    SkinPicture from(w, h), to(w, h), mixed(w, h);
    draw(from, local, normal, kNoClip);
    draw(to, local, active, kNoClip);
    BlendPictures(mixed, from, to, f);
    CopyRect(dst, shown.left, shown.top, mixed, BoundsOf(mixed));
  }
}

void SkinMenuPopup::DrawDefaultItem(SkinPicture& dst, int index, const MenuColors& colors,
                                    const SkinRect& clip) const {
  const SkinRect r = ItemRect(index);
  const SkinRect c = IntersectRects(r, clip);
  if (items_[index]->IsSeparator()) {
    // The separator is two 1-pixel lines, shadow over highlight, starting past the image column.
    const int left = r.left + kDefaultImageColumn - kDefaultMenuBorder + 2, right = r.right - 2;
    const int y = r.top + r.Height() / 2 - 1;
    FillSolid(dst, {left, y, right, y + 1}, colors.system[COLOR_INDEX_BTNSHADOW], c);
    FillSolid(dst, {left, y + 1, right, y + 2}, colors.system[COLOR_INDEX_BTNHIGHLIGHT], c);
    return;
  }
  // An unselected plain item draws nothing, so the window background shows through.
  if (index == selected_) FillSolid(dst, r, colors.system[COLOR_INDEX_HIGHLIGHT], c);
}

void SkinMenuPopup::DrawMarks(SkinPicture& dst, int index, const MenuColors& colors, const SkinRect& clip) const {
  const MenuItem& item = *items_[index];
  if (item.IsSeparator()) return;
  const SkinRect r = ItemRect(index);
  const SkinRect c = IntersectRects(r, clip);
  const uint32_t ink = TextColor(index, colors);
  const bool selected = index == selected_;
  const TskDataSkinMenuItem* rec = look_.item;
  const SkinRect column = ImageColumn(index);
  auto centred = [&](const SkinRect& src, const SkinRect& in) {
    CopyRect(dst, in.left + (in.Width() - src.Width()) / 2, in.top + (in.Height() - src.Height()) / 2,
             *look_.itemPicture, src, c);
  };
  // A glyph found for the item's name takes priority over the check mark.
  if (std::optional<FrameGlyph> glyph = GlyphOfMenuItem(item.name)) {
    const SkinPoint o = GlyphOrigin(index);
    DrawGlyph(dst, *glyph, o.x, o.y, ink, c);
  } else if (item.checked) {
    const SkinRect image = !rec ? SkinRect{}
                           : item.radioItem ? (selected ? rec->activeradioimagerect : rec->radioimagerect)
                                            : (selected ? rec->activecheckimagerect : rec->checkimagerect);
    if (!image.IsEmpty()) {
      centred(image, column);
    } else {
      const int x = column.left + column.Width() / 2 - 4, y = column.top + column.Height() / 2 - 4;
      if (item.radioItem) {
        // With no skin image, a radio item gets a filled square.
        FillSolid(dst, {x + 2, y + 2, x + 7, y + 7}, ink, c);
      } else {
        // The check is two strokes built from short vertical lines, the first falling to the right
        // and the second rising.
        for (int i = 0; i < 3; ++i) DrawLine(dst, x + 1 + i, y + 4 + i, x + 1 + i, y + 7 + i, ink, c);
        for (int i = 0; i < 5; ++i) DrawLine(dst, x + 4 + i, y + 5 - i, x + 4 + i, y + 8 - i, ink, c);
      }
    }
  }
  if (item.HasChildren()) {
    const SkinRect image = rec ? (selected ? rec->activearrowimagerect : rec->arrowimagerect) : SkinRect{};
    if (!image.IsEmpty()) {
      // The skin arrow is centred in a strip ending 6 pixels before the item's right edge.
      centred(image, {r.right - 6 - image.Width(), r.top, r.right - 6, r.bottom});
    } else {
      const int x = r.right - 10, y = r.top + r.Height() / 2 - 3;
      // Without a skin arrow, four shrinking vertical lines form a right-pointing triangle.
      for (int i = 0; i < 4; ++i) DrawLine(dst, x + i, y + i, x + i, y + 7 - i, ink, c);
    }
  }
}

void SkinMenuPopup::DrawMarker(SkinPicture& dst, int marker, const MenuColors& colors) const {
  const SkinRect m = marker < 0 ? TopMarker() : BottomMarker();
  // A marker is drawn only while the view can scroll in its direction.
  if (m.IsEmpty() || !CanScroll(marker)) return;
  const bool hot = hotMarker_ == marker;
  uint32_t ink;
  if (look_.Skinned()) ink = colors.Resolve(hot ? look_.window->scrollmarkeractivecolor : look_.window->scrollmarkercolor);
  else ink = hot ? colors.system[COLOR_INDEX_WINDOWTEXT] : colors.system[COLOR_INDEX_BTNSHADOW];
  const int cx = m.left + m.Width() / 2, top = m.top + (m.Height() - 4) / 2;
  for (int i = 0; i < 4; ++i) {
    // Each row grows by one pixel on each side, so the top marker's narrowest row is on top
    // (pointing up) and the bottom marker's is at the bottom.
    const int row = marker < 0 ? top + i : top + 3 - i;
    DrawLine(dst, cx - i, row, cx + i + 1, row, ink, m);
  }
}

SkinPicture SkinMenuPopup::Render(const MenuColors& colors, const PixelAllocator& allocator) const {
  SkinPicture dst(size_.x, size_.y, 32, allocator);
  const SkinRect bounds = BoundsOf(dst);
  if (look_.Skinned()) {
    DrawNinePartOnePass(dst, bounds, *look_.windowPicture, WindowLayout(), look_.window->stretcheffect,
                        look_.window->stretchtype);
  } else {
    const uint32_t window = colors.system[COLOR_INDEX_WINDOW];
    FillSolid(dst, bounds, window);
    // In the plain style the image column is a strip of button face, and then come a 1-pixel
    // shadow frame and an inner frame in the window colour.
    FillSolid(dst, {0, 0, kDefaultImageColumn, size_.y}, colors.system[COLOR_INDEX_BTNFACE]);
    FrameSolid(dst, bounds, colors.system[COLOR_INDEX_BTNSHADOW]);
    FrameSolid(dst, {1, 1, size_.x - 1, size_.y - 1}, window);
  }
  const SkinRect band = ItemsBand();
  for (int i = 0; i < Count(); ++i) {
    // Items wholly outside the band are skipped, and partly visible ones are clipped to the band.
    if (IntersectRects(ItemRect(i), band).IsEmpty()) continue;
    DrawItem(dst, i, colors, band);
    DrawMarks(dst, i, colors, band);
  }
  if (scrolling_) {
    // The markers are drawn after the items, so they sit on top.
    DrawMarker(dst, -1, colors);
    DrawMarker(dst, 1, colors);
  }
  return dst;
}

std::vector<SkinRect> SkinMenuPopup::RegionRects() const {
  // An unskinned look or one without a mask gives an empty list.
  if (!look_.Skinned() || !look_.maskPicture) return {};
  return MaskRegionRects(*look_.maskPicture, WindowLayout(), size_.x, size_.y);
}

}  // namespace tavlox::skin
