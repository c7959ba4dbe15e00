/*
 * Turns a skin's control record into geometry and drawing. LookUp finds the record by name, checks
 * that it has the needed class and keeps its picture and mask, and LayoutKindOf classifies how the
 * picture stretches from which of its four corner points are set. SizeFor, ClientRectFor,
 * PlaceRect and RegionRects scale the record's rectangles to a requested size. DrawControlImage,
 * DrawPanelImage and FillPanelClient draw the picture unscaled, or in three or nine pieces. The
 * rest draw the plain default looks: flat fills with one-pixel 3D frames.
 */
#include "skin/SkinControlModel.h"

#include <algorithm>

namespace tavlox::skin {

namespace {

bool IsZero(SkinPoint p) { return p.x == 0 && p.y == 0; }

// dynamic_cast accepts the needed class or any class derived from it; an unknown value never
// matches.
bool IsOfClass(const TskDataSkinControl* record, ControlRecordClass needed) {
  switch (needed) {
    case ControlRecordClass::Custom: return dynamic_cast<const TskDataSkinCustomControl*>(record) != nullptr;
    case ControlRecordClass::Panel: return dynamic_cast<const TskDataSkinPanelControl*>(record) != nullptr;
    case ControlRecordClass::Label: return dynamic_cast<const TskDataSkinLabelControl*>(record) != nullptr;
    case ControlRecordClass::Button: return dynamic_cast<const TskDataSkinButtonControl*>(record) != nullptr;
  }
  return false;
}

// The client rectangle is relative to the skin rectangle; shifting it by the skin rectangle's
// corner gives its place in the picture.
SkinRect ClientSource(const PieceLayout& l) { return OffsetRect(l.clientRect, l.skinRect.left, l.skinRect.top); }

}  // namespace

const char* LayoutKindName(ControlLayoutKind kind) {
  switch (kind) {
    case ControlLayoutKind::None: return "none";
    case ControlLayoutKind::Fixed: return "fixed";
    case ControlLayoutKind::Full: return "full";
    case ControlLayoutKind::Horizontal: return "horizontal";
    case ControlLayoutKind::Vertical: return "vertical";
  }
  return "none";
}

ControlLayoutKind LayoutKindOf(const TskDataSkinCustomControl& r) {
  if (r.skinrect.IsEmpty()) return ControlLayoutKind::None;
  if (IsZero(r.lefttoppoint) && IsZero(r.righttoppoint) && IsZero(r.leftbottompoint) && IsZero(r.rightbottompoint))
    return ControlLayoutKind::Fixed;
  // Full needs both coordinates of the right-bottom point; a point with only one coordinate set
  // falls through to the horizontal and vertical tests.
  if (r.rightbottompoint.x != 0 && r.rightbottompoint.y != 0) return ControlLayoutKind::Full;
  if (!IsZero(r.righttoppoint)) return ControlLayoutKind::Horizontal;
  if (!IsZero(r.leftbottompoint)) return ControlLayoutKind::Vertical;
  // Only the left-top point set: nothing says how the picture grows; keep it unscaled.
  return ControlLayoutKind::Fixed;
}

PieceLayout ControlPieceLayout(const TskDataSkinCustomControl& r, const SkinRect* image) {
  PieceLayout l;
  // An alternative image rectangle, such as hot or pressed, replaces the skin rectangle but keeps
  // the record's stretch points, so each state stretches alike.
  l.skinRect = image && !image->IsEmpty() ? *image : r.skinrect;
  l.leftTop = r.lefttoppoint;
  l.rightTop = r.righttoppoint;
  l.leftBottom = r.leftbottompoint;
  l.rightBottom = r.rightbottompoint;
  l.clientRect = r.clientrect;
  l.leftStretch = r.leftstretch;
  l.topStretch = r.topstretch;
  l.rightStretch = r.rightstretch;
  l.bottomStretch = r.bottomstretch;
  return l;
}

ControlSkin::ControlSkin(const TskDataSkinControl* found, int index, ControlRecordClass needed,
                         const SkinPicture* picture, const SkinPicture* mask)
    : found_(found), index_(found ? index : -1) {
  // A record of the wrong class leaves record_ null, though found_ still holds it; the queries
  // below then fall back to the plain size, and nothing is drawn.
  if (!found || !IsOfClass(found, needed)) return;
  record_ = dynamic_cast<const TskDataSkinCustomControl*>(found);
  kind_ = LayoutKindOf(*record_);
  // Empty pictures are stored as null, so callers only need to test for null.
  picture_ = picture && !picture->Empty() ? picture : nullptr;
  mask_ = mask && !mask->Empty() ? mask : nullptr;
}

ControlSkin ControlSkin::LookUp(const TskSkinData* data, std::string_view name, ControlRecordClass needed) {
  // Missing or empty data, and a name with no record, both give a default ControlSkin with no
  // record.
  if (!data || data->Empty()) return {};
  const int index = data->FindControlRecord(name);
  const auto* found = data->ControlRecordAs<TskDataSkinControl>(index);
  if (!found) return {};
  return ControlSkin(found, index, needed, data->ActivePicture(found->pictureindex),
                     data->ActivePicture(found->maskpictureindex));
}

SkinPoint ControlSkin::SizeFor(int width, int height) const {
  if (!record_) return {width, height};
  const SkinRect& s = record_->skinrect;
  switch (kind_) {
    // Fixed ignores the requested size; Horizontal keeps the skin's height and Vertical its width.
    case ControlLayoutKind::Fixed: return {s.Width(), s.Height()};
    case ControlLayoutKind::Horizontal: return {width, s.Height()};
    case ControlLayoutKind::Vertical: return {s.Width(), height};
    default: return {width, height};
  }
}

SkinRect ControlSkin::ClientRectFor(int width, int height) const {
  if (!record_ || kind_ == ControlLayoutKind::None) return {0, 0, width, height};
  const SkinRect& s = record_->skinrect;
  // Example: a 100x30 skin with client {5,5,95,25} asked for 160x30 under Horizontal gives dw = 60
  // and client {5,5,155,25}; Fixed returns the client unchanged.
  const int dw = width - s.Width(), dh = height - s.Height();
  SkinRect c = record_->clientrect;
  switch (kind_) {
    case ControlLayoutKind::Full:
      c.right += dw;
      c.bottom += dh;
      break;
    case ControlLayoutKind::Horizontal: c.right += dw; break;
    case ControlLayoutKind::Vertical: c.bottom += dh; break;
    default: break;
  }
  return c;
}

SkinRect ControlSkin::PlaceRect(const SkinRect& r, int width, int height) const {
  if (!record_) return r;
  // The rectangle moves and grows by the difference between the requested size and the skin's
  // size.
  return PlaceObjectRect(r, Layout(), width - record_->skinrect.Width(), height - record_->skinrect.Height());
}

std::vector<SkinRect> ControlSkin::RegionRects(int width, int height) const {
  std::vector<SkinRect> rects;
  // The pixel count is formed in 64 bits, so a large width times height cannot overflow before the
  // comparison.
  if (!record_ || !mask_ || kind_ == ControlLayoutKind::None || width <= 0 || height <= 0 ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels)
    return rects;
  // Pixels the mask does not cover stay white, outside the region.
  SkinPicture laid(width, height);
  FillSolid(laid, BoundsOf(laid), 0xFFFFFF);
  // A copy of this skin with the mask as its picture draws the mask with the same layout, so the
  // region stretches exactly as the picture does.
  ControlSkin maskSkin = *this;
  maskSkin.picture_ = mask_;
  DrawControlImage(laid, maskSkin, width, height);
  AppendBlackRuns(rects, laid, BoundsOf(laid), 0, 0);
  return rects;
}

void DrawControlImage(SkinPicture& dst, const ControlSkin& skin, int width, int height, const SkinRect& image,
                      SkinPoint origin, const SkinRect& clip) {
  const TskDataSkinCustomControl* r = skin.Record();
  if (!r || !skin.Picture() || width <= 0 || height <= 0) return;
  const SkinPicture& src = *skin.Picture();
  // An empty image means the record's own rectangle; None draws nothing.
  const SkinRect from = image.IsEmpty() ? r->skinrect : image;
  const SkinRect area{origin.x, origin.y, origin.x + width, origin.y + height};
  const int skinW = r->skinrect.Width(), skinH = r->skinrect.Height();
  switch (skin.Kind()) {
    case ControlLayoutKind::None: break;
    case ControlLayoutKind::Fixed: CopyRect(dst, origin.x, origin.y, src, from, IntersectRects(area, clip)); break;
    case ControlLayoutKind::Horizontal:
      // The three-part cut gets the left-top x and the distance from the right-top x to the skin's
      // right edge: with skin width 100 and right-top x 80, that is 20.
      DrawThreePartH(dst, area, src, from, r->lefttoppoint.x, skinW - r->righttoppoint.x, r->stretcheffect, clip);
      break;
    case ControlLayoutKind::Vertical:
      DrawThreePartV(dst, area, src, from, r->lefttoppoint.y, skinH - r->leftbottompoint.y, r->stretcheffect, clip);
      break;
    case ControlLayoutKind::Full:
      DrawNinePartOnePass(dst, area, src, ControlPieceLayout(*r, &from), r->stretcheffect, r->stretchtype, clip);
      break;
  }
}

void DrawPanelImage(SkinPicture& dst, const ControlSkin& skin, int width, int height, SkinPoint origin,
                    const SkinRect& clip) {
  const TskDataSkinCustomControl* r = skin.Record();
  // Only Full panels take the nine-part path; other kinds, and a missing picture, go to
  // DrawControlImage, which draws nothing without a picture.
  if (skin.Kind() != ControlLayoutKind::Full || !skin.Picture()) {
    DrawControlImage(dst, skin, width, height, {}, origin, clip);
    return;
  }
  DrawNinePart(dst, {origin.x, origin.y, origin.x + width, origin.y + height}, *skin.Picture(), skin.Layout(),
               r->stretcheffect, r->stretchtype, clip);
}

FramePieces BuildPanelPieces(const ControlSkin& skin, int width, int height, const PixelAllocator& allocator) {
  // Gives empty pieces unless the skin is Full with a picture and the size is positive.
  if (skin.Kind() != ControlLayoutKind::Full || !skin.Picture() || width <= 0 || height <= 0) return {};
  return BuildFramePieces(*skin.Picture(), skin.Layout(), width, height, allocator);
}

void FillPanelClient(SkinPicture& dst, const ControlSkin& skin, int width, int height, SkinPoint origin,
                     const SkinRect& clip) {
  const TskDataSkinCustomControl* r = skin.Record();
  if (skin.Kind() != ControlLayoutKind::Full || !skin.Picture()) return;
  const PieceLayout l = skin.Layout();
  // The client rectangle is first moved to the requested size, then to the origin; the fill is
  // clipped to both the client and the caller's clip.
  const SkinRect client = OffsetRect(MovedClientRect(l, width, height), origin.x, origin.y);
  FillClient(dst, client, *skin.Picture(), ClientSource(l), r->stretcheffect, r->stretchtype,
             IntersectRects(client, clip));
}

SkinPoint PlaceText(const SkinRect& rect, SkinPoint textSize, SkinAlignment alignment) {
  // Text is always centred vertically. For a 100-wide rect and 40-wide text, Center gives x = left
  // + 30; text wider than the rect starts left of it under RightJustify or Center.
  const int y = rect.top + (rect.Height() - textSize.y) / 2;
  switch (alignment) {
    case SkinAlignment::LeftJustify: return {rect.left, y};
    case SkinAlignment::RightJustify: return {rect.right - textSize.x, y};
    case SkinAlignment::Center: break;
  }
  return {rect.left + (rect.Width() - textSize.x) / 2, y};
}

// ---------------------------------------------------------------------------------------------
// Default looks

void DrawFrame3D(SkinPicture& dst, const SkinRect& r, uint32_t topLeft, uint32_t bottomRight) {
  if (r.IsEmpty()) return;
  // The top and left edges stop one pixel short of the far corners, so the bottom-right colour
  // owns the top-right and bottom-left corner pixels.
  FillSolid(dst, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  FillSolid(dst, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  FillSolid(dst, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  FillSolid(dst, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void DrawControlBorder(SkinPicture& dst, const SkinRect& rect, ControlBorder border, const ControlColors& c) {
  switch (border) {
    // Frame uses one colour all round; Raised lights the top-left and Lowered the bottom-right.
    case ControlBorder::Frame: DrawFrame3D(dst, rect, c.shadow, c.shadow); break;
    case ControlBorder::Raised: DrawFrame3D(dst, rect, c.highlight, c.shadow); break;
    case ControlBorder::Lowered: DrawFrame3D(dst, rect, c.shadow, c.highlight); break;
    case ControlBorder::None: break;
  }
}

namespace {
// Any border takes one pixel on each side.
int BorderInset(ControlBorder border) { return border == ControlBorder::None ? 0 : 1; }
}  // namespace

SkinRect DefaultPanelCaptionBand(int width, ControlBorder border, int captionHeight) {
  const int inset = BorderInset(border);
  // The caption band lies inside the border, captionHeight tall, across the full inner width.
  return {inset, inset, width - inset, inset + captionHeight};
}

SkinRect DefaultPanelClientRect(int width, int height, ControlBorder border, bool captionMode, int captionHeight) {
  const int inset = BorderInset(border);
  const int top = inset + (captionMode ? captionHeight : 0);
  // The max calls keep the rectangle empty rather than inverted: width 1 with a border gives left
  // 1 and right max(1, 0) = 1.
  return {inset, top, std::max(inset, width - inset), std::max(top, height - inset)};
}

void DrawDefaultPanel(SkinPicture& dst, ControlBorder border, bool captionMode, int captionHeight,
                      const ControlColors& colors) {
  const SkinRect all = BoundsOf(dst);
  FillSolid(dst, all, colors.face);
  DrawControlBorder(dst, all, border, colors);
  // The caption band gets a raised frame inside the outer border.
  if (captionMode)
    DrawFrame3D(dst, DefaultPanelCaptionBand(dst.Width(), border, captionHeight), colors.highlight, colors.shadow);
}

void DrawDefaultLabel(SkinPicture& dst, ControlBorder border, const ControlColors& colors) {
  FillSolid(dst, BoundsOf(dst), colors.face);
  DrawControlBorder(dst, BoundsOf(dst), border, colors);
}

void DrawDefaultButton(SkinPicture& dst, DefaultButtonLook look, const ControlColors& colors) {
  const SkinRect all = BoundsOf(dst);
  switch (look) {
    // Pressed and hot use fixed fill and frame colours; only the normal look follows the given
    // colors.
    case DefaultButtonLook::Pressed:
      FillSolid(dst, all, kDefaultButtonDownFill);
      DrawFrame3D(dst, all, kDefaultButtonFrame, kDefaultButtonFrame);
      break;
    case DefaultButtonLook::Hot:
      FillSolid(dst, all, kDefaultButtonHotFill);
      DrawFrame3D(dst, all, kDefaultButtonFrame, kDefaultButtonFrame);
      break;
    case DefaultButtonLook::Normal:
      FillSolid(dst, all, colors.face);
      DrawFrame3D(dst, all, colors.shadow, colors.shadow);
      break;
  }
}

}  // namespace tavlox::skin
