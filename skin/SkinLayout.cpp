/*
 * Draws skin pictures stretched or repeated to a target size, and turns mask pictures into window
 * regions, drawing only through CopyRect, TileRect and StretchRect. The frame-piece and nine-part
 * functions pass the PieceLayout through Fitted. They then measure the target's growth dx, dy over
 * skinRect and shift the right and bottom corner points by it. BuildFramePieces renders the four
 * frame strips into pictures of their own, PlaceFramePieces gives their positions and
 * DrawFramePieces copies them out. DrawNinePart and MaskRegionRects are built on these three,
 * while DrawNinePartOnePass draws the same parts straight into the target.
 */
#include "skin/SkinLayout.h"

#include <algorithm>

namespace tavlox::skin {

namespace {

// A rectangle given relative to the layout's skinRect, in picture coordinates.
SkinRect InPicture(const PieceLayout& layout, int left, int top, int right, int bottom) {
  // Example: skinRect at (40, 10) and relative {0, 0, 20, 5} give {40, 10, 60, 15}.
  return {layout.skinRect.left + left, layout.skinRect.top + top, layout.skinRect.left + right,
          layout.skinRect.top + bottom};
}

// A new piece; when its middle will be repeated over all of it from inside the picture, every
// pixel gets written, so it need not be cleared first.
SkinPicture NewPiece(int w, int h, bool covered, const PixelAllocator& allocator) {
  return covered ? SkinPicture::Uninitialised(w, h, 32, allocator) : SkinPicture(w, h, 32, allocator);
}

// The layout with its corner points and client rectangle kept inside its skin rectangle. A skin
// may give any numbers there; parts outside the picture would stay empty anyway, but the pieces'
// sizes follow the numbers (a top piece as high as the client rectangle's top, side pieces
// higher than the target when the client rectangle's bottom lies below the picture).
PieceLayout Fitted(const PieceLayout& l) {
  PieceLayout f = l;
  // w and h are at least 0, so std::clamp always gets lo <= hi as it requires; skin 100 x 50 with
  // clientRect {10, 20, 120, 60} becomes {10, 20, 100, 50}.
  const int w = std::max(0, l.skinRect.Width()), h = std::max(0, l.skinRect.Height());
  for (SkinPoint* p : {&f.leftTop, &f.rightTop, &f.leftBottom, &f.rightBottom}) {
    p->x = std::clamp(p->x, 0, w);
    p->y = std::clamp(p->y, 0, h);
  }
  SkinRect& c = f.clientRect;
  c = {std::clamp(c.left, 0, w), std::clamp(c.top, 0, h), std::clamp(c.right, 0, w), std::clamp(c.bottom, 0, h)};
  return f;
}

bool InsidePicture(const SkinRect& r, const SkinPicture& p) {
  // Decides whether a tiled middle comes wholly from real picture pixels; an empty rectangle never
  // counts.
  return !r.IsEmpty() && r.left >= 0 && r.top >= 0 && r.right <= p.Width() && r.bottom <= p.Height();
}

}  // namespace

void DrawThreePartH(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
                    int leftWidth, int rightWidth, bool stretch, const SkinRect& clip) {
  if (area.IsEmpty() || srcRect.IsEmpty()) return;
  leftWidth = ClampSkinOffset(leftWidth);
  rightWidth = ClampSkinOffset(rightWidth);
  // Every draw below is clipped to area as well as clip, so the ends cannot spill outside the
  // area.
  const SkinRect c = IntersectRects(area, clip);
  const int h = srcRect.Height();
  const int middleLeft = srcRect.left + std::max(0, leftWidth);
  // The middle keeps at least one column even when the ends overlap: width 10 with leftWidth 6 and
  // rightWidth 6 gives the single column at left + 6.
  const int middleRight = std::max(middleLeft + 1, srcRect.right - std::max(0, rightWidth));
  const SkinRect middle{middleLeft, srcRect.top, middleRight, srcRect.bottom};
  // The span keeps the source's height, so rows are never scaled even when area is taller.
  const SkinRect span{area.left + leftWidth, area.top, area.right - rightWidth, area.top + h};
  // The middle goes first so the two ends, copied after it, overwrite it wherever the span reaches
  // under them.
  if (stretch) StretchRect(dst, span, src, middle, c);
  else TileRect(dst, span, src, middle, c);
  CopyRect(dst, area.left, area.top, src, {srcRect.left, srcRect.top, srcRect.left + leftWidth, srcRect.bottom}, c);
  CopyRect(dst, area.right - rightWidth, area.top, src,
           {srcRect.right - rightWidth, srcRect.top, srcRect.right, srcRect.bottom}, c);
}

void DrawThreePartV(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
                    int topHeight, int bottomHeight, bool stretch, const SkinRect& clip) {
  if (area.IsEmpty() || srcRect.IsEmpty()) return;
  topHeight = ClampSkinOffset(topHeight);
  bottomHeight = ClampSkinOffset(bottomHeight);
  const SkinRect c = IntersectRects(area, clip);
  const int w = srcRect.Width();
  const int middleTop = srcRect.top + std::max(0, topHeight);
  // As in DrawThreePartH, at least one middle row is kept.
  const int middleBottom = std::max(middleTop + 1, srcRect.bottom - std::max(0, bottomHeight));
  const SkinRect middle{srcRect.left, middleTop, srcRect.right, middleBottom};
  // The span keeps the source's width, so columns are never scaled.
  const SkinRect span{area.left, area.top + topHeight, area.left + w, area.bottom - bottomHeight};
  if (stretch) StretchRect(dst, span, src, middle, c);
  else TileRect(dst, span, src, middle, c);
  CopyRect(dst, area.left, area.top, src, {srcRect.left, srcRect.top, srcRect.right, srcRect.top + topHeight}, c);
  CopyRect(dst, area.left, area.bottom - bottomHeight, src,
           {srcRect.left, srcRect.bottom - bottomHeight, srcRect.right, srcRect.bottom}, c);
}

FramePieces BuildFramePieces(const SkinPicture& src, const PieceLayout& layout, int width, int height,
                             const PixelAllocator& allocator) {
  // All sizes below come from the fitted layout, so no piece is thicker than the skin rectangle.
  const PieceLayout l = Fitted(layout);
  FramePieces pieces;
  const int skinW = l.skinRect.Width(), skinH = l.skinRect.Height();
  // An empty source or any non-positive size returns four empty pieces.
  if (src.Empty() || skinW <= 0 || skinH <= 0 || width <= 0 || height <= 0) return pieces;
  const SkinRect& ct = l.clientRect;
  const int dx = width - skinW, dy = height - skinH;
  // Thicknesses come from clientRect: skin 200 x 100 with clientRect {8, 30, 192, 90} gives topH
  // 30, bottomH 10, leftW 8 and rightW 8.
  const int topH = ct.top, bottomH = skinH - ct.bottom, leftW = ct.left, rightW = skinW - ct.right;
  // A 300-high target then leaves sideH 300 - 30 - 10 = 260 rows for each side piece; a
  // non-positive sideH leaves the side pieces empty.
  const int sideH = height - topH - bottomH;

  if (topH > 0 && l.rightTop.x - l.leftTop.x > 0) {
    const SkinRect middle = InPicture(l, l.leftTop.x, 0, l.rightTop.x, topH);
    // Tiling from a middle that lies inside the source writes every pixel, so only then may the
    // piece start uninitialised.
    SkinPicture p = NewPiece(width, topH, !l.topStretch && InsidePicture(middle, src), allocator);
    // Stretching covers only the span between the moved corner points, leftTop.x to rightTop.x +
    // dx; tiling covers the whole piece from x = 0, and the end parts copied next overwrite both
    // ends.
    if (l.topStretch) StretchRect(p, {l.leftTop.x, 0, l.rightTop.x + dx, topH}, src, middle);
    else TileRect(p, BoundsOf(p), src, middle);
    CopyRect(p, 0, 0, src, InPicture(l, 0, 0, l.leftTop.x, topH));
    // The right end moves with rightTop: skin width 200, rightTop.x 150 and target width 260 give
    // dx 60, so its 50 columns land at 210..260.
    CopyRect(p, l.rightTop.x + dx, 0, src, InPicture(l, l.rightTop.x, 0, skinW, topH));
    pieces.top = p;
  }
  if (bottomH > 0 && l.rightBottom.x - l.leftBottom.x > 0) {
    // The bottom piece takes its rows from ct.bottom to the skin's bottom.
    const SkinRect middle = InPicture(l, l.leftBottom.x, ct.bottom, l.rightBottom.x, skinH);
    SkinPicture p = NewPiece(width, bottomH, !l.bottomStretch && InsidePicture(middle, src), allocator);
    if (l.bottomStretch) StretchRect(p, {l.leftBottom.x, 0, l.rightBottom.x + dx, bottomH}, src, middle);
    else TileRect(p, BoundsOf(p), src, middle);
    CopyRect(p, 0, 0, src, InPicture(l, 0, ct.bottom, l.leftBottom.x, skinH));
    CopyRect(p, l.rightBottom.x + dx, 0, src, InPicture(l, l.rightBottom.x, ct.bottom, skinW, skinH));
    pieces.bottom = p;
  }
  if (leftW > 0 && sideH > 0 && l.leftBottom.y - l.leftTop.y > 0) {
    const SkinRect middle = InPicture(l, 0, l.leftTop.y, leftW, l.leftBottom.y);
    SkinPicture p = NewPiece(leftW, sideH, !l.leftStretch && InsidePicture(middle, src), allocator);
    // The piece starts at ct.top in the target, so the moved corner rows are shifted up by ct.top
    // into piece coordinates.
    if (l.leftStretch) StretchRect(p, {0, l.leftTop.y - ct.top, leftW, l.leftBottom.y + dy - ct.top}, src, middle);
    else TileRect(p, BoundsOf(p), src, middle);
    CopyRect(p, 0, 0, src, InPicture(l, 0, ct.top, leftW, l.leftTop.y));
    // The lower end is placed to finish at the piece's bottom: sideH 260, ct.bottom 90 and
    // leftBottom.y 80 put its 10 rows at 250..260.
    CopyRect(p, 0, sideH - (ct.bottom - l.leftBottom.y), src, InPicture(l, 0, l.leftBottom.y, leftW, ct.bottom));
    pieces.left = p;
  }
  if (rightW > 0 && sideH > 0 && l.rightBottom.y - l.rightTop.y > 0) {
    // Same as the left piece, taking columns from ct.right to the skin's right edge.
    const SkinRect middle = InPicture(l, ct.right, l.rightTop.y, skinW, l.rightBottom.y);
    SkinPicture p = NewPiece(rightW, sideH, !l.rightStretch && InsidePicture(middle, src), allocator);
    if (l.rightStretch)
      StretchRect(p, {0, l.rightTop.y - ct.top, rightW, l.rightBottom.y + dy - ct.top}, src, middle);
    else TileRect(p, BoundsOf(p), src, middle);
    CopyRect(p, 0, 0, src, InPicture(l, ct.right, ct.top, skinW, l.rightTop.y));
    CopyRect(p, 0, sideH - (ct.bottom - l.rightBottom.y), src, InPicture(l, ct.right, l.rightBottom.y, skinW, ct.bottom));
    pieces.right = p;
  }
  return pieces;
}

PiecePlaces PlaceFramePieces(const PieceLayout& layout, int width, int height) {
  const PieceLayout l = Fitted(layout);
  // Uses the fitted layout, so the places match the sizes BuildFramePieces gives the pieces.
  const int topH = l.clientRect.top, bottomH = l.skinRect.Height() - l.clientRect.bottom;
  const int rightW = l.skinRect.Width() - l.clientRect.right;
  return {{0, 0}, {0, height - bottomH}, {0, topH}, {width - rightW, topH}};
}

void DrawFramePieces(SkinPicture& dst, const FramePieces& pieces, const PiecePlaces& places, SkinPoint origin,
                     const SkinRect& clip) {
  // Drawn in the order top, left, right, bottom, so where pieces overlap the later ones cover the
  // earlier; empty pieces are skipped.
  const std::pair<const SkinPicture*, SkinPoint> all[] = {
      {&pieces.top, places.top}, {&pieces.left, places.left}, {&pieces.right, places.right},
      {&pieces.bottom, places.bottom}};
  for (const auto& [piece, at] : all)
    if (!piece->Empty()) CopyRect(dst, origin.x + at.x, origin.y + at.y, *piece, BoundsOf(*piece), clip);
}

SkinRect MovedClientRect(const PieceLayout& layout, int width, int height) {
  const PieceLayout l = Fitted(layout);
  // Example: skin 100 x 80, clientRect {10, 20, 90, 70} and target 150 x 100 give dx 50, dy 20 and
  // {10, 20, 140, 90}.
  const int dx = width - l.skinRect.Width(), dy = height - l.skinRect.Height();
  return {l.clientRect.left, l.clientRect.top, l.clientRect.right + dx, l.clientRect.bottom + dy};
}

void FillClient(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect, bool stretch,
                StretchType type, const SkinRect& clip) {
  if (area.IsEmpty() || srcRect.IsEmpty()) return;
  if (!stretch) {
    TileRect(dst, area, src, srcRect, clip);
    return;
  }
  // The stretch cases also clip to area.
  const SkinRect c = IntersectRects(area, clip);
  switch (type) {
    case StretchType::Full:
      StretchRect(dst, area, src, srcRect, c);
      break;
    case StretchType::Horz:
      // Strips one source width wide start at area.left and stop past the clip's right edge: area
      // width 250 with a 100-wide source gives strips at 0, 100 and 200, the last one cut by c.
      for (int x = area.left; x < c.right; x += srcRect.Width())
        StretchRect(dst, {x, area.top, x + srcRect.Width(), area.bottom}, src, srcRect, c);
      break;
    case StretchType::Vert:
      // The same downwards, in strips one source height high.
      for (int y = area.top; y < c.bottom; y += srcRect.Height())
        StretchRect(dst, {area.left, y, area.right, y + srcRect.Height()}, src, srcRect, c);
      break;
  }
}

void DrawNinePart(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const PieceLayout& layout,
                  bool stretchClient, StretchType type, const SkinRect& clip) {
  const int w = area.Width(), h = area.Height();
  if (w <= 0 || h <= 0) return;
  // The pieces are built at the whole area's size with the default allocator.
  const FramePieces pieces = BuildFramePieces(src, layout, w, h);
  const SkinRect client = OffsetRect(MovedClientRect(layout, w, h), area.left, area.top);
  const SkinRect ct = Fitted(layout).clientRect;
  // The client is filled first, clipped to itself, and the pieces are then drawn over it, so they
  // cover any overlap.
  FillClient(dst, client, src, InPicture(layout, ct.left, ct.top, ct.right, ct.bottom), stretchClient, type,
             IntersectRects(client, clip));
  DrawFramePieces(dst, pieces, PlaceFramePieces(layout, w, h), {area.left, area.top}, clip);
}

void DrawNinePartOnePass(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const PieceLayout& layout,
                         bool stretchClient, StretchType type, const SkinRect& clip) {
  // Checked on the layout as given, before Fitted.
  if (layout.rightBottom.x == layout.leftTop.x || layout.rightBottom.y == layout.leftTop.y) return;
  const PieceLayout l = Fitted(layout);
  const int w = area.Width(), h = area.Height();
  if (w <= 0 || h <= 0) return;
  const int skinW = l.skinRect.Width(), skinH = l.skinRect.Height();
  const int dx = w - skinW, dy = h - skinH;
  const SkinRect& ct = l.clientRect;
  // Every edge, end and client draw below is clipped to area and clip.
  const SkinRect c = IntersectRects(area, clip);
  const int ox = area.left, oy = area.top;
  // Targets are given relative to area and moved by its top-left corner.
  auto edge = [&](const SkinRect& target, const SkinRect& source, bool stretch) {
    const SkinRect t = OffsetRect(target, ox, oy);
    if (stretch) StretchRect(dst, t, src, source, c);
    else TileRect(dst, t, src, source, c);
  };
  auto part = [&](int x, int y, const SkinRect& source) { CopyRect(dst, ox + x, oy + y, src, source, c); };

  // Top edge from leftTop.x to the moved rightTop.x, ct.top high; the bottom edge starts at the
  // moved client bottom and reaches h.
  edge({l.leftTop.x, 0, l.rightTop.x + dx, ct.top}, InPicture(l, l.leftTop.x, 0, l.rightTop.x, ct.top), l.topStretch);
  edge({l.leftBottom.x, ct.bottom + dy, l.rightBottom.x + dx, h},
       InPicture(l, l.leftBottom.x, ct.bottom, l.rightBottom.x, skinH), l.bottomStretch);
  // Side edges run from the corner rows down to the moved bottom corner rows, ct.left and skinW -
  // ct.right wide.
  edge({0, l.leftTop.y, ct.left, l.leftBottom.y + dy}, InPicture(l, 0, l.leftTop.y, ct.left, l.leftBottom.y),
       l.leftStretch);
  edge({ct.right + dx, l.rightTop.y, w, l.rightBottom.y + dy},
       InPicture(l, ct.right, l.rightTop.y, skinW, l.rightBottom.y), l.rightStretch);

  // The eight end parts come after the edges and overwrite them, each placed at its corner's moved
  // position.
  part(0, 0, InPicture(l, 0, 0, l.leftTop.x, ct.top));
  part(l.rightTop.x + dx, 0, InPicture(l, l.rightTop.x, 0, skinW, ct.top));
  part(0, ct.bottom + dy, InPicture(l, 0, ct.bottom, l.leftBottom.x, skinH));
  part(l.rightBottom.x + dx, ct.bottom + dy, InPicture(l, l.rightBottom.x, ct.bottom, skinW, skinH));
  // These four lie beside the client, between ct.top and the top corner rows and between the
  // bottom corner rows and ct.bottom.
  part(0, ct.top, InPicture(l, 0, ct.top, ct.left, l.leftTop.y));
  part(0, l.leftBottom.y + dy, InPicture(l, 0, l.leftBottom.y, ct.left, ct.bottom));
  part(ct.right + dx, ct.top, InPicture(l, ct.right, ct.top, skinW, l.rightTop.y));
  part(ct.right + dx, l.rightBottom.y + dy, InPicture(l, ct.right, l.rightBottom.y, skinW, ct.bottom));

  // Unlike in DrawNinePart, the client here is drawn last, clipped to itself and to c.
  const SkinRect client = OffsetRect(MovedClientRect(l, w, h), ox, oy);
  FillClient(dst, client, src, InPicture(l, ct.left, ct.top, ct.right, ct.bottom), stretchClient, type,
             IntersectRects(client, c));
}

bool AppendBlackRuns(std::vector<SkinRect>& out, const SkinPicture& mask, const SkinRect& rect, int dx, int dy) {
  // Only the part of rect inside the mask is scanned; an empty overlap appends nothing and still
  // returns true.
  const SkinRect r = IntersectRects(rect, BoundsOf(mask));
  if (r.IsEmpty()) return true;
  // Remembered so an overflowing piece can take back its own runs, leaving entries appended before
  // this call intact.
  const size_t start = out.size();
  size_t runs = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* row = mask.Row(y);
    int x = r.left;
    while (x < r.right) {
      while (x < r.right && (row[x] & 0xFFFFFFu) != 0) ++x;
      if (x >= r.right) break;
      const int runStart = x;
      while (x < r.right && (row[x] & 0xFFFFFFu) == 0) ++x;
      if (++runs > kMaxRunsPerPiece) {
        out.resize(start);
        // The replacement is the scanned rectangle r, moved by (dx, dy).
        out.push_back(OffsetRect(r, dx, dy));
        return false;
      }
      // Example: black pixels at x 2..4 in row y give {2 + dx, y + dy, 5 + dx, y + 1 + dy}.
      out.push_back({runStart + dx, y + dy, x + dx, y + 1 + dy});
    }
  }
  return true;
}

