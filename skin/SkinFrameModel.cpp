/*
 * Models a window frame drawn either from a loaded skin or from a built-in default, and renders
 * it. SkinFrameModel keeps a list of frame objects (the caption and the buttons) built from the
 * skin's object records, or from the default command set when no skin is attached, plus the frame
 * geometry computed for the current window size. The setters that change the skin or config
 * rebuild the objects and then rerun SetSize, which computes geometry, places objects and rebuilds
 * the mask region, in that order. Hit testing, commands, images and the drawing functions all read
 * that state and never change it.
 */
#include "skin/SkinFrameModel.h"

#include <algorithm>

namespace tavlox::skin {

namespace {

// Right and bottom edges are exclusive, so a 10-wide rect starting at 0 contains x 0 to 9.
bool Contains(const SkinRect& r, SkinPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool InRegion(const std::vector<SkinRect>& rects, SkinPoint p) {
  return std::any_of(rects.begin(), rects.end(), [p](const SkinRect& r) { return Contains(r, p); });
}

// Close, Default and any other command map to 0, so callers must treat Close separately or it
// would never pass a border-icon test.
unsigned IconBitOf(SkinCommand command) {
  switch (command) {
    case SkinCommand::Maximize: return biMaximize;
    case SkinCommand::Minimize: return biMinimize;
    case SkinCommand::SysMenu: return biSystemMenu;
    case SkinCommand::RollUp: return biRollUp;
    case SkinCommand::MinimizeToTray: return biMinimizeToTray;
    default: return 0;
  }
}

// The default frame's sizing corners reach this far along each edge.
constexpr int kDefaultCorner = 16;
constexpr int kDefaultBorder = 3;

}  // namespace

// Only the border icons and the icon flag differ per form; every other field keeps its default.
FrameConfig FrameConfigFor(FrameForm form) {
  FrameConfig c;
  switch (form) {
    case FrameForm::Main:
      c.borderIcons = biSystemMenu | biMinimize;
      c.showIcon = true;
      break;
    case FrameForm::About:
    case FrameForm::Download:
      c.borderIcons = biSystemMenu;
      c.showIcon = false;
      break;
    case FrameForm::Settings:
      c.borderIcons = biSystemMenu | biMinimize | biMaximize | biRollUp;
      c.showIcon = false;
      break;
  }
  return c;
}

// Any value outside the enum falls through to "HTOBJECT".
const char* FrameHitName(FrameHit hit) {
  switch (hit) {
    case FrameHit::Client: return "HTCLIENT";
    case FrameHit::Caption: return "HTCAPTION";
    case FrameHit::Object: return "HTOBJECT";
    case FrameHit::Left: return "HTLEFT";
    case FrameHit::Right: return "HTRIGHT";
    case FrameHit::Top: return "HTTOP";
    case FrameHit::TopLeft: return "HTTOPLEFT";
    case FrameHit::TopRight: return "HTTOPRIGHT";
    case FrameHit::Bottom: return "HTBOTTOM";
    case FrameHit::BottomLeft: return "HTBOTTOMLEFT";
    case FrameHit::BottomRight: return "HTBOTTOMRIGHT";
  }
  return "HTOBJECT";
}

// The checks run in priority order: a minimized window always restores; a sizeable, unmaximized,
// unrolled window with a maximize icon maximizes; a maximized sizeable one restores; otherwise it
// rolls up or down only when the roll-up icon is set.
FrameCommand CaptionDoubleClick(bool sizeable, FrameWindowState state, bool rolledUp, unsigned borderIcons) {
  if (state == FrameWindowState::Minimized) return FrameCommand::Restore;
  if (sizeable && state != FrameWindowState::Maximized && !rolledUp && (borderIcons & biMaximize))
    return FrameCommand::Maximize;
  if (sizeable && state == FrameWindowState::Maximized) return FrameCommand::Restore;
  if (!(borderIcons & biRollUp)) return FrameCommand::None;
  return rolledUp ? FrameCommand::RollDown : FrameCommand::RollUp;
}

// Copies the skin's corner points, client rect and stretch flags, taking the outer bounds from the
// picture passed in, so the same layout serves the main and the inactive picture.
PieceLayout FramePieceLayout(const TskDataSkinFormInfo& info, const SkinPicture& picture) {
  PieceLayout l;
  l.skinRect = BoundsOf(picture);
  l.leftTop = info.lefttoppoint;
  l.rightTop = info.righttoppoint;
  l.leftBottom = info.leftbottompoint;
  l.rightBottom = info.rightbottompoint;
  l.clientRect = info.clientrect;
  l.leftStretch = info.leftstretch;
  l.topStretch = info.topstretch;
  l.rightStretch = info.rightstretch;
  l.bottomStretch = info.bottomstretch;
  return l;
}

// The mask uses its own client area and turns off all four stretch flags.
PieceLayout MaskPieceLayout(const TskDataSkinFormInfo& info, const SkinPicture& mask) {
  PieceLayout l = FramePieceLayout(info, mask);
  l.clientRect = info.maskrectarea;
  l.leftStretch = l.topStretch = l.rightStretch = l.bottomStretch = false;
  return l;
}

// ---------------------------------------------------------------------------------------------
// The model

void SkinFrameModel::SetSkinData(const TskSkinData* data) {
  // Rebuilding objects before SetSize matters: SetSize places whatever objects exist, so the
  // reverse order would lay out the old skin's records.
  data_ = data;
  BuildObjects();
  SetSize(geometry_.width, geometry_.height);
}

void SkinFrameModel::DropObjects() {
  // Clears the data pointer as well, so nothing here still refers to the skin data afterwards.
  objects_.clear();
  region_.clear();
  data_ = nullptr;
}

void SkinFrameModel::SetConfig(const FrameConfig& config) {
  config_ = config;
  BuildObjects();
  SetSize(geometry_.width, geometry_.height);
}

void SkinFrameModel::SetState(FrameWindowState state) {
  // Stores only; no geometry or layout is recomputed, and images and commands read the new state
  // on their next call.
  state_ = state;
}

void SkinFrameModel::SetRolledUp(bool rolledUp) { rolledUp_ = rolledUp; }

// Each kept record yields one object, in ObjectList order; records that are none of the three
// checked classes keep the default kind.
void SkinFrameModel::BuildObjects() {
  objects_.clear();
  if (!Skinned()) {
    BuildDefaultObjects();
    return;
  }
  for (const auto& owned : data_->ObjectList) {
    const TskDataSkinObject* r = owned.get();
    // Menu items and menu-bar buttons belong to menus, not to the frame; objects for the
    // roll-up picture take no part in the non-client frame.
    if (dynamic_cast<const TskDataSkinMenuItem*>(r) || dynamic_cast<const TskDataSkinMainMenuItem*>(r) ||
        dynamic_cast<const TskDataSkinMainMenuBarButton*>(r) || r->rollup)
      continue;
    FrameObject o;
    o.record = r;
    if (auto* std = dynamic_cast<const TskDataSkinStdButton*>(r)) {
      o.kind = FrameObjectKind::StdButton;
      o.command = std->command;
    } else if (dynamic_cast<const TskDataSkinButton*>(r)) {
      o.kind = FrameObjectKind::Button;
    } else if (dynamic_cast<const TskDataSkinCaption*>(r)) {
      o.kind = FrameObjectKind::Caption;
    }
    objects_.push_back(o);
  }
  // Visibility depends on the config, so it is rederived each time the objects are rebuilt.
  UpdateVisibility();
}

// The caption comes first, so CaptionIndex finds it at 0; buttons follow in this order, which
// SetSize later uses to place them from the right edge inward (Close is rightmost).
void SkinFrameModel::BuildDefaultObjects() {
  FrameObject caption;
  caption.kind = FrameObjectKind::Caption;
  objects_.push_back(caption);
  const SkinCommand order[] = {SkinCommand::Close, SkinCommand::Maximize, SkinCommand::Minimize, SkinCommand::RollUp,
                               SkinCommand::MinimizeToTray, SkinCommand::SysMenu};
  for (SkinCommand c : order) {
    // Close is kept regardless of the border icons; every other command needs its icon bit.
    if (c != SkinCommand::Close && !(config_.borderIcons & IconBitOf(c))) continue;
    if (config_.hideCaptionButtons) continue;
    FrameObject b;
    b.kind = FrameObjectKind::StdButton;
    b.command = c;
    objects_.push_back(b);
  }
}

// Only skin buttons with a record are touched; the default buttons keep their initial flags.
void SkinFrameModel::UpdateVisibility() {
  for (FrameObject& o : objects_) {
    if (o.kind != FrameObjectKind::StdButton || !o.record) continue;
    // Close and Default are always enabled; the others follow their border-icon bit.
    const bool bit = o.command == SkinCommand::Close || o.command == SkinCommand::Default ||
                     (config_.borderIcons & IconBitOf(o.command)) != 0;
    o.enabled = bit;
    // A button whose image sits in a separate picture is hidden when its icon is off; one without
    // that flag stays visible even when disabled.
    o.visible = o.record->skinrectinapicture ? bit : true;
    if (config_.hideCaptionButtons) o.visible = false;
    // The system-menu button draws the window icon instead of a skin image only when its image is
    // in a separate picture and the config asks for the icon.
    o.showsIcon = o.command == SkinCommand::SysMenu && o.record->skinrectinapicture && config_.showIcon;
  }
}

// Computes geometry for the stored width and height; SetSize sets those first.
void SkinFrameModel::ComputeGeometry() {
  FrameGeometry& g = geometry_;
  const int w = g.width, h = g.height;
  if (!Skinned()) {
    const int cap = DefaultCaptionHeight();
    // The default frame uses fixed 16-pixel sizing corners for both drawing and hit testing.
    g.leftTop = g.hitLeftTop = {kDefaultCorner, kDefaultCorner};
    g.rightTop = g.hitRightTop = {w - kDefaultCorner, kDefaultCorner};
    g.leftBottom = g.hitLeftBottom = {kDefaultCorner, h - kDefaultCorner};
    g.rightBottom = g.hitRightBottom = {w - kDefaultCorner, h - kDefaultCorner};
    g.clientRect = {kDefaultBorder, kDefaultBorder + cap, w - kDefaultBorder, h - kDefaultBorder};
    g.captionRect = {kDefaultBorder, kDefaultBorder, w - kDefaultBorder, kDefaultBorder + cap};
    g.buttonsRect = {};
    g.maskArea = g.clientRect;
    return;
  }
  const TskDataSkinFormInfo& fi = data_->FormInfo;
  const SkinPicture& pic = data_->Picture();
  // The skin picture is drawn at its own size and stretched: points on the right shift by dx and
  // points at the bottom by dy. For a 300x200 picture in a 400x250 window, dx is 100 and dy 50, so
  // a right-top point at (280, 10) becomes (380, 10).
  const int dx = w - pic.Width(), dy = h - pic.Height();
  g.leftTop = fi.lefttoppoint;
  g.rightTop = {fi.righttoppoint.x + dx, fi.righttoppoint.y};
  g.leftBottom = {fi.leftbottompoint.x, fi.leftbottompoint.y + dy};
  g.rightBottom = {fi.rightbottompoint.x + dx, fi.rightbottompoint.y + dy};
  g.clientRect = {fi.clientrect.left, fi.clientrect.top, fi.clientrect.right + dx, fi.clientrect.bottom + dy};
  // The caption only widens; its height stays as in the skin.
  g.captionRect = fi.captionrect.IsEmpty()
                      ? SkinRect{}
                      : SkinRect{fi.captionrect.left, fi.captionrect.top, fi.captionrect.right + dx, fi.captionrect.bottom};
  g.buttonsRect = fi.buttonsrect;
  // A buttons rect lying in the right half of the picture follows the right edge; one on the left
  // stays put.
  if (!fi.buttonsrect.IsEmpty() && fi.buttonsrect.left > pic.Width() / 2) g.buttonsRect = OffsetRect(fi.buttonsrect, dx, 0);
  g.maskArea = {fi.maskrectarea.left, fi.maskrectarea.top, fi.maskrectarea.right + dx, fi.maskrectarea.bottom + dy};
  g.hitLeftTop = fi.hittestlefttoppoint;
  g.hitRightTop = {fi.hittestrighttoppoint.x + dx, fi.hittestrighttoppoint.y};
  g.hitLeftBottom = {fi.hittestleftbottompoint.x, fi.hittestleftbottompoint.y + dy};
  g.hitRightBottom = {fi.hittestrightbottompoint.x + dx, fi.hittestrightbottompoint.y + dy};
}

// Needs a skin: it reads data_ without checking it.
SkinRect SkinFrameModel::PlaceRect(const SkinRect& r) const {
  const SkinPicture& picture = data_->Picture();
  return PlaceObjectRect(r, FramePieceLayout(data_->FormInfo, picture), geometry_.width - picture.Width(),
                         geometry_.height - picture.Height());
}

// Called only for a skinned frame, after every object has been placed by PlaceRect; it overrides
// those positions for the buttons whose images sit in a separate picture.
void SkinFrameModel::LayoutButtons() {
  const FrameGeometry& g = geometry_;
  const int caption = CaptionIndex();
  const SkinRect area = !g.buttonsRect.IsEmpty() ? g.buttonsRect : g.captionRect;
  if (area.IsEmpty()) return;
  const bool inLeft = data_->FormInfo.buttonsinleft;
  const int offset = ClampSkinOffset(data_->FormInfo.buttonsoffset);
  // x is the running edge: it moves right from area.left, or left from area.right, by each
  // button's width plus the clamped offset.
  int x = inLeft ? area.left : area.right;
  auto place = [&](FrameObject& o) {
    const int w = o.record->skinrect.Width(), h = o.record->skinrect.Height();
    if (inLeft) {
      o.rect = {x, area.top, x + w, area.top + h};
      x += w + offset;
    } else {
      o.rect = {x - w, area.top, x, area.top + h};
      x -= w + offset;
    }
  };
  auto laidOut = [](const FrameObject& o, SkinCommand c) {
    return o.kind == FrameObjectKind::StdButton && o.command == c && o.visible && o.record->skinrectinapicture;
  };
  // Only the first visible object for each of these commands is placed; a duplicate keeps its
  // PlaceRect position.
  for (SkinCommand c : {SkinCommand::Close, SkinCommand::Maximize, SkinCommand::Minimize, SkinCommand::RollUp,
                        SkinCommand::MinimizeToTray}) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const FrameObject& o) { return laidOut(o, c); });
    if (it != objects_.end()) place(*it);
  }
  // Every Default-command button is placed after the standard ones, continuing from the same edge.
  for (FrameObject& o : objects_)
    if (laidOut(o, SkinCommand::Default)) place(o);
  // With no buttons rect the buttons share the caption, so the caption is trimmed to stop at the
  // last button. Right-aligned example: area.right 400, two 20-wide buttons, offset 2: Close gets
  // 380 to 400, the next 358 to 378, x ends at 356, and the caption's right becomes 358.
  if (g.buttonsRect.IsEmpty() && caption >= 0) {
    if (inLeft) objects_[caption].rect.left = x - offset;
    else objects_[caption].rect.right = x + offset;
  }
  // Only the first system-menu button is placed, at the caption's left edge and centred
  // vertically, and the caption then starts at its right edge.
  for (FrameObject& o : objects_) {
    if (!laidOut(o, SkinCommand::SysMenu)) continue;
    // When it shows the window icon, its size is the config's small icon size rather than the skin
    // rect.
    const int w = o.showsIcon ? config_.smallIcon.x : o.record->skinrect.Width();
    const int h = o.showsIcon ? config_.smallIcon.y : o.record->skinrect.Height();
    const int top = g.captionRect.top + g.captionRect.Height() / 2 - h / 2;
    o.rect = {g.captionRect.left, top, g.captionRect.left + w, top + h};
    if (caption >= 0) objects_[caption].rect.left = o.rect.right;
    break;
  }
}

