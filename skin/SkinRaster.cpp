/*
 * Implements the clipped raster operations and pixel effects on 32-bit top-down pictures. Each
 * drawing call first narrows its rectangles with IntersectRects: source against source bounds,
 * target against target bounds and the clip (Writable). Only then does it walk rows through
 * Row(y), so every index it computes already lies inside both pictures. The per-pixel effects
 * share ForEachPixel, which clips to the picture alone. When source and target share memory,
 * CopyRect picks a row order and StretchRect reads from a temporary copy.
 */
#include "skin/SkinRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tavlox::skin {

// Any non-overlap collapses to the default rectangle, so callers only need IsEmpty.
SkinRect IntersectRects(const SkinRect& a, const SkinRect& b) {
  SkinRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.IsEmpty()) return {};
  return r;
}

SkinRect OffsetRect(const SkinRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

namespace {

// Copies of a picture share pixel memory, so equal first-row pointers mean one buffer; an empty
// picture never matches.
bool SameMemory(const SkinPicture& a, const SkinPicture& b) {
  return !a.Empty() && !b.Empty() && a.Row(0) == b.Row(0);
}

// The part of `area` that may be written: inside the picture and the clip.
SkinRect Writable(const SkinPicture& dst, const SkinRect& area, const SkinRect& clip) {
  return IntersectRects(IntersectRects(area, BoundsOf(dst)), clip);
}

bool Inside(const SkinRect& inner, const SkinRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Offsets added by the noise effect can push a channel below 0 or above 255.
uint32_t Clamp255(int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

// The result is masked to 24 bits so the unused top byte of each pixel stays zero.
template <typename F>
void ForEachPixel(SkinPicture& picture, const SkinRect& rect, F&& f) {
  const SkinRect r = IntersectRects(rect, BoundsOf(picture));
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = picture.Row(y);
    for (int x = r.left; x < r.right; ++x) row[x] = f(row[x]) & 0xFFFFFFu;
  }
}

// round(c * thousandths / 1000) for non-negative values, halves up.
int ScaleRounded(int c, int thousandths) { return (c * thousandths + 500) / 1000; }

}  // namespace

// Example: srcRect {-2,0,3,3} placed at x=10 is cut to s.left=0, so it lands at tx=12. If the clip
// then moves the target left edge to 14, sx becomes s.left+2.
void CopyRect(SkinPicture& dst, int x, int y, const SkinPicture& src, const SkinRect& srcRect, const SkinRect& clip) {
  if (dst.Empty() || src.Empty()) return;
  const SkinRect s = IntersectRects(srcRect, BoundsOf(src));
  if (s.IsEmpty()) return;
  const int tx = x + (s.left - srcRect.left), ty = y + (s.top - srcRect.top);
  const SkinRect t = Writable(dst, {tx, ty, tx + s.Width(), ty + s.Height()}, clip);
  if (t.IsEmpty()) return;
  const int sx = s.left + (t.left - tx), sy = s.top + (t.top - ty);
  const size_t bytes = static_cast<size_t>(t.Width()) * sizeof(uint32_t);
  // Shared memory may overlap, so memmove is used and the row order matters.
  if (SameMemory(dst, src)) {
    // Rows in the order that never reads a row already overwritten.
    if (t.top > sy) {
      // Target below source: copying bottom-up reads each source row before it is overwritten.
      for (int r = t.Height() - 1; r >= 0; --r) std::memmove(dst.Row(t.top + r) + t.left, src.Row(sy + r) + sx, bytes);
    } else {
      // Target at or above source: top-down is the order that never reads an overwritten row, and
      // memmove handles overlap within a row.
      for (int r = 0; r < t.Height(); ++r) std::memmove(dst.Row(t.top + r) + t.left, src.Row(sy + r) + sx, bytes);
    }
    return;
  }
  for (int r = 0; r < t.Height(); ++r) std::memcpy(dst.Row(t.top + r) + t.left, src.Row(sy + r) + sx, bytes);
}

// A source rectangle with no width or height draws nothing; the tile grid is anchored at area's
// corner, not at the clip.
void TileRect(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
              const SkinRect& clip) {
  if (dst.Empty() || src.Empty()) return;
  const int tw = srcRect.Width(), th = srcRect.Height();
  if (tw <= 0 || th <= 0) return;
  const SkinRect c = Writable(dst, area, clip);
  if (c.IsEmpty()) return;
  // The slow path clips every copy through CopyRect, which handles a source partly outside its
  // picture and overlapping memory.
  if (!Inside(srcRect, BoundsOf(src)) || SameMemory(dst, src)) {
    // Copy by copy: a source partly outside its picture leaves those pixels of every copy alone.
    const int firstX = area.left + (c.left - area.left) / tw * tw;
    // Both starts snap to the grid of whole copies. Example: area.left 10, tw 4, c.left 17 gives
    // (7/4)*4=4, so firstX is 14.
    const int firstY = area.top + (c.top - area.top) / th * th;
    for (int py = firstY; py < c.bottom; py += th)
      for (int px = firstX; px < c.right; px += tw) CopyRect(dst, px, py, src, srcRect, c);
    return;
  }
  for (int y = c.top; y < c.bottom; ++y) {
    // c lies inside area, so y - area.top is never negative and the modulo picks a row inside
    // srcRect.
    const uint32_t* srcRow = src.Row(srcRect.top + (y - area.top) % th) + srcRect.left;
    uint32_t* dstRow = dst.Row(y);
    // A one-pixel-wide tile repeats one value, so a fill replaces the memcpy loop.
    if (tw == 1) {
      std::fill(dstRow + c.left, dstRow + c.right, srcRow[0]);
      continue;
    }
    int x = c.left;
    // The first copy may start mid-tile; after it, every copy starts at the tile's left edge.
    const int offset = (x - area.left) % tw;
    int n = std::min(tw - offset, c.right - x);
    std::memcpy(dstRow + x, srcRow + offset, static_cast<size_t>(n) * sizeof(uint32_t));
    x += n;
    while (x < c.right) {
      n = std::min(tw, c.right - x);
      std::memcpy(dstRow + x, srcRow, static_cast<size_t>(n) * sizeof(uint32_t));
      x += n;
    }
  }
}

// The 64-bit products keep large spans from overflowing. Example: srcLength 2, dstLength 4 gives
// i=0..3 -> 1*2/8=0, 3*2/8=0, 5*2/8=1, 7*2/8=1.
int StretchSource(int i, int srcLength, int dstLength) {
  if (dstLength <= 0 || srcLength <= 0) return 0;
  return static_cast<int>((2 * static_cast<int64_t>(i) + 1) * srcLength / (2 * static_cast<int64_t>(dstLength)));
}

// The scale comes from the clipped source s against the whole area, so a source partly outside its
// picture stretches only its inside part.
void StretchRect(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
                 const SkinRect& clip) {
  if (dst.Empty() || src.Empty() || area.IsEmpty()) return;
  const SkinRect s = IntersectRects(srcRect, BoundsOf(src));
  if (s.IsEmpty()) return;
  const SkinRect c = Writable(dst, area, clip);
  if (c.IsEmpty()) return;
  // A source inside the target's own memory is read from a copy.
  SkinPicture copy;
  const SkinPicture* from = &src;
  SkinRect fromRect = s;
  // After copying, fromRect starts at 0,0, so the sampling below needs no other change.
  if (SameMemory(dst, src)) {
    copy = SkinPicture(s.Width(), s.Height());
    CopyRect(copy, 0, 0, src, s);
    from = &copy;
    fromRect = BoundsOf(copy);
  }
  // Column sources are the same for every row, so they are computed once.
  std::vector<int> columns(static_cast<size_t>(c.Width()));
  for (int x = c.left; x < c.right; ++x)
    columns[static_cast<size_t>(x - c.left)] = fromRect.left + StretchSource(x - area.left, fromRect.Width(), area.Width());
  for (int y = c.top; y < c.bottom; ++y) {
    const uint32_t* srcRow = from->Row(fromRect.top + StretchSource(y - area.top, fromRect.Height(), area.Height()));
    uint32_t* dstRow = dst.Row(y);
    for (int x = c.left; x < c.right; ++x) dstRow[x] = srcRow[columns[static_cast<size_t>(x - c.left)]];
  }
}

// Example: 0.3 gives 300; 0.0004 rounds to 0; anything from 1 up gives 1000.
int BlendFactorThousandths(double factor) {
  if (!(factor > 0)) return 0;  // also NaN
  if (factor >= 1) return 1000;
  return static_cast<int>(std::lround(factor * 1000));
}

// Example: from 200, to 100, 300 thousandths gives (140000+30000+500)/1000 = 170.
uint32_t BlendChannel(uint32_t from, uint32_t to, int thousandths) {
  const int f = std::clamp(thousandths, 0, 1000);
  return static_cast<uint32_t>((static_cast<int>(from) * (1000 - f) + static_cast<int>(to) * f + 500) / 1000);
}

uint32_t BlendPixel(uint32_t from, uint32_t to, int thousandths) {
  return Rgb(BlendChannel(RedOf(from), RedOf(to), thousandths), BlendChannel(GreenOf(from), GreenOf(to), thousandths),
             BlendChannel(BlueOf(from), BlueOf(to), thousandths));
}

// No clipping beyond the shared size: all three pictures are read from their origin, and an empty
// one makes w or h zero.
void BlendPictures(SkinPicture& dst, const SkinPicture& from, const SkinPicture& to, double factor) {
  const int f = BlendFactorThousandths(factor);
  const int w = std::min({dst.Width(), from.Width(), to.Width()});
  const int h = std::min({dst.Height(), from.Height(), to.Height()});
  for (int y = 0; y < h; ++y) {
    const uint32_t* a = from.Row(y);
    const uint32_t* b = to.Row(y);
    uint32_t* d = dst.Row(y);
    for (int x = 0; x < w; ++x) d[x] = BlendPixel(a[x], b[x], f);
  }
}

// The mask keeps the top byte zero; an empty c makes the loop do nothing.
void FillSolid(SkinPicture& dst, const SkinRect& rect, uint32_t pixel, const SkinRect& clip) {
  if (dst.Empty()) return;
  const SkinRect c = Writable(dst, rect, clip);
  for (int y = c.top; y < c.bottom; ++y) std::fill(dst.Row(y) + c.left, dst.Row(y) + c.right, pixel & 0xFFFFFFu);
}

// The loop runs max(dx, dy) times, so the end point is never drawn and a zero-length line draws
// nothing. Example: (0,0) to (3,1) plots (0,0), (1,0), (2,1).
void DrawLine(SkinPicture& dst, int x0, int y0, int x1, int y1, uint32_t pixel, const SkinRect& clip) {
  if (dst.Empty()) return;
  const SkinRect c = IntersectRects(BoundsOf(dst), clip);
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const int steps = std::max(dx, dy);
  int err = (dx > dy ? dx : -dy) / 2;
  int x = x0, y = y0;
  for (int i = 0; i < steps; ++i) {
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) dst.SetPixel(x, y, pixel & 0xFFFFFFu);
    const int e = err;
    if (e > -dx) {
      err -= dy;
      x += sx;
    }
    if (e < dy) {
      err += dx;
      y += sy;
    }
  }
}

// Corner pixels are written twice; a rectangle one pixel tall or wide gets a single strip drawn
// over itself.
void FrameSolid(SkinPicture& dst, const SkinRect& r, uint32_t pixel, const SkinRect& clip) {
  if (r.IsEmpty()) return;
  FillSolid(dst, {r.left, r.top, r.right, r.top + 1}, pixel, clip);
  FillSolid(dst, {r.left, r.bottom - 1, r.right, r.bottom}, pixel, clip);
  FillSolid(dst, {r.left, r.top, r.left + 1, r.bottom}, pixel, clip);
  FillSolid(dst, {r.right - 1, r.top, r.right, r.bottom}, pixel, clip);
}

// Example: c=100 at 500 thousandths adds (155*500+500)/1000 = 78, giving 178; the added amount
// never exceeds 255-c.
void Brighten(SkinPicture& picture, const SkinRect& rect, double factor) {
  const int f = BlendFactorThousandths(factor);
  ForEachPixel(picture, rect, [f](uint32_t px) {
    auto up = [f](uint32_t c) { return c + static_cast<uint32_t>(ScaleRounded(255 - static_cast<int>(c), f)); };
    return Rgb(up(RedOf(px)), up(GreenOf(px)), up(BlueOf(px)));
  });
}

// Example: c=200 at 300 thousandths subtracts (60000+500)/1000 = 60, giving 140.
void Darken(SkinPicture& picture, const SkinRect& rect, double factor) {
  const int f = BlendFactorThousandths(factor);
  ForEachPixel(picture, rect, [f](uint32_t px) {
    auto down = [f](uint32_t c) { return c - static_cast<uint32_t>(ScaleRounded(static_cast<int>(c), f)); };
    return Rgb(down(RedOf(px)), down(GreenOf(px)), down(BlueOf(px)));
  });
}

// The weights sum to 1000, so g never exceeds 255.
void GrayScale(SkinPicture& picture, const SkinRect& rect) {
  ForEachPixel(picture, rect, [](uint32_t px) {
    const uint32_t g = (299 * RedOf(px) + 587 * GreenOf(px) + 114 * BlueOf(px) + 500) / 1000;
    return Rgb(g, g, g);
  });
}

// Each pixel draws one offset in ForEachPixel's order, rows top-down and left to right. The same
// seed and the same clipped rectangle therefore give the same pixels.
void AddNoise(SkinPicture& picture, const SkinRect& rect, int amount, uint32_t seed) {
  NoiseGenerator noise(seed);
  ForEachPixel(picture, rect, [&noise, amount](uint32_t px) {
    const int d = noise.NextOffset(amount);
    return Rgb(Clamp255(static_cast<int>(RedOf(px)) + d), Clamp255(static_cast<int>(GreenOf(px)) + d),
               Clamp255(static_cast<int>(BlueOf(px)) + d));
  });
}

// The snapshot `before` has coordinates relative to r, so the neighbours are read unmodified and
// clamped to the rectangle.
void SplitBlur(SkinPicture& picture, const SkinRect& rect, int amount) {
  const SkinRect r = IntersectRects(rect, BoundsOf(picture));
  if (r.IsEmpty() || amount <= 0) return;
  SkinPicture before(r.Width(), r.Height());
  CopyRect(before, 0, 0, picture, r);
  const int w = r.Width(), h = r.Height();
  for (int y = 0; y < h; ++y) {
    const uint32_t* up = before.Row(std::max(0, y - amount));
    const uint32_t* down = before.Row(std::min(h - 1, y + amount));
    uint32_t* out = picture.Row(r.top + y) + r.left;
    for (int x = 0; x < w; ++x) {
      const int xl = std::max(0, x - amount), xr = std::min(w - 1, x + amount);
      const uint32_t p[4] = {up[xl], up[xr], down[xl], down[xr]};
      auto mean = [&p](uint32_t (*channel)(uint32_t)) {
        return (channel(p[0]) + channel(p[1]) + channel(p[2]) + channel(p[3]) + 2) / 4;
      };
      out[x] = Rgb(mean(RedOf), mean(GreenOf), mean(BlueOf));
    }
  }
}

// Complementing flips the top byte too; the mask clears it again.
void Invert(SkinPicture& picture, const SkinRect& rect) {
  ForEachPixel(picture, rect, [](uint32_t px) { return ~px & 0xFFFFFFu; });
}

// Noise uses the default seed, so applying the effect twice to equal pictures gives equal results.
void ApplyInactiveEffect(SkinPicture& picture, InactiveEffect effect) {
  const SkinRect all = BoundsOf(picture);
  switch (effect) {
    case InactiveEffect::Brightness: Brighten(picture, all, 0.5); break;
    case InactiveEffect::Darkness: Darken(picture, all, 0.3); break;
    case InactiveEffect::GrayScale: GrayScale(picture, all); break;
    case InactiveEffect::Noise: AddNoise(picture, all, 50); break;
    case InactiveEffect::SplitBlur: SplitBlur(picture, all, 1); break;
    case InactiveEffect::Invert: Invert(picture, all); break;
  }
}

}  // namespace tavlox::skin
