// The raster operations every skinned part is drawn with: a few operations on 32-bit pictures
// (SkinPicture: rows top-down, pixels 0x00RRGGBB). On Windows a picture's memory is a DIB
// section, so GDI text and BitBlt work on the same pixels that these functions write.
//
// Every operation clips: against the target picture, against the source picture, and against an
// optional clip rectangle in target coordinates. Nothing is ever written outside the target and
// nothing read outside the source; an empty source or target makes an operation do nothing.
// Rectangles have exclusive right and bottom edges.
//
//   CopyRect      one rectangle of a picture, unscaled, to a place in another (or the same) one
//   TileRect      whole copies of a source rectangle laid from the top-left corner of a target
//                 rectangle rightwards and downwards; the last copies are cut at its edges
//   StretchRect   a source rectangle scaled onto a target rectangle by nearest-pixel sampling
//                 (the rule is below: StretchSource)
//   BlendPictures a cross-fade of two pictures by a factor (the button fade)
//   FillSolid     a rectangle in one colour
//   DrawLine      a one-pixel line, the last point left out
//   FrameSolid    a one-pixel rectangle outline
//   ApplyInactiveEffect and the effects it picks: brightness, darkness, grey scale, noise, split
//                 blur, inversion
#pragma once

#include <cstdint>

#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

// A 0x00RRGGBB pixel from its channels, and its channels.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }
constexpr uint32_t RedOf(uint32_t px) { return (px >> 16) & 0xFF; }
constexpr uint32_t GreenOf(uint32_t px) { return (px >> 8) & 0xFF; }
constexpr uint32_t BlueOf(uint32_t px) { return px & 0xFF; }
// A Windows colour value (0x00BBGGRR, not a system colour) as a pixel, and back.
constexpr uint32_t PixelFromColorRef(uint32_t colorRef) {
  return Rgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}
constexpr uint32_t ColorRefFromPixel(uint32_t px) { return RedOf(px) | (GreenOf(px) << 8) | (BlueOf(px) << 16); }

// The rectangle of the whole picture.
inline SkinRect BoundsOf(const SkinPicture& picture) { return {0, 0, picture.Width(), picture.Height()}; }
// The common part of two rectangles (empty when they do not meet).
SkinRect IntersectRects(const SkinRect& a, const SkinRect& b);
SkinRect OffsetRect(const SkinRect& r, int dx, int dy);

// No clip beyond the target picture's own bounds.
inline constexpr SkinRect kNoClip{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};

// Copies `srcRect` of `src` so that its top-left corner lands at (x, y) of `dst`. Source and
// target may be the same picture, also with overlapping rectangles.
void CopyRect(SkinPicture& dst, int x, int y, const SkinPicture& src, const SkinRect& srcRect,
              const SkinRect& clip = kNoClip);

// Lays whole copies of `srcRect` over `area` of `dst`, the first at area's top-left corner, the
// others to the right and below it; the copies at the right and bottom edges are cut there.
void TileRect(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
              const SkinRect& clip = kNoClip);

// Which source pixel of a span of `srcLength` pixels the target pixel `i` of a span of
// `dstLength` pixels takes: the one under the target pixel's centre,
// floor((2 * i + 1) * srcLength / (2 * dstLength)). Enlarging repeats pixels evenly, shrinking
// leaves them out evenly; a span of the same length is copied unchanged.
int StretchSource(int i, int srcLength, int dstLength);

// Scales `srcRect` of `src` onto `area` of `dst` by that rule in both directions (`area` is the
// whole scaled picture; `clip` may show only part of it).
void StretchRect(SkinPicture& dst, const SkinRect& area, const SkinPicture& src, const SkinRect& srcRect,
                 const SkinRect& clip = kNoClip);

// Blend factors are taken in thousandths: 0 is all `from`, 1000 all `to`.
int BlendFactorThousandths(double factor);
// One channel of a blend: round((1 - f) * from + f * to), halves rounded up, the factor taken to
// 1/1000 (clamped to 0..1), so that every build gives the same pixels.
uint32_t BlendChannel(uint32_t from, uint32_t to, int thousandths);
uint32_t BlendPixel(uint32_t from, uint32_t to, int thousandths);
// dst(x, y) = blend of from(x, y) and to(x, y) over the size the three pictures share.
void BlendPictures(SkinPicture& dst, const SkinPicture& from, const SkinPicture& to, double factor);

void FillSolid(SkinPicture& dst, const SkinRect& rect, uint32_t pixel, const SkinRect& clip = kNoClip);
// The pixels of a line from (x0, y0) towards (x1, y1), without the last point (as GDI's LineTo
// draws): Bresenham's steps, the major axis advancing one pixel a step.
void DrawLine(SkinPicture& dst, int x0, int y0, int x1, int y1, uint32_t pixel, const SkinRect& clip = kNoClip);
// The outline of `rect`, one pixel wide, inside it.
void FrameSolid(SkinPicture& dst, const SkinRect& rect, uint32_t pixel, const SkinRect& clip = kNoClip);

// The noise values: a 32-bit xorshift generator, so the same seed always gives the same picture.
inline constexpr uint32_t kDefaultNoiseSeed = 0x2545F491u;
class NoiseGenerator {
 public:
  explicit NoiseGenerator(uint32_t seed) : state_(seed ? seed : kDefaultNoiseSeed) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A value from -amount to +amount.
  int NextOffset(int amount) {
    if (amount <= 0) return 0;
    return static_cast<int>(Next() % static_cast<uint32_t>(2 * amount + 1)) - amount;
  }

 private:
  uint32_t state_;
};

// The inactive effects, each over `rect` of the picture, in place.
// Brightness: every channel moves towards 255 by the factor: c + round((255 - c) * f).
void Brighten(SkinPicture& picture, const SkinRect& rect, double factor);
// Darkness: every channel moves towards 0 by the factor: c - round(c * f).
void Darken(SkinPicture& picture, const SkinRect& rect, double factor);
// Grey scale: every channel becomes (299 r + 587 g + 114 b + 500) / 1000.
void GrayScale(SkinPicture& picture, const SkinRect& rect);
// Noise: each pixel gets one value from -amount to +amount added to all three channels (clamped),
// the values drawn in row order from NoiseGenerator seeded with `seed`.
void AddNoise(SkinPicture& picture, const SkinRect& rect, int amount, uint32_t seed = kDefaultNoiseSeed);
// Split blur: each pixel becomes the mean (halves rounded up) of the four pixels `amount` away
// diagonally, (x -+ amount, y -+ amount), coordinates clamped to `rect`; read from the picture
// as it was before.
void SplitBlur(SkinPicture& picture, const SkinRect& rect, int amount);
// Inversion: every channel becomes 255 - c.
void Invert(SkinPicture& picture, const SkinRect& rect);

// The inactive effect of the frame with its fixed strengths: brightness 0.5, darkness 0.3, grey
// scale, noise 50, split blur 1, inversion.
void ApplyInactiveEffect(SkinPicture& picture, InactiveEffect effect);

}  // namespace tavlox::skin