void SkinFrameModel::SetSize(int width, int height) {
  geometry_.width = width;
  geometry_.height = height;
  ComputeGeometry();
  region_.clear();
  // Default frame: with a caption height of 18, each button is 14 high and 16 wide, placed 2
  // pixels apart from 2 pixels inside the bar's right end, and the caption object fills the gap
  // between the system-menu box and the leftmost button.
  if (!Skinned()) {
    // The default frame: buttons right-aligned in the caption bar, the system-menu box at its left.
    const SkinRect bar = geometry_.captionRect;
    const int bh = DefaultCaptionHeight() - 4, bw = bh + 2;
    int x = bar.right - 2;
    int left = bar.left + 2;
    for (FrameObject& o : objects_) {
      if (o.kind != FrameObjectKind::StdButton) continue;
      if (o.command == SkinCommand::SysMenu) {
        o.rect = {bar.left + 2, bar.top + 2, bar.left + 2 + bw, bar.top + 2 + bh};
        left = o.rect.right + 2;
      } else {
        o.rect = {x - bw, bar.top + 2, x, bar.top + 2 + bh};
        x -= bw + 2;
      }
    }
    const int caption = CaptionIndex();
    if (caption >= 0) objects_[caption].rect = {left, bar.top, x, bar.bottom};
    return;
  }
  // Skinned objects always have a record, so the dereference is safe here; PlaceRect stretches
  // each skin rect with the frame.
  for (FrameObject& o : objects_) o.rect = PlaceRect(o.record->skinrect);
  LayoutButtons();
  // A window of zero width or height gets no region, leaving region_ empty as for an unshaped
  // frame.
  if (HasShapedRegion() && width > 0 && height > 0)
    region_ = MaskRegionRects(data_->Mask(), MaskPieceLayout(data_->FormInfo, data_->Mask()), width, height);
}