std::vector<SkinRect> MaskRegionRects(const SkinPicture& mask, const PieceLayout& maskLayout, int width, int height,
                                      int* shapedPieces) {
  std::vector<SkinRect> out;
  // A capacity guess only; the result does not depend on it.
  out.reserve(static_cast<size_t>(std::max(0, height)) * 2 + static_cast<size_t>(std::max(0, width)) / 4 + 16);
  if (shapedPieces) *shapedPieces = 0;
  PieceLayout layout = maskLayout;
  // Clearing the stretch flags makes every mask piece tile its middle.
  layout.leftStretch = layout.topStretch = layout.rightStretch = layout.bottomStretch = false;
  const SkinRect area = MovedClientRect(layout, width, height);
  // The moved mask area is pushed whole, before any runs.
  if (!area.IsEmpty()) out.push_back(area);
  const FramePieces pieces = BuildFramePieces(mask, layout, width, height);
  const PiecePlaces places = PlaceFramePieces(layout, width, height);
  const std::pair<const SkinPicture*, SkinPoint> all[] = {
      {&pieces.top, places.top}, {&pieces.bottom, places.bottom}, {&pieces.left, places.left},
      {&pieces.right, places.right}};
  for (const auto& [piece, at] : all) {
    if (piece->Empty()) continue;
    // A piece counts when its runs were kept, including a piece with no black pixel, which adds
    // nothing.
    if (AppendBlackRuns(out, *piece, BoundsOf(*piece), at.x, at.y) && shapedPieces) ++*shapedPieces;
  }
  return out;
}

