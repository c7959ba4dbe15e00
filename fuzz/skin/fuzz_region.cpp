// Window regions and frame pieces from a mask picture, straight from a layout: the mask's
// pixels, the corner points and the mask area as the definition parser can deliver them (any
// values from 0 up, the skin rectangle the mask's bounds) and a window size. The region must be
// bounded, every rectangle non-empty, and the work and memory must follow the window and mask
// sizes, never the numbers of the layout.
//
// Input: mask width (byte % 129), mask height (byte % 129), window width, window height (int16,
// little-endian), a flags byte (bit 0: the points and mask area as 32-bit numbers, else as
// bytes; bits 1-4: stretched edges for the nine-part drawing), then the twelve layout
// numbers (left-top, right-top, left-bottom, right-bottom points, mask area), then the mask's pixels,
// one bit each (set: black), repeated when the input ends early.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzSkin.h"
#include "skin/SkinLayout.h"

using namespace tavlox::skin;
using tavlox::fuzzing::HeaderReader;

using tavlox::fuzzing::Check;

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeaderReader in(std::span<const uint8_t>(data, size));
  const int maskW = in.U8() % 129, maskH = in.U8() % 129;
  const int width = in.I16(), height = in.I16();
  const uint8_t flags = in.U8();
  int32_t v[12];
  for (int32_t& n : v) {
    if (flags & 1) {
      uint32_t u = 0;
      for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in.U8()) << (8 * i);
      n = static_cast<int32_t>(u & 0x7FFFFFFFu);  // the parser's number lists have no sign
    } else {
      n = in.U8();
    }
  }
  const auto bits = in.Rest();
  SkinPicture mask(maskW, maskH);
  for (int y = 0; y < maskH; ++y)
    for (int x = 0; x < maskW; ++x) {
      const size_t i = static_cast<size_t>(y) * maskW + x;
      const bool black = !bits.empty() && ((bits[(i / 8) % bits.size()] >> (i % 8)) & 1);
      mask.SetPixel(x, y, black ? 0 : 0xFFFFFF);
    }

  PieceLayout layout;
  layout.skinRect = BoundsOf(mask);
  layout.leftTop = {v[0], v[1]};
  layout.rightTop = {v[2], v[3]};
  layout.leftBottom = {v[4], v[5]};
  layout.rightBottom = {v[6], v[7]};
  layout.clientRect = {v[8], v[9], v[10], v[11]};

  int shaped = -1;
  const std::vector<SkinRect> region = MaskRegionRects(mask, layout, width, height, &shaped);
  Check(shaped >= 0 && shaped <= 4);
  Check(region.size() <= 1 + 4 * kMaxRunsPerPiece);
  for (const SkinRect& r : region) Check(!r.IsEmpty());

  // The same layout drawn as a frame and as the nine parts of a control, stretched edges as the
  // flags say, into a window-sized picture while that stays small.
  layout.leftStretch = flags & 2;
  layout.topStretch = flags & 4;
  layout.rightStretch = flags & 8;
  layout.bottomStretch = flags & 16;
  const FramePieces pieces = BuildFramePieces(mask, layout, width, height);
  for (const SkinPicture* p : {&pieces.top, &pieces.bottom}) Check(p->Empty() || p->Width() == width);
  for (const SkinPicture* p : {&pieces.left, &pieces.right}) Check(p->Empty() || p->Height() <= height);
  if (width > 0 && height > 0 && static_cast<int64_t>(width) * height <= (int64_t{1} << 16)) {
    SkinPicture window(width, height);
    DrawFramePieces(window, pieces, PlaceFramePieces(layout, width, height));
    const SkinRect area{-3, 2, width - 1, height + 4};
    DrawNinePart(window, area, mask, layout, flags & 32, static_cast<StretchType>((flags >> 6) % 3));
    DrawNinePartOnePass(window, area, mask, layout, flags & 32, static_cast<StretchType>((flags >> 6) % 3),
                        {1, 1, width / 2 + 1, height});
  }
  return 0;
}