int SkinFrameModel::CaptionIndex() const {
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i].kind == FrameObjectKind::Caption) return static_cast<int>(i);
  return -1;
}

// Skinned insets are the margins of the skin's client rect within the picture: a 300x200 picture
// with client rect (5, 30, 295, 195) gives 5, 30, 5 and 5.
FrameInsets SkinFrameModel::Insets() const {
  if (!Skinned()) return {kDefaultBorder, kDefaultBorder + DefaultCaptionHeight(), kDefaultBorder, kDefaultBorder};
  const SkinRect& ct = data_->FormInfo.clientrect;
  return {ct.left, ct.top, data_->Picture().Width() - ct.right, data_->Picture().Height() - ct.bottom};
}

bool SkinFrameModel::HasShapedRegion() const { return Skinned() && !data_->Mask().Empty(); }

// Returns the first enabled, visible object under the point in list order, or -1.
int SkinFrameModel::ObjectAt(SkinPoint p) const {
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i].enabled && objects_[i].visible && Contains(objects_[i].rect, p)) return static_cast<int>(i);
  return -1;
}

// `hovered` is the index of an object under the pointer; while it is not the caption and lies
// outside the client area the point counts as an object, unless a size or move is in progress.
FrameHit SkinFrameModel::HitTest(SkinPoint p, int hovered, bool sizingOrMoving) const {
  const FrameGeometry& g = geometry_;
  auto onCaption = [&] {
    for (const FrameObject& o : objects_)
      if (o.kind == FrameObjectKind::Caption && Contains(o.rect, p)) return true;
    return false;
  };
  auto plain = [&] {
    if (Contains(g.clientRect, p)) return FrameHit::Client;
    return onCaption() ? FrameHit::Caption : FrameHit::Object;
  };
  // A rolled-up or minimized window cannot be sized, so only caption or object is reported.
  if (rolledUp_ || state_ == FrameWindowState::Minimized) return onCaption() ? FrameHit::Caption : FrameHit::Object;
  if (hovered >= 0 && static_cast<size_t>(hovered) < objects_.size() &&
      objects_[hovered].kind != FrameObjectKind::Caption && !Contains(g.clientRect, p) && !sizingOrMoving)
    return FrameHit::Object;
  if (!config_.sizeable || state_ == FrameWindowState::Maximized) return plain();

  // A point is in the sizing zone when moving it by the border width in any of the four directions
  // leaves the mask region, or the window when there is no mask; with a border of 3 in a 200-wide
  // window, x of 197 or more qualifies because 200 lies outside.
  const int bw = Skinned() ? ClampSkinOffset(data_->FormInfo.borderwidth) : kDefaultBorder;
  const SkinPoint probes[] = {{p.x - bw, p.y}, {p.x, p.y - bw}, {p.x + bw, p.y}, {p.x, p.y + bw}};
  const SkinRect window{0, 0, g.width, g.height};
  bool zone = false;
  if (!region_.empty()) {
    // Points inside the mask area are never sizing points, even near a hole in the mask.
    if (!Contains(g.maskArea, p))
      for (SkinPoint q : probes) zone = zone || !InRegion(region_, q);
  } else {
    for (SkinPoint q : probes) zone = zone || !Contains(window, q);
  }
  if (!zone) return plain();
  const SkinRect& c = g.clientRect;
  // Corners are tested before edges, and an edge needs the point strictly between its two corner
  // hit points, so corner zones take priority.
  if (p.x <= g.hitLeftTop.x && p.y <= g.hitLeftTop.y) return FrameHit::TopLeft;
  if (p.x >= g.hitRightTop.x && p.y <= g.hitRightTop.y) return FrameHit::TopRight;
  if (p.x <= g.hitLeftBottom.x && p.y >= g.hitLeftBottom.y) return FrameHit::BottomLeft;
  if (p.x >= g.hitRightBottom.x && p.y >= g.hitRightBottom.y) return FrameHit::BottomRight;
  if (p.y < c.top && p.x > g.hitLeftTop.x && p.x < g.hitRightTop.x) return FrameHit::Top;
  if (p.y >= c.bottom && p.x > g.hitLeftBottom.x && p.x < g.hitRightBottom.x) return FrameHit::Bottom;
  if (p.x < c.left && p.y > g.hitLeftTop.y && p.y < g.hitLeftBottom.y) return FrameHit::Left;
  if (p.x >= c.right && p.y > g.hitRightTop.y && p.y < g.hitRightBottom.y) return FrameHit::Right;
  return plain();
}