SkinRect PlaceObjectRect(const SkinRect& r, const PieceLayout& l, int dw, int dh) {
  // Works on the layout as given, without Fitted.
  const int w = l.skinRect.Width(), h = l.skinRect.Height();
  const SkinRect tl{0, 0, l.leftTop.x, l.leftTop.y};
  const SkinRect tr{l.rightTop.x, 0, w, l.rightTop.y};
  const SkinRect bl{0, l.leftBottom.y, l.leftBottom.x, h};
  const SkinRect br{l.rightBottom.x, l.rightBottom.y, w, h};
  auto within = [&r](const SkinRect& a) {
    return r.left >= a.left && r.top >= a.top && r.right <= a.right && r.bottom <= a.bottom;
  };
  // Corner areas are tried in this order; a rectangle inside two overlapping areas follows the
  // first.
  if (within(tl)) return r;
  if (within(tr)) return OffsetRect(r, dw, 0);
  if (within(bl)) return OffsetRect(r, 0, dh);
  if (within(br)) return OffsetRect(r, dw, dh);
  // Where a rectangle starts (its top-left pixel) and ends (its bottom-right corner point,
  // which may lie on an area's far edges).
  auto starts = [&r](const SkinRect& a) {
    return r.left >= a.left && r.left < a.right && r.top >= a.top && r.top < a.bottom;
  };
  auto ends = [&r](const SkinRect& a) {
    return r.right >= a.left && r.right <= a.right && r.bottom >= a.top && r.bottom <= a.bottom;
  };
  // Example: skin 200 x 100, leftTop (20, 20), rightTop (180, 20), leftBottom (20, 80),
  // rightBottom (180, 80) and r {5, 5, 190, 15}: it fits no corner, starts in tl and ends in tr
  // but not br, so it becomes {5, 5, 190 + dw, 15}.
  if (starts(tl) && ends(br)) return {r.left, r.top, r.right + dw, r.bottom + dh};
  if (starts(tl) && ends(tr)) return {r.left, r.top, r.right + dw, r.bottom};
  if (starts(bl) && ends(br)) return {r.left, r.top + dh, r.right + dw, r.bottom + dh};
  if (starts(tl) && ends(bl)) return {r.left, r.top, r.right, r.bottom + dh};
  if (starts(tr) && ends(br)) return {r.left + dw, r.top, r.right + dw, r.bottom + dh};
  // A rectangle in the middle, or starting and ending in any other pair of areas, keeps its place.
  return r;
}

}  // namespace tavlox::skin
