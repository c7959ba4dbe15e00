/*
 * Holds the portable geometry and drawing of the size panel, working only on SkinRect, SkinPicture
 * and plain numbers. BarEdgeFor and EffectiveBarWidth pick the bar's side and width. From these,
 * SizeBarRect, PanelClientRect, HotSpotRect and OutlineRect place rectangles in panel coordinates.
 * RoomInParent, ExtentRoom, ClampBarPosition, FitMargin and CollapsedExtent bound the extents and
 * margins the panel may take. DrawSizePanel paints in layers: the outer frame, the border fill,
 * the inner frame and the background, then the bar with its grips or gradient, and last the hot
 * spot.
 */
#include "browser/SizePanelModel.h"

#include <algorithm>

#include "skin/SkinRaster.h"

namespace tavlox::browser {

using skin::BlendPixel;
using skin::FillSolid;

BarEdge BarEdgeFor(ui::TAlign align, TSide side) {
  // A docked panel's bar lies on its inner edge, facing the rest of the parent. A client-aligned
  // panel has no bar.
  switch (align) {
    case ui::TAlign::alLeft: return BarEdge::Right;
    case ui::TAlign::alRight: return BarEdge::Left;
    case ui::TAlign::alTop: return BarEdge::Bottom;
    case ui::TAlign::alBottom: return BarEdge::Top;
    case ui::TAlign::alClient: return BarEdge::None;
    case ui::TAlign::alNone:
    case ui::TAlign::alCustom: break;
  }
  // Undocked and custom-aligned panels take the bar's edge from side, by the same mapping.
  switch (side) {
    case TSide::sdLeft: return BarEdge::Right;
    case TSide::sdTop: return BarEdge::Bottom;
    case TSide::sdRight: return BarEdge::Left;
    case TSide::sdBottom: return BarEdge::Top;
  }
  return BarEdge::Right;
}

int EffectiveBarWidth(int sizeBarWidth, bool hotSpotVisible) {
  const int width = std::max(0, sizeBarWidth);
  // Negative widths count as zero. A visible hot spot raises the width to the minimum it needs but
  // never narrows a wider bar.
  return hotSpotVisible ? std::max(width, kHotSpotBarMinWidth) : width;
}

SkinRect SizeBarRect(BarEdge edge, int width, int height, int barWidth, bool dockSite) {
  // A dock site widens the bar by one pixel. For example, Edge Right with width 200, a 4-pixel bar
  // and a dock site gives {195, 0, 200, height}.
  const int b = std::max(0, barWidth) + (dockSite ? 1 : 0);
  switch (edge) {
    case BarEdge::Right: return {width - b, 0, width, height};
    case BarEdge::Left: return {0, 0, b, height};
    case BarEdge::Bottom: return {0, height - b, width, height};
    case BarEdge::Top: return {0, 0, width, b};
    case BarEdge::None: break;
  }
  return {};
}

int FrameStyleWidth(TFrameStyleEx style) {
  // These widths match the number of one-pixel rings DrawFrameStyle draws for each style, so the
  // client rectangle and the picture agree.
  switch (style) {
    case TFrameStyleEx::fsNone: return 0;
    case TFrameStyleEx::fsFlat:
    case TFrameStyleEx::fsLowered:
    case TFrameStyleEx::fsRaised: return 1;
    case TFrameStyleEx::fsFlatBold:
    case TFrameStyleEx::fsGroove:
    case TFrameStyleEx::fsBump:
    case TFrameStyleEx::fsButtonDown:
    case TFrameStyleEx::fsButtonUp: return 2;
  }
  return 0;
}

int BorderInset(TFrameStyleEx outer, TFrameStyleEx inner, int borderWidth) {
  // Follows the order used in DrawSizePanel: the outer frame, then the plain border, then the
  // inner frame.
  return FrameStyleWidth(outer) + std::max(0, borderWidth) + FrameStyleWidth(inner);
}

SkinRect PanelClientRect(BarEdge edge, int width, int height, int barWidth, int borderInset) {
  SkinRect r{borderInset, borderInset, width - borderInset, height - borderInset};
  // The cut takes one pixel more than the bar. For example, Edge Right, width 200, a 4-pixel bar
  // and an inset of 2 give right = min(198, 195) = 195.
  const int cut = std::max(0, barWidth) + 1;
  switch (edge) {
    case BarEdge::Right: r.right = std::min(r.right, width - cut); break;
    case BarEdge::Left: r.left = std::max(r.left, cut); break;
    case BarEdge::Bottom: r.bottom = std::min(r.bottom, height - cut); break;
    case BarEdge::Top: r.top = std::max(r.top, cut); break;
    case BarEdge::None: break;
  }
  // If the insets and the bar leave no room, the rectangle collapses to zero size instead of going
  // negative.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

SkinRect HotSpotRect(const SkinRect& bar, bool horizontalBar, int percent) {
  const int length = horizontalBar ? bar.Width() : bar.Height();
  if (length <= 0) return {};
  const int p = std::clamp(percent, 0, 100);
  // The size is rounded to the nearest pixel and then down to an even number. For a length of 57
  // at 40 %, (2280 + 50) / 100 = 23 becomes 22, and the start is (57 - 22) / 2 = 17.
  const int size = 2 * (((length * p + 50) / 100) / 2);
  const int start = (length - size) / 2;
  if (horizontalBar) return {bar.left + start, bar.top, bar.left + start + size, bar.bottom};
  return {bar.left, bar.top + start, bar.right, bar.top + start + size};
}

SkinRect RoomInParent(const ui::LayoutRect& parentClient, std::span<const AlignedChild> children) {
  SkinRect room{parentClient.left, parentClient.top, parentClient.Right(), parentClient.Bottom()};
  for (const AlignedChild& child : children) {
    if (!child.visible) continue;
    switch (child.align) {
      // Only visible children docked to a side take space; client-aligned and undocked children
      // are skipped. Negative sizes take nothing.
      case ui::TAlign::alLeft: room.left += std::max(0, child.bounds.width); break;
      case ui::TAlign::alRight: room.right -= std::max(0, child.bounds.width); break;
      case ui::TAlign::alTop: room.top += std::max(0, child.bounds.height); break;
      case ui::TAlign::alBottom: room.bottom -= std::max(0, child.bounds.height); break;
      default: break;
    }
  }
  return room;
}

int ExtentRoom(BarEdge edge, const ui::LayoutRect& panel, const SkinRect& room) {
  switch (edge) {
    // Measured from the panel's fixed side to the far edge of the room. With a client area of
    // 0..800, this panel docked left at 0 with width 200, and a 100-pixel child docked right, room
    // is 200..700 and the result is 700.
    case BarEdge::Right: return room.right - panel.left;
    case BarEdge::Left: return panel.Right() - room.left;
    case BarEdge::Bottom: return room.bottom - panel.top;
    case BarEdge::Top: return panel.Bottom() - room.top;
    case BarEdge::None: break;
  }
  return 0;
}

int ClampBarPosition(int position, BarEdge edge, const ui::LayoutRect& panel, const SkinRect& room, int barWidth,
                     int marginMin, int marginMax) {
  // The lower bound is applied last, so it wins when the margins leave no room. With margins 10
  // and 20, a 4-pixel bar and a room of 700, positions are clamped to 15..680.
  const int low = marginMin + barWidth + 1;
  const int high = ExtentRoom(edge, panel, room) - marginMax;
  return std::max(low, std::min(position, high));
}

int FitMargin(int value, int otherMargin, int extentRoom, int barWidth) {
  const int v = std::max(0, value);
  const int free = extentRoom - (std::max(0, barWidth) + 1);
  // Shrinks the new margin so that both margins and the bar fit. With a room of 700 and a 4-pixel
  // bar, 695 is free; a value of 650 next to another margin of 100 becomes 595.
  if (v + otherMargin > free) return std::max(0, free - otherMargin);
  return v;
}

int CollapsedExtent(int barWidth, int marginMin, bool ignoreMargins) {
  // Without ignoreMargins, this is the same as ClampBarPosition's lower bound, so a collapsed
  // panel sits at the smallest extent a drag could reach.
  return barWidth + 1 + (ignoreMargins ? 0 : marginMin);
}

uint8_t OutlinePatternRow(int y) {
  uint8_t row = 0;
  for (int x = 0; x < 8; ++x)
    if (!OutlinePatternBlack(x, y)) row |= static_cast<uint8_t>(0x80 >> x);
  return row;
}

void InvertWithOutlinePattern(SkinPicture& screen, const SkinRect& rect, int originX, int originY) {
  const SkinRect r = skin::IntersectRects(rect, skin::BoundsOf(screen));
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (!OutlinePatternBlack(x - originX, y - originY)) screen.SetPixel(x, y, ~screen.Pixel(x, y) & 0xFFFFFFu);
}

SkinRect OutlineRect(BarEdge edge, int width, int height, int barWidth, int position) {
  const int b = std::max(0, barWidth);
  switch (edge) {
    // The position is the extent measured from the panel's fixed side, and the outline is a
    // bar-wide strip ending there. For Edge Left, width 200, position 150 and a 4-pixel bar, the
    // strip is {50, 0, 54, height}.
    case BarEdge::Right: return {position - b, 0, position, height};
    case BarEdge::Left: return {width - position, 0, width - position + b, height};
    case BarEdge::Bottom: return {0, position - b, width, position};
    case BarEdge::Top: return {0, height - position, width, height - position + b};
    case BarEdge::None: break;
  }
  return {};
}

namespace {

// One ring of 3-D edges just inside `r`: top row and left column in `topLeft`, then bottom row
// and right column in `bottomRight` (which so takes the top-right and bottom-left corners).
SkinRect Ring(SkinPicture& picture, const SkinRect& r, uint32_t topLeft, uint32_t bottomRight) {
  if (r.IsEmpty()) return r;
  FillSolid(picture, {r.left, r.top, r.right, r.top + 1}, topLeft);
  FillSolid(picture, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
  FillSolid(picture, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillSolid(picture, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

SkinRect Inset(const SkinRect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Across-the-bar coordinate `i` (0 at the side facing the panel's inside) and along-the-bar `j`
// as a picture position.
struct BarAxes {
  SkinRect bar;
  BarEdge edge;
  int Across() const { return BarIsHorizontal(edge) ? bar.Height() : bar.Width(); }
  int Along() const { return BarIsHorizontal(edge) ? bar.Width() : bar.Height(); }
  // The default case covers a bar on the right edge, where i runs left to right from the panel's
  // inside. Each pixel is clipped to clip, so marks wider than the bar are cut off.
  void Put(SkinPicture& picture, int i, int j, uint32_t pixel, const SkinRect& clip) const {
    int x, y;
    switch (edge) {
      case BarEdge::Left: x = bar.right - 1 - i, y = bar.top + j; break;
      case BarEdge::Bottom: x = bar.left + j, y = bar.top + i; break;
      case BarEdge::Top: x = bar.left + j, y = bar.bottom - 1 - i; break;
      default: x = bar.left + i, y = bar.top + j; break;
    }
    FillSolid(picture, {x, y, x + 1, y + 1}, pixel, clip);
  }
};

}  // namespace

SkinRect DrawFrameStyle(SkinPicture& picture, const SkinRect& rect, TFrameStyleEx style, const PanelColors& c) {
  switch (style) {
    case TFrameStyleEx::fsNone: return rect;
    // Each Ring returns the rectangle inside it, so nested calls draw two rings with the second
    // inside the first, and the caller draws on inside both.
    case TFrameStyleEx::fsFlat: return Ring(picture, rect, c.borderShadow, c.borderShadow);
    case TFrameStyleEx::fsFlatBold:
      return Ring(picture, Ring(picture, rect, c.borderShadow, c.borderShadow), c.borderShadow, c.borderShadow);
    case TFrameStyleEx::fsLowered: return Ring(picture, rect, c.borderShadow, c.highlight);
    case TFrameStyleEx::fsRaised: return Ring(picture, rect, c.highlight, c.borderShadow);
    case TFrameStyleEx::fsGroove:
      return Ring(picture, Ring(picture, rect, c.borderShadow, c.highlight), c.highlight, c.borderShadow);
    case TFrameStyleEx::fsBump:
      return Ring(picture, Ring(picture, rect, c.highlight, c.borderShadow), c.borderShadow, c.highlight);
    case TFrameStyleEx::fsButtonDown:
      return Ring(picture, Ring(picture, rect, c.borderShadow, c.highlight), c.darkShadow, c.borderColor);
    case TFrameStyleEx::fsButtonUp:
      return Ring(picture, Ring(picture, rect, c.borderColor, c.darkShadow), c.highlight, c.borderShadow);
  }
  return rect;
}

void DrawGrips(SkinPicture& picture, const SkinRect& bar, bool horizontalBar, TSplitterStyle style,
               const PanelColors& c) {
  if (style != TSplitterStyle::ssGroove && style != TSplitterStyle::ssBump) return;
  // Two ridges (bump) or furrows (groove) along the bar, each a light and a dark line, with one
  // pixel between them, centred both ways.
  const uint32_t first = style == TSplitterStyle::ssBump ? c.highlight : c.borderShadow;
  const uint32_t second = style == TSplitterStyle::ssBump ? c.borderShadow : c.highlight;
  // Grips always use the bottom or right orientation, because they look the same from both sides
  // and only the axis matters.
  const BarAxes axes{bar, horizontalBar ? BarEdge::Bottom : BarEdge::Right};
  const int across = axes.Across(), along = axes.Along();
  // The marks take five pixels across: a pair at i0 and i0+1, a gap, and a pair at i0+3 and i0+4.
  // A 7-pixel bar gives i0 = 1, which uses pixels 1, 2, 4 and 5.
  const int i0 = (across - 5) / 2;
  const int length = std::min(kGripLength, along);
  const int j0 = (along - length) / 2;
  for (int j = j0; j < j0 + length; ++j) {
    for (int mark : {0, 3}) {
      axes.Put(picture, i0 + mark, j, first, bar);
      axes.Put(picture, i0 + mark + 1, j, second, bar);
    }
  }
}

void DrawGroupBarGradient(SkinPicture& picture, const SkinRect& bar, BarEdge edge, uint32_t color) {
  // From the panel's colour on the inner side to 70 % of it on the outer side.
  const BarAxes axes{bar, edge};
  const int across = axes.Across(), along = axes.Along();
  for (int i = 0; i < across; ++i) {
    // The blend weight rises linearly from 0 on the inner side to 300 on the outer side; a 4-pixel
    // bar gives 0, 100, 200 and 300. A one-pixel bar keeps the plain colour, which avoids dividing
    // by zero.
    const uint32_t pixel = across > 1 ? BlendPixel(color, 0, 300 * i / (across - 1)) : color;
    for (int j = 0; j < along; ++j) axes.Put(picture, i, j, pixel, bar);
  }
}

void DrawHotSpot(SkinPicture& picture, const SkinRect& hotSpot, BarEdge edge, bool highlighted, bool collapsed,
                 const PanelColors& c) {
  if (hotSpot.IsEmpty()) return;
  const SkinRect inner = Ring(picture, hotSpot, c.highlight, c.borderShadow);
  FillSolid(picture, inner, highlighted ? BlendPixel(c.color, c.highlight, 500) : c.color);
  // Arrows toward where a click moves the bar: to the panel's fixed side while it is open.
  const bool horizontal = BarIsHorizontal(edge);
  // The arrows point toward the start when the bar is on the right or bottom edge, and the
  // collapsed state reverses that direction.
  const bool towardsStart = (edge == BarEdge::Right || edge == BarEdge::Bottom) != collapsed;
  const int along = horizontal ? hotSpot.Width() : hotSpot.Height();
  const int start = horizontal ? hotSpot.left : hotSpot.top;
  const int centreAcross = horizontal ? hotSpot.top + hotSpot.Height() / 2 : hotSpot.left + hotSpot.Width() / 2;
  int centres[2] = {start + along / 2, 0};
  int count = 1;
  // Hot spots at least 14 pixels long get two arrows near their ends. With a start of 10 and a
  // length of 40, the arrows are centred at 14 and 45.
  if (along >= 14) {
    centres[0] = start + 4;
    centres[1] = start + along - 5;
    count = 2;
  }
  for (int n = 0; n < count; ++n) {
    // Three steps: the tip (1 pixel), 3 pixels, 5 pixels.
    for (int step = 0; step < 3; ++step) {
      // The arrow widens by two pixels with each step away from its tip across the hot spot. Every
      // line is clipped to the inside of the hot spot's ring.
      const int a = towardsStart ? centreAcross - 1 + step : centreAcross + 1 - step;
      const int from = centres[n] - step, to = centres[n] + step + 1;
      const SkinRect line = horizontal ? SkinRect{from, a, to, a + 1} : SkinRect{a, from, a + 1, to};
      FillSolid(picture, line, c.darkShadow, inner);
    }
  }
}

void DrawSizePanel(SkinPicture& picture, const PanelLook& look, const PanelColors& colors) {
  const int width = picture.Width(), height = picture.Height();
  SkinRect r{0, 0, width, height};
  r = DrawFrameStyle(picture, r, look.borderOuter, colors);
  if (look.borderWidth > 0) {
    FillSolid(picture, r, colors.borderColor);
    r = Inset(r, look.borderWidth);
  }
  r = DrawFrameStyle(picture, r, look.borderInner, colors);
  FillSolid(picture, r, colors.color);
  if (look.edge == BarEdge::None) return;
  const SkinRect bar = SizeBarRect(look.edge, width, height, look.barWidth, look.dockSite);
  const bool horizontal = BarIsHorizontal(look.edge);
  // The bar is filled last, over the frames and borders, so the bar's side shows no border. Grips,
  // the gradient and the hot spot are then drawn on top of it.
  FillSolid(picture, bar, colors.color);
  if (look.style == TSplitterStyle::ssGroupBar)
    DrawGroupBarGradient(picture, bar, look.edge, colors.color);
  else
    DrawGrips(picture, bar, horizontal, look.style, colors);
  if (look.hotSpotVisible)
    DrawHotSpot(picture, HotSpotRect(bar, horizontal, look.hotSpotPercent), look.edge, look.hotSpotHighlighted,
                look.collapsed, colors);
}

}  // namespace tavlox::browser