// Maximize and Minimize act as Restore when the window is already in that state; Minimize goes to
// the tray instead when the config always minimizes there.
FrameCommand SkinFrameModel::ReleaseCommand(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= objects_.size()) return FrameCommand::None;
  const FrameObject& o = objects_[index];
  if (o.kind != FrameObjectKind::StdButton) return FrameCommand::None;
  switch (o.command) {
    case SkinCommand::Close: return FrameCommand::Close;
    case SkinCommand::Maximize:
      return state_ == FrameWindowState::Maximized ? FrameCommand::Restore : FrameCommand::Maximize;
    case SkinCommand::Minimize:
      if (state_ == FrameWindowState::Minimized) return FrameCommand::Restore;
      return config_.alwaysMinimizeToTray ? FrameCommand::MinimizeToTray : FrameCommand::Minimize;
    case SkinCommand::RollUp: return rolledUp_ ? FrameCommand::RollDown : FrameCommand::RollUp;
    case SkinCommand::MinimizeToTray: return FrameCommand::MinimizeToTray;
    default: return FrameCommand::None;
  }
}

FrameCommand SkinFrameModel::DoubleClickOnCaption() const {
  return CaptionDoubleClick(config_.sizeable, state_, rolledUp_, config_.borderIcons);
}

// Without a skin the minimum is the configured width (130 when unset) by the caption height plus
// 6.
SkinPoint SkinFrameModel::MinTrackSize() const {
  const bool minimized = state_ == FrameWindowState::Minimized;
  if (!Skinned()) {
    return {config_.minWidth > 0 ? config_.minWidth : 130, DefaultCaptionHeight() + 6};
  }
  const SkinPicture& pic = data_->Picture();
  const TskDataSkinFormInfo& fi = data_->FormInfo;
  int w = pic.Width();
  // The configured minimum width applies only when it exceeds the picture and the window is not
  // minimized; otherwise a positive skin minimum width replaces the picture width.
  if (config_.minWidth > pic.Width() && !minimized) w = config_.minWidth;
  else if (fi.formminwidth > 0) w = fi.formminwidth;
  // The minimum height is the frame alone: picture height minus client height, unless a larger
  // configured minimum applies to a window that is neither rolled up nor minimized.
  const int frameHeight = pic.Height() - fi.clientrect.Height();
  int h = frameHeight;
  if (config_.minHeight > frameHeight && !rolledUp_ && !minimized) h = config_.minHeight;
  return {w, h};
}

