// The popup menu model: a skin of small pictures and a fuzzed definition text (FuzzSkin.h), the
// menu settings, a work area and a menu from the input. Sizing, scrolling, selecting, placing,
// the texts, the picture and the region must stay within bounds and finish in time, whatever the
// [POPUPWINDOW] and "menuitem" records say.
//
// Input: the skin header (FuzzSkin.h), then
//   work area left, top, right, bottom (int16 each, little-endian)
//   default item height (int16), items in a window at most (byte % 40), flags (bit 0: the
//   skin's font, bit 1: skin effects), text width per byte (byte % 16)
//   item count (byte % 64), then two bytes per item: flags (0 separator, 1 disabled, 2 hidden,
//   3 checked, 4 radio, 5 a submenu, 6 a short-cut, 7 a system-menu name) and a caption choice
//   selection, scroll steps and morph steps (one byte each)
// and the definition text.
#include <cstddef>
#include <cstdint>

#include "FuzzSkin.h"
#include "skin/SkinMenuModel.h"

using namespace tavlox::skin;
using tavlox::fuzzing::HeaderReader;

using tavlox::fuzzing::Check;

namespace {

const char* const kCaptions[] = {"&Open",
                                 "E&xit",
                                 "&&Plain",
                                 "\xb9\xd8\xb1\xd5(&C)",
                                 "&",
                                 "",
                                 "-",
                                 "Tail&",
                                 "A very long caption of a menu item",
                                 "\xd7\xee&\xd0\xa1"};
const char* const kSystemNames[] = {"SKF_MINITEM", "SKF_MAXITEM",   "SKF_RESTORE",
                                    "SKF_ROLLUP",  "SKF_MINTOTRAY", "SKF_CLOSE"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeaderReader in(std::span<const uint8_t>(data, size));
  const tavlox::fuzzing::SkinHeader skinHeader = tavlox::fuzzing::ReadSkinHeader(in);
  SkinRect workArea;
  workArea.left = in.I16();
  workArea.top = in.I16();
  workArea.right = in.I16();
  workArea.bottom = in.I16();
  MenuSettings settings;
  settings.defaultItemHeight = in.I16();
  settings.maxItemsInWindow = in.U8() % 40;
  const uint8_t lookFlags = in.U8();
  settings.useSkinFont = lookFlags & 1;
  const int perByte = in.U8() % 16;

  MenuItem root;
  root.name = "Root";
  const int count = in.U8() % 64;
  for (int i = 0; i < count; ++i) {
    const uint8_t flags = in.U8(), choice = in.U8();
    MenuItem item;
    item.caption = flags & 1 ? "-" : kCaptions[choice % std::size(kCaptions)];
    item.name = flags & 0x80 ? kSystemNames[choice % std::size(kSystemNames)] : "Item" + std::to_string(i);
    item.enabled = !(flags & 2);
    item.visible = !(flags & 4);
    item.checked = flags & 8;
    item.radioItem = flags & 16;
    if (flags & 32) item.items.push_back(MenuItem{.name = "Child", .caption = "C&hild"});
    if (flags & 64) item.shortcut = "Alt+F4";
    AcceleratorOf(item.caption);
    root.items.push_back(std::move(item));
  }
  const int select = static_cast<int8_t>(in.U8());
  const int scroll = static_cast<int8_t>(in.U8());
  const int morphs = in.U8() % 8;

  TskSkinData skin;
  const bool loaded = tavlox::fuzzing::LoadFuzzSkin(skin, skinHeader, in.Rest());
  skin.EnableSkinEffects = lookFlags & 2;
  const MenuLook look = MenuLookOf(loaded ? &skin : nullptr, settings);
  const MeasureText measure = [perByte](std::string_view t) {
    return SkinPoint{static_cast<int>(t.size()) * perByte, 13};
  };
  SkinMenuPopup popup(root, look, measure, workArea);

  const SkinPoint box = popup.Size();
  Check(box.x >= 1 && box.y >= 1);
  if (workArea.Width() > 0) Check(box.x <= workArea.Width());
  if (workArea.Height() > 0) Check(box.y <= workArea.Height());
  const SkinPoint at = PlacePopup(box, {100, 100, 160, 120}, workArea);
  PlaceSubmenu(box, {at.x, at.y, at.x + box.x, at.y + box.y}, {at.x, at.y + 5, at.x + box.x, at.y + 25},
               popup.ItemsRect().top, workArea);

  popup.Select(popup.FirstSelectable());
  popup.Select(select, true);
  for (int i = 0; i < morphs && popup.MorphStep(); ++i) {
  }
  popup.Morphing();
  popup.ScrollBy(scroll);
  popup.EnsureVisible(select);
  popup.EnsureVisible(popup.Count() - 1);
  popup.CanScroll(-1);
  popup.CanScroll(1);
  for (int d : {1, -1}) {
    const int next = popup.NextSelectable(popup.Selected(), d);
    Check(next == -1 || popup.Selectable(next));
  }
  const MenuColors colors = ClassicMenuColors();
  for (int i = 0; i < popup.Count(); ++i) {
    popup.ItemRect(i);
    popup.GlyphOrigin(i);
    if (!popup.Items()[i]->IsSeparator()) popup.TextOf(i, colors);
  }
  for (SkinPoint p :
       {SkinPoint{0, 0}, SkinPoint{box.x / 2, box.y / 2}, SkinPoint{box.x / 2, box.y - 2}, SkinPoint{box.x / 2, 3}}) {
    const int item = popup.ItemAt(p);
    Check(item >= -1 && item < popup.Count());
    popup.SetHotMarker(popup.MarkerAt(p));
  }
  // The picture and the region only while the window stays small, so that an input runs in
  // milliseconds; the size itself is bounded by the work area above.
  if (static_cast<int64_t>(box.x) * box.y <= (int64_t{1} << 18)) {
    const SkinPicture picture = popup.Render(colors);
    Check(picture.Width() == box.x && picture.Height() == box.y);
    const std::vector<SkinRect> region = popup.RegionRects();
    Check(region.size() <= 1 + 4 * kMaxRunsPerPiece);
    for (const SkinRect& r : region) Check(!r.IsEmpty());
  }
  return 0;
}
