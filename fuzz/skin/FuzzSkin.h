// Skin data for the model targets: a few small pictures whose sizes and mask come from a header
// of the fuzz input, and the rest of the input as the definition text, loaded as a version 3
// package through the package loader and the definition parser.
//
// Header (kSkinHeaderSize bytes):
//   0  main picture width (byte % 65; 0: no main picture)
//   1  main picture height (byte % 65)
//   2  mask width (byte % 65; 0: no mask)
//   3  mask height (byte % 65)
//   4  bit 0: an inactive picture of the main picture's size; bits 1-2: active pictures (0..3)
//   5  active pictures' width (byte % 65), 6: their height (byte % 65)
//   7  unused
//   8..15  the mask's pattern: pixel i (row by row) is black when bit i % 64 of these bytes is set
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "../FuzzCheck.h"
#include "base/Exception.h"
#include "skin/SkinData.h"
#include "skin/SkinPicture.h"

namespace tavlox::fuzzing {

inline constexpr size_t kSkinHeaderSize = 16;

// A model's rectangles may lie anywhere, but never in numbers that wrapped around.
inline constexpr int kFar = 1 << 28;
inline bool Sane(const skin::SkinRect& r) {
  return r.left > -kFar && r.top > -kFar && r.right < kFar && r.bottom < kFar;
}

// Reads fixed-size little-endian values from the front of the input; zeros past its end.
class HeaderReader {
 public:
  explicit HeaderReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t U8() { return pos_ < bytes_.size() ? bytes_[pos_++] : (++pos_, 0); }
  int16_t I16() {
    const uint16_t lo = U8(), hi = U8();
    return static_cast<int16_t>(lo | (hi << 8));
  }
  size_t Position() const { return pos_; }
  std::span<const uint8_t> Rest() const {
    return pos_ < bytes_.size() ? bytes_.subspan(pos_) : std::span<const uint8_t>();
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

inline void AppendI32(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

inline void AppendPicture(std::vector<uint8_t>& out, int w, int h, uint32_t seed, const uint8_t* pattern) {
  skin::SkinPicture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      uint32_t px = (seed * 0x9E3779B1u) ^ (static_cast<uint32_t>(x) * 0x010203u) ^ (static_cast<uint32_t>(y) << 9);
      if (pattern) px = (pattern[(i % 64) / 8] >> (i % 8)) & 1 ? 0 : (px | 0x010101u);
      p.SetPixel(x, y, px & 0xFFFFFFu);
    }
  const std::vector<uint8_t> bmp = skin::EncodeBmp(p, 24);
  out.insert(out.end(), bmp.begin(), bmp.end());
}

// The skin part of the header.
struct SkinHeader {
  uint8_t bytes[kSkinHeaderSize] = {};
};
inline SkinHeader ReadSkinHeader(HeaderReader& in) {
  SkinHeader h;
  for (uint8_t& b : h.bytes) b = in.U8();
  return h;
}

// The package of a header and a definition text.
inline std::vector<uint8_t> SkinPackageOf(const SkinHeader& header, std::span<const uint8_t> text) {
  const uint8_t* h = header.bytes;
  const int mainW = h[0] % 65, mainH = h[1] % 65, maskW = h[2] % 65, maskH = h[3] % 65;
  const int activeW = h[5] % 65, activeH = h[6] % 65;
  std::vector<uint8_t> package;
  AppendI32(package, 3);
  auto fixed = [&](bool present, int w, int hgt, uint32_t seed, const uint8_t* pattern) {
    present = present && w > 0 && hgt > 0;
    package.push_back(present ? 0 : 1);
    if (present) AppendPicture(package, w, hgt, seed, pattern);
  };
  fixed(true, mainW, mainH, 1, nullptr);
  fixed(h[4] & 1, mainW, mainH, 2, nullptr);
  fixed(true, maskW, maskH, 3, h + 8);
  const int active = (activeW > 0 && activeH > 0) ? (h[4] >> 1) & 3 : 0;
  AppendI32(package, active);
  for (int i = 0; i < active; ++i) AppendPicture(package, activeW, activeH, 4 + i, nullptr);
  package.insert(package.end(), text.begin(), text.end());
  return package;
}

// Loads the package; false when it does not load (a fault the loader reports as an error).
inline bool LoadFuzzSkin(skin::TskSkinData& data, const SkinHeader& header, std::span<const uint8_t> text) {
  try {
    data.LoadInflated(SkinPackageOf(header, text));
  } catch (const base::Exception&) {  // the skin's errors and a number that does not read
    return false;
  }
  return !data.Empty();
}

}  // namespace tavlox::fuzzing