// Full screen measures against the whole monitor, otherwise the work area; maximum width and
// height cap it only when positive.
SkinPoint SkinFrameModel::MaxTrackSize(const SkinRect& workArea, const SkinRect& monitor, bool fullScreen) const {
  const SkinRect& area = fullScreen ? monitor : workArea;
  int w = area.Width(), h = area.Height();
  if (config_.maxWidth > 0) w = std::min(w, config_.maxWidth);
  if (config_.maxHeight > 0) h = std::min(h, config_.maxHeight);
  return {w, h};
}

// Items appear only when the state and border icons allow them; each carries an id, two text
// forms, a shortcut and its command.
std::vector<SystemMenuItem> SkinFrameModel::SystemMenuItems() const {
  std::vector<SystemMenuItem> items;
  const unsigned icons = config_.borderIcons;
  const bool minimized = state_ == FrameWindowState::Minimized, maximized = state_ == FrameWindowState::Maximized;
  if (!minimized && (icons & biMinimize))
    items.push_back({"SKF_MINITEM", "\xd7\xee\xd0\xa1\xbb\xaf", "最小化", "", FrameCommand::Minimize});
  if (!maximized && (icons & biMaximize))
    items.push_back({"SKF_MAXITEM", "\xd7\xee\xb4\xf3\xbb\xaf", "最大化", "", FrameCommand::Maximize});
  // One restore item serves all three states: Restore for minimized or maximized, RollDown when
  // only rolled up.
  if (minimized || maximized || rolledUp_)
    items.push_back({"SKF_RESTORE", "\xbb\xd6\xb8\xb4", "恢复", "",
                     minimized || maximized ? FrameCommand::Restore : FrameCommand::RollDown});
  if (!rolledUp_ && !minimized && (icons & biRollUp))
    items.push_back({"SKF_ROLLUP", "\xbe\xed\xc6\xf0", "卷起", "", FrameCommand::RollUp});
  if (icons & biMinimizeToTray)
    items.push_back({"SKF_MINTOTRAY", "\xd7\xee\xd0\xa1\xbb\xaf\xb5\xbd\xcd\xd0\xc5\xcc", "最小化到托盘", "",
                     FrameCommand::MinimizeToTray});
  // The separator is added only when some item precedes Close, and Close is always last.
  if (!items.empty()) items.push_back({"-", "-", "-", "", FrameCommand::None});
  items.push_back({"SKF_CLOSE", "\xb9\xd8\xb1\xd5", "关闭", "Alt+F4", FrameCommand::Close});
  return items;
}

// Null without a skin, a record, or when the record's picture index is out of range.
const SkinPicture* SkinFrameModel::ActivePictureOf(const FrameObject& object) const {
  if (!Skinned() || !object.record) return nullptr;
  return data_->ActivePicture(object.record->activepictureindex);
}

