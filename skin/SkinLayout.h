// Layouts of skin pictures over a size, built only from the raster operations of SkinRaster.h:
// the three-part strips of status bars, status panels, buttons and menu items; the four frame
// pieces of the window frame and of panels; the one-pass nine-part picture of other controls and
// of the popup menu's window; the client fill; and window regions from mask pictures.
//
// A picture laid out in pieces is described by a PieceLayout: the part of the picture used
// (skinRect), four corner points and a client part relative to it, and which edges stretch.
// For the window frame that is the whole main picture with the [FORMINFO] values, for a control
// its record's skinrect, points and clientrect. With dw and dh the growth of the target over the
// skinRect's size, the moved corner points are: left-top unchanged, right-top + (dw, 0),
// left-bottom + (0, dh), right-bottom + (dw, dh); the client rectangle grows by dw and dh.
#pragma once

#include <cstddef>
#include <vector>

#include "skin/SkinPicture.h"
#include "skin/SkinRaster.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

struct PieceLayout {
  SkinRect skinRect;  // in the picture
  SkinPoint leftTop, rightTop, leftBottom, rightBottom;  // relative to skinRect's top-left
  SkinRect clientRect;                                    // relative to skinRect's top-left
  bool leftStretch = false, topStretch = false, rightStretch = false, bottomStretch = false;
  friend bool operator==(const PieceLayout&, const PieceLayout&) = default;
};

// Horizontal three parts: the left `leftWidth` columns of `srcRect` unscaled at area's left edge,
// the right `rightWidth` columns unscaled at its right edge, and between them the middle columns
// (at least one) repeated from the end of the left part, the last copy cut where the right part
// starts, or stretched over that span. Rows are copied unscaled from area's top.
void DrawThreePartH(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
                    int leftWidth, int rightWidth, bool stretch, const SkinRect& clip = kNoClip);
// The same along y: `topHeight` rows at the top, `bottomHeight` rows at the bottom.
void DrawThreePartV(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
                    int topHeight, int bottomHeight, bool stretch, const SkinRect& clip = kNoClip);

// The four pieces of a frame for a target of width x height. Top: full width, clientRect.top
// high; bottom: full width, (skin height - clientRect.bottom) high; left: clientRect.left wide;
// right: (skin width - clientRect.right) wide; left and right are as high as what lies between
// top and bottom. Each piece's middle is repeated from the piece's own origin (x = 0 or y = 0)
// or, when its edge stretches, stretched between the moved corner points; then its two end parts
// are copied over it unscaled. A piece whose size or middle length is not positive stays empty.
struct FramePieces {
  SkinPicture top, bottom, left, right;
};
// `allocator` may supply the pieces' memory.
FramePieces BuildFramePieces(const SkinPicture& src, const PieceLayout& layout, int width, int height,
                             const PixelAllocator& allocator = {});
// Where the pieces lie in the target: top at (0, 0), left at (0, top height), right at
// (width - right width, top height), bottom at (0, height - bottom height).
struct PiecePlaces {
  SkinPoint top, bottom, left, right;
};
PiecePlaces PlaceFramePieces(const PieceLayout& layout, int width, int height);
// Draws the built pieces at their places, offset by `origin`.
void DrawFramePieces(SkinPicture& dst, const FramePieces& pieces, const PiecePlaces& places, SkinPoint origin = {},
                     const SkinRect& clip = kNoClip);

// The moved client rectangle of a layout for a target of width x height (relative to the target).
SkinRect MovedClientRect(const PieceLayout& layout, int width, int height);

// Fills `area` from `srcRect`: whole copies from area's top-left corner, the last ones cut; with
// `stretch`, by `type` instead: Full scales it onto the area, Horz scales it to the area's
// height and repeats it sideways, Vert scales it to the area's width and repeats it downwards.
void FillClient(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect, bool stretch,
                StretchType type, const SkinRect& clip = kNoClip);

// Nine parts by the frame-piece method: the four pieces, the client part filled from the
// picture's clientRect (FillClient), the pieces drawn over it; into `area` of `dst`.
void DrawNinePart(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const PieceLayout& layout,
                  bool stretchClient, StretchType type, const SkinRect& clip = kNoClip);

// Nine parts in one pass: the four edges between the moved corner points (repeated from the
// moved start point, or stretched), the eight end parts around clientRect unscaled (above the
// client: left of leftTop.x and right of rightTop.x; below it: left of leftBottom.x and right of
// rightBottom.x; beside it: above leftTop.y / rightTop.y and below leftBottom.y /
// rightBottom.y), then the client part (FillClient). Nothing is drawn when rightBottom equals
// leftTop in x or in y.
void DrawNinePartOnePass(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const PieceLayout& layout,
                         bool stretchClient, StretchType type, const SkinRect& clip = kNoClip);

// Where an object rectangle `r` (relative to the layout's skinRect) lies on a target that is
// (dw, dh) larger than the skinRect: inside one corner area (left-top, right-top, left-bottom or
// right-bottom, bounded by the corner points and the skin's edges) it moves with that corner;
// starting in one corner area and ending in another it stretches between them (left-top to
// right-bottom, left-top to right-top, left-bottom to right-bottom, left-top to left-bottom,
// right-top to right-bottom); otherwise it stays where it is.
SkinRect PlaceObjectRect(const SkinRect& r, const PieceLayout& layout, int dw, int dh);

// Regions from masks. A mask pixel belongs to the region only when it is pure black (red,
// green and blue all 0). Every horizontal run of such pixels in a row is one rectangle, one
// pixel high, in row order and left to right.
//
// A piece of a mask needing more than kMaxRunsPerPiece runs is beyond what a skin may ask: such a
// piece is not shaped at all, its whole rectangle belongs to the region. The window then shows
// that part of its frame square, but never loses it, the work stays bounded (at most
// kMaxRunsPerPiece rectangles a piece) and the outcome does not depend on where the runs lie.
inline constexpr size_t kMaxRunsPerPiece = 10000;
// Appends the runs of `rect` of `mask`, moved by (dx, dy); returns false when there were too many
// and the whole moved rectangle was appended instead.
bool AppendBlackRuns(std::vector<SkinRect>& out, const SkinPicture& mask, const SkinRect& rect, int dx, int dy);

// The region of a window of width x height whose mask is laid out by `maskLayout` (its clientRect
// is the mask area that always belongs to the region): the moved mask area first, then the runs
// of the four mask pieces (top, bottom, left, right; middles always repeated, never stretched)
// at their places. `shapedPieces`, when given, counts the pieces shaped by their runs.
std::vector<SkinRect> MaskRegionRects(const SkinPicture& mask, const PieceLayout& maskLayout, int width, int height,
                                      int* shapedPieces = nullptr);

}  // namespace tavlox::skin
