// The side panel's geometry and look, portable: where the size bar lies for each placement, the
// area left to the panel's children, the hot spot on the bar, how far the bar may be dragged, the
// checkerboard of the drag outline, and the drawing of the panel (borders, background, bar, grip
// marks, gradient, hot spot) into a 32-bit picture. The Win32 panel (browser/SizePanel.h) turns
// messages into these calls and copies the picture to the screen.
#pragma once

#include <cstdint>
#include <span>

#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"
#include "ui/AlignLayout.h"

namespace tavlox::browser {

using skin::SkinPicture;
using skin::SkinRect;

enum class TSplitterStyle { ssStandard, ssGroove, ssBump, ssGroupBar };
// Border styles, each drawn as one or two rings of 3-D edges.
enum class TFrameStyleEx {
  fsNone,
  fsFlat,
  fsFlatBold,
  fsLowered,
  fsRaised,
  fsGroove,
  fsBump,
  fsButtonDown,
  fsButtonUp
};
// Both fill the background with the panel's colour.
enum class TVisualStyle { vsClassic, vsWinXP };
// The bar's edge for a panel that is not docked (alignment none or custom).
enum class TSide { sdLeft, sdTop, sdRight, sdBottom };

// The edge of the panel the bar lies on: the one that faces the rest of the form.
enum class BarEdge { None, Right, Left, Bottom, Top };
BarEdge BarEdgeFor(ui::TAlign align, TSide side);
// The bar runs along the panel's width (top or bottom placement).
constexpr bool BarIsHorizontal(BarEdge edge) { return edge == BarEdge::Top || edge == BarEdge::Bottom; }

// Any stored style other than the standard one needs room for its marks.
constexpr int kStyledBarMinWidth = 6;
// A visible hot spot needs room for its arrows.
constexpr int kHotSpotBarMinWidth = 7;

// The bar's width as drawn and hit: at least 7 while the hot spot is shown.
int EffectiveBarWidth(int sizeBarWidth, bool hotSpotVisible);

// The bar in panel coordinates (empty for BarEdge::None); a dock site's bar takes one more pixel
// on its inner side.
SkinRect SizeBarRect(BarEdge edge, int width, int height, int barWidth, bool dockSite = false);

// Pixels one border style takes on each side.
int FrameStyleWidth(TFrameStyleEx style);
// Pixels the borders take on each side: outer style, border width, inner style.
int BorderInset(TFrameStyleEx outer, TFrameStyleEx inner, int borderWidth);

// The area for the panel's children: inside the borders, and on the bar's side short of the bar
// by one more pixel that belongs to neither.
SkinRect PanelClientRect(BarEdge edge, int width, int height, int barWidth, int borderInset);

// The hot spot: centred on the bar along its length, 2 * (round(length * percent / 100) div 2)
// long (percent taken within 0..100), across the bar's full width.
SkinRect HotSpotRect(const SkinRect& bar, bool horizontalBar, int percent);

// A child of the panel's parent as the parent's layout sees it.
struct AlignedChild {
  ui::TAlign align = ui::TAlign::alNone;
  ui::LayoutRect bounds;
  bool visible = true;
};
// What is left of the parent's client rectangle after its docked children took their strips:
// left-docked ones move the left edge right by their widths, right-docked ones the right edge
// left, top- and bottom-docked ones shrink it from above and below; the others change nothing.
SkinRect RoomInParent(const ui::LayoutRect& parentClient, std::span<const AlignedChild> children);

// The largest extent (width or height across the bar) the panel at `panel` can reach in `room`
// with no margins: from its fixed edge to the far edge of the room.
int ExtentRoom(BarEdge edge, const ui::LayoutRect& panel, const SkinRect& room);

// A dragged position (the panel's extent across the bar) kept within
// [marginMin + barWidth + 1, ExtentRoom - marginMax]; the lower limit wins when they cross.
int ClampBarPosition(int position, BarEdge edge, const ui::LayoutRect& panel, const SkinRect& room, int barWidth,
                     int marginMin, int marginMax);

// A margin as its setter keeps it: never negative, and reduced so that it and the other margin
// leave the bar its least extent within `extentRoom`.
int FitMargin(int value, int otherMargin, int extentRoom, int barWidth);

// The extent of a collapsed panel: the bar, the gap, and the lower margin unless it is ignored.
int CollapsedExtent(int barWidth, int marginMin, bool ignoreMargins);

// The drag outline's 8 x 8 pattern: white, black where x + y is odd.
constexpr bool OutlinePatternBlack(int x, int y) { return ((x + y) & 1) != 0; }
// Row y of the pattern as a monochrome bitmap row (most significant bit first, 1 = white).
uint8_t OutlinePatternRow(int y);
// The outline drawn with that pattern in invert mode over `rect` of a screen picture whose pattern
// origin is (originX, originY): the pattern's white pixels invert, its black ones keep the screen.
void InvertWithOutlinePattern(SkinPicture& screen, const SkinRect& rect, int originX = 0, int originY = 0);
// The outline's rectangle in panel coordinates for a bar position: bar-wide, the bar's length,
// on the side of `position` where the bar lies.
SkinRect OutlineRect(BarEdge edge, int width, int height, int barWidth, int position);

// Colours of the drawing, as 0x00RRGGBB pixels with the system colours already resolved.
struct PanelColors {
  uint32_t color = 0;         // background, bar
  uint32_t borderColor = 0;   // border width ring, light edges of the button styles
  uint32_t borderShadow = 0;  // dark edges
  uint32_t highlight = 0;     // lightest edges
  uint32_t darkShadow = 0;    // darkest edges, hot-spot arrows
};

struct PanelLook {
  BarEdge edge = BarEdge::Right;
  int barWidth = 0;  // effective
  bool dockSite = false;
  TSplitterStyle style = TSplitterStyle::ssStandard;
  TFrameStyleEx borderOuter = TFrameStyleEx::fsNone;
  TFrameStyleEx borderInner = TFrameStyleEx::fsNone;
  int borderWidth = 0;
  bool hotSpotVisible = false;
  int hotSpotPercent = 40;
  bool hotSpotHighlighted = false;
  bool collapsed = false;  // the hot spot's arrows point the way the next click moves the bar
};

// Grip marks are this long along the bar.
constexpr int kGripLength = 16;

// The panel, whole: borders, background, bar, the style's marks or gradient, the hot spot.
void DrawSizePanel(SkinPicture& picture, const PanelLook& look, const PanelColors& colors);
// Parts of it, each over the given rectangle.
SkinRect DrawFrameStyle(SkinPicture& picture, const SkinRect& rect, TFrameStyleEx style, const PanelColors& colors);
void DrawGrips(SkinPicture& picture, const SkinRect& bar, bool horizontalBar, TSplitterStyle style,
               const PanelColors& colors);
void DrawGroupBarGradient(SkinPicture& picture, const SkinRect& bar, BarEdge edge, uint32_t color);
void DrawHotSpot(SkinPicture& picture, const SkinRect& hotSpot, BarEdge edge, bool highlighted, bool collapsed,
                 const PanelColors& colors);

}  // namespace tavlox::browser