// Chooses the picture and source rect for an object in priority order; an empty result means
// nothing is drawn. `wholeFrame` allows falling back to the main picture, which the frame pieces
// use.
SkinFrameModel::ObjectImage SkinFrameModel::ImageOf(const FrameObject& o, bool wholeFrame) const {
  ObjectImage img;
  if (!Skinned() || !o.record || o.showsIcon) return img;
  const TskDataSkinObject& r = *o.record;
  const SkinPicture* active = ActivePictureOf(o);
  const SkinPicture& main = data_->Picture();
  auto use = [&img](const SkinPicture* p, const SkinRect& rect) {
    img.picture = p;
    img.rect = rect;
    return img;
  };
  // While a morph runs the two images are blended; at its ends the image of the state shows.
  const bool morphing = o.morph > 0 && o.morph < 1;
  // Blends normal toward hot by the morph fraction while a morph runs and a hot rect exists;
  // otherwise shows hot only when the object is active and hot is set.
  auto fade = [&](const SkinRect& normal, const SkinRect& hot) {
    if (morphing && !hot.IsEmpty()) {
      img.picture = active;
      img.rect = normal;
      img.blendPicture = active;
      img.blendRect = hot;
      img.blend = o.morph;
      return img;
    }
    return use(active, o.active && !hot.IsEmpty() ? hot : normal);
  };

  if (active) {
    if (auto* std = dynamic_cast<const TskDataSkinStdButton*>(&r)) {
      // Restore images apply to Maximize while maximized, Minimize while minimized and RollUp
      // while rolled up, and only when the record defines a restore rect.
      const bool restoreState = (o.command == SkinCommand::Maximize && state_ == FrameWindowState::Maximized) ||
                                (o.command == SkinCommand::Minimize && state_ == FrameWindowState::Minimized) ||
                                (o.command == SkinCommand::RollUp && rolledUp_);
      if (restoreState && !std->restorerect.IsEmpty()) {
        // active_ is the model's Active flag, not the object's: an inactive window takes the
        // inactive image first.
        if (!active_ && !std->restoreinactiverect.IsEmpty()) return use(active, std->restoreinactiverect);
        if (o.pressed && o.active && !std->restoredownrect.IsEmpty()) return use(active, std->restoredownrect);
        return fade(std->restorerect, std->restoreactiverect);
      }
    }
    if (auto* button = dynamic_cast<const TskDataSkinButton*>(&r)) {
      // A disabled button shows its disabled image before any pressed or hover image.
      if (!o.enabled && !button->disableskinrsect.IsEmpty()) return use(active, button->disableskinrsect);
      if (o.pressed && o.active && !button->downrect.IsEmpty()) return use(active, button->downrect);
    }
    if (!active_ && !r.inactiveskinrect.IsEmpty()) return use(active, r.inactiveskinrect);
    if (r.skinrectinapicture) return fade(r.skinrect, r.activeskinrect);
    // A frame-drawn object blends from its normal image in the main picture to its active image in
    // the active picture.
    if ((o.active || morphing) && !r.activeskinrect.IsEmpty()) {
      if (morphing) {
        img.picture = &main;
        img.rect = r.skinrect;
        img.blendPicture = active;
        img.blendRect = r.activeskinrect;
        img.blend = o.morph;
        return img;
      }
      return use(active, r.activeskinrect);
    }
  }
  // Without an active picture only the normal image from the main picture is drawn.
  if (r.skinrectinapicture && active) return use(active, r.skinrect);
  if (!wholeFrame) return img;
  return use(&main, r.skinrect);
}

// ---------------------------------------------------------------------------------------------
// Caption text

bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Shifts the record's text rect to the object's position and widens it by however much the object
// grew beyond its skin rect: text rect (10, 2, 100, 18), skin width 120 and object (50, 0, 250,
// 20) give (60, 2, 230, 18).
SkinRect CaptionTextRect(const TskDataSkinCaption& record, const SkinRect& objectRect) {
  SkinRect r = OffsetRect(record.textrect, objectRect.left, objectRect.top);
  r.right += objectRect.Width() - record.skinrect.Width();
  return r;
}

// When the text is too wide it drops whole characters from the end and appends "...", trying
// shorter prefixes until one fits; "abcd" tries "abcd...", "abc..." and so on down to "...", which
// is kept even if it still does not fit.
CaptionTextPlace PlaceCaptionText(std::string_view text, const SkinRect& rect, SkinAlignment alignment,
                                  const MeasureText& measure, const IsLeadByte& isLead) {
  CaptionTextPlace place;
  place.rect = rect;
  place.text = std::string(text);
  SkinPoint size = measure(place.text);
  if (size.x > rect.Width()) {
    // Where each character starts, so that a two-byte character is never cut in half.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size();) {
      starts.push_back(i);
      // A lead byte joins the following byte into one character, but a lead byte in the last
      // position counts alone; without an isLead function every byte is a character.
      i += (isLead && isLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    }
    size_t keep = starts.size();
    for (;;) {
      place.text = std::string(text.substr(0, keep < starts.size() ? starts[keep] : text.size())) + "...";
      size = measure(place.text);
      if (size.x <= rect.Width() || keep == 0) break;
      --keep;
    }
  }
  // Centred vertically in the rect, using the height of the text as finally measured.
  place.y = rect.top + rect.Height() / 2 - size.y / 2;
  switch (alignment) {
    case SkinAlignment::LeftJustify: place.x = rect.left; break;
    case SkinAlignment::RightJustify: place.x = rect.right - size.x; break;
    case SkinAlignment::Center: place.x = rect.left + (rect.Width() - size.x) / 2; break;
  }
  return place;
}

// ---------------------------------------------------------------------------------------------
// Window states

SkinRect MaximizedBounds(const SkinRect& workArea, const SkinRect& monitor, bool primaryMonitor) {
  // When the work area covers the whole primary monitor, the window is kept one pixel inside it on
  // every side.
  if (workArea == monitor && primaryMonitor)
    return {workArea.left + 1, workArea.top + 1, workArea.right - 1, workArea.bottom - 1};
  return workArea;
}

// The minimized window sits at the work area's bottom-left corner with the given size.
SkinRect MinimizedBounds(const SkinRect& workArea, SkinPoint minSize) {
  return {workArea.left, workArea.bottom - minSize.y, workArea.left + minSize.x, workArea.bottom};
}

// ---------------------------------------------------------------------------------------------
// Drawing

namespace {

// Draws a one-pixel outline; the bottom and right lines are drawn last, so they own the top-right
// and bottom-left corner pixels.
void Frame3D(SkinPicture& p, const SkinRect& r, uint32_t topLeft, uint32_t bottomRight) {
  if (r.IsEmpty()) return;
  FillSolid(p, {r.left, r.top, r.right, r.top + 1}, topLeft);
  FillSolid(p, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
  FillSolid(p, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillSolid(p, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

FrameGlyph DefaultGlyphOf(const FrameObject& o, const SkinFrameModel& model) {
  switch (o.command) {
    case SkinCommand::Close: return FrameGlyph::Close;
    case SkinCommand::Maximize:
      return model.State() == FrameWindowState::Maximized ? FrameGlyph::Restore : FrameGlyph::Maximize;
    case SkinCommand::Minimize:
      return model.State() == FrameWindowState::Minimized ? FrameGlyph::Restore : FrameGlyph::Minimize;
    case SkinCommand::RollUp: return model.RolledUp() ? FrameGlyph::RollDown : FrameGlyph::RollUp;
    case SkinCommand::MinimizeToTray: return FrameGlyph::MinimizeToTray;
    default: return FrameGlyph::SystemMenu;
  }
}

// `place` is in window coordinates and `origin` is where dst starts in the window, so the target
// is place moved by minus origin.
void DrawImage(SkinPicture& dst, SkinPoint origin, const SkinFrameModel::ObjectImage& img, const SkinRect& place) {
  if (!img.picture) return;
  const SkinRect target = OffsetRect(place, -origin.x, -origin.y);
  if (!img.blendPicture) {
    CopyRect(dst, target.left, target.top, *img.picture, img.rect, target);
    return;
  }
  // The blend covers only the overlap of the two source sizes.
  const int w = std::min(img.rect.Width(), img.blendRect.Width());
  const int h = std::min(img.rect.Height(), img.blendRect.Height());
  if (w <= 0 || h <= 0) return;
  // Only the part that lands in the picture is blended: a skin's image may be larger than any
  // window, and two pictures of its whole size could not even be made.
  const SkinRect shown =
      IntersectRects(IntersectRects({target.left, target.top, target.left + w, target.top + h}, target), BoundsOf(dst));
  if (shown.IsEmpty()) return;
  // dx and dy are how far clipping moved the visible part, and both source rects are moved by the
  // same amount to stay aligned.
  const int dx = shown.left - target.left, dy = shown.top - target.top;
  const int sw = shown.Width(), sh = shown.Height();
  SkinPicture from(sw, sh), to(sw, sh);
  CopyRect(from, 0, 0, *img.picture,
           {img.rect.left + dx, img.rect.top + dy, img.rect.left + dx + sw, img.rect.top + dy + sh});
  CopyRect(
      to, 0, 0, *img.blendPicture,
      {img.blendRect.left + dx, img.blendRect.top + dy, img.blendRect.left + dx + sw, img.blendRect.top + dy + sh});
  // The result is written back into `from`, which is then copied to dst.
  BlendPictures(from, from, to, img.blend);
  CopyRect(dst, shown.left, shown.top, from, BoundsOf(from));
}

}  // namespace

void DrawFrameObject(SkinPicture& dst, SkinPoint origin, const SkinFrameModel& model, const FrameObject& object,
                     bool wholeFrame) {
  if (!object.visible) return;
  DrawImage(dst, origin, model.ImageOf(object, wholeFrame), object.rect);
}

// Returns empty pieces without a skin; otherwise slices the inactive picture when the window is
// inactive and one exists, else the main picture.
FramePieces RenderFramePieces(const SkinFrameModel& model, const PixelAllocator& allocator) {
  if (!model.Skinned()) return {};
  const TskSkinData& data = *model.SkinData();
  const bool useInactive = !model.Active() && !data.InActivePicture().Empty();
  const SkinPicture& src = useInactive ? data.InActivePicture() : data.Picture();
  const FrameGeometry& g = model.Geometry();
  FramePieces pieces = BuildFramePieces(src, FramePieceLayout(data.FormInfo, src), g.width, g.height, allocator);
  // The inactive effect is applied to the four pieces only when there is no inactive picture and
  // the skin asks for automatic rendering.
  if (!model.Active() && data.InActivePicture().Empty() && data.FormInfo.autorenderinginactiveimage) {
    for (SkinPicture* p : {&pieces.top, &pieces.bottom, &pieces.left, &pieces.right})
      ApplyInactiveEffect(*p, data.FormInfo.inactiveeffect);
  }
  for (const FrameObject& o : model.Objects()) {
    if (!o.visible) continue;
    // Objects above the client top go into the top piece at window origin; all others go into the
    // bottom piece, whose origin is the client rect's bottom so their window coordinates land
    // inside it.
    if (o.rect.top < g.clientRect.top) DrawFrameObject(pieces.top, {0, 0}, model, o, true);
    else DrawFrameObject(pieces.bottom, {0, g.clientRect.bottom}, model, o, true);
  }
  return pieces;
}

void FillClientBackground(SkinPicture& dst, const SkinRect& area, const SkinFrameModel& model, uint32_t buttonFace,
                          const SkinRect& clip) {
  if (!model.Skinned()) {
    FillSolid(dst, area, buttonFace, clip);
    return;
  }
  // Uses the skin's background picture when its index is valid, solid fill when the skin has no
  // client rect or main picture, and otherwise the main picture's client region; each fill is
  // clipped to area within clip.
  const TskSkinData& data = *model.SkinData();
  const TskDataSkinFormInfo& fi = data.FormInfo;
  const SkinRect c = IntersectRects(area, clip);
  if (const SkinPicture* bg = data.ActivePicture(fi.bgpictureindex)) {
    FillClient(dst, area, *bg, BoundsOf(*bg), fi.stretcheffect, fi.stretchtype, c);
  } else if (fi.clientrect.IsEmpty() || data.Picture().Empty()) {
    FillSolid(dst, area, buttonFace, c);
  } else {
    FillClient(dst, area, data.Picture(), fi.clientrect, fi.stretcheffect, fi.stretchtype, c);
  }
}

// Centres the text in the caption bar, optionally reporting that origin, and returns a patch 2
// pixels larger on each side clipped to the bar.
SkinRect DefaultCaptionTextPatch(const SkinFrameModel& model, SkinPoint textSize, SkinPoint* origin) {
  const SkinRect bar = model.Geometry().captionRect;
  const int x = bar.left + (bar.Width() - textSize.x) / 2;
  const int y = bar.top + (bar.Height() - textSize.y) / 2;
  if (origin) *origin = {x, y};
  return IntersectRects({x - 2, y - 2, x + textSize.x + 2, y + textSize.y + 2}, bar);
}

void DrawDefaultFrame(SkinPicture& window, const SkinFrameModel& model, const DefaultFrameColors& colors,
                      const SkinRect& textPatch) {
  const int w = model.Width(), h = model.Height();
  // Three nested outlines build the raised border, the innermost in the face colour on both sides.
  Frame3D(window, {0, 0, w, h}, colors.light3d, colors.darkShadow3d);
  Frame3D(window, {1, 1, w - 1, h - 1}, colors.highlight, colors.shadow);
  Frame3D(window, {2, 2, w - 2, h - 2}, colors.face, colors.face);
  const SkinRect bar = model.Geometry().captionRect;
  FillSolid(window, bar, colors.face);
  // The stripes run between the buttons, across the caption object.
  const int caption = model.CaptionIndex();
  const SkinRect striped = caption >= 0 ? model.Objects()[caption].rect : bar;
  bool shadow = true;
  // Alternating one-pixel stripes every other row, inset 2 pixels from the bar and the caption
  // object.
  for (int y = bar.top + 2; y < bar.bottom - 2; y += 2, shadow = !shadow)
    FillSolid(window, {striped.left + 2, y, striped.right - 2, y + 1}, shadow ? colors.shadow : colors.highlight);
  // Painting the patch after the stripes clears them behind the caption text.
  if (!textPatch.IsEmpty()) FillSolid(window, textPatch, colors.face);
  for (const FrameObject& o : model.Objects()) {
    if (o.kind != FrameObjectKind::StdButton || !o.visible) continue;
    const bool down = o.pressed && o.active;
    // A pressed or active button gets a filled box with a frame; others get the face colour.
    if (down || o.active) {
      FillSolid(window, o.rect, down ? kDefaultButtonDownFill : kDefaultButtonHotFill);
      FrameSolid(window, o.rect, kDefaultButtonFrame);
    } else {
      FillSolid(window, o.rect, colors.face);
    }
    // The glyph origin sits 5 pixels left and 4 above the button's centre, and one pixel further
    // down and right while pressed.
    const int x = o.rect.left + o.rect.Width() / 2 - 5 + (down ? 1 : 0);
    const int y = o.rect.top + o.rect.Height() / 2 - 4 + (down ? 1 : 0);
    DrawGlyph(window, DefaultGlyphOf(o, model), x, y, o.enabled ? colors.buttonText : colors.shadow, o.rect);
  }
}

// Returns an empty picture for a zero or negative size; draws the client background first, so the
// frame drawn afterwards covers its edges.
SkinPicture RenderWindow(const SkinFrameModel& model, const DefaultFrameColors& colors, std::vector<uint8_t>* regionMask) {
  const int w = model.Width(), h = model.Height();
  if (w <= 0 || h <= 0) return {};
  SkinPicture window(w, h);
  const SkinRect client = model.Geometry().clientRect;
  FillClientBackground(window, client, model, colors.face);
  if (model.Skinned()) {
    const FramePieces pieces = RenderFramePieces(model);
    DrawFramePieces(window, pieces, PlaceFramePieces(FramePieceLayout(model.SkinData()->FormInfo,
                                                                      model.SkinData()->Picture()), w, h));
  } else {
    DrawDefaultFrame(window, model, colors);
  }
  if (regionMask) {
    const std::vector<SkinRect> region = model.RegionRects();
    // One byte per pixel, row by row: 1 inside the region; with no region every pixel is 1,
    // otherwise only the region rects, clipped to the window, are set.
    regionMask->assign(static_cast<size_t>(w) * h, region.empty() ? 1 : 0);
    for (const SkinRect& r : region) {
      const SkinRect c = IntersectRects(r, BoundsOf(window));
      for (int y = c.top; y < c.bottom; ++y)
        std::fill_n(regionMask->begin() + static_cast<size_t>(y) * w + c.left, c.Width(), uint8_t{1});
    }
  }
  return window;
}

}  // namespace tavlox::skin
