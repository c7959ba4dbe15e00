// Small pictures for the raster and layout tests: pictures written as rows of letters (each
// letter is its own pixel value, '.' is black), and pictures whose every pixel names its own
// position, so a copied pixel tells where it came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skin/SkinPicture.h"
#include "skin/SkinRaster.h"

namespace rastertest {

using tavlox::skin::SkinPicture;

// '.' is black (0), any other character its code.
inline uint32_t Letter(char c) { return c == '.' ? 0u : static_cast<uint32_t>(static_cast<unsigned char>(c)); }

inline SkinPicture Pic(const std::vector<std::string>& rows) {
  SkinPicture p(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) p.SetPixel(x, y, Letter(rows[y].at(x)));
  return p;
}

// A blank picture of the given size, every pixel `fill`.
inline SkinPicture Blank(int w, int h, char fill = '-') {
  SkinPicture p(w, h);
  for (uint32_t& px : p.Pixels()) px = Letter(fill);
  return p;
}

inline std::vector<std::string> Rows(const SkinPicture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.Height(); ++y) {
    std::string row;
    for (int x = 0; x < p.Width(); ++x) {
      const uint32_t v = p.Pixel(x, y);
      row += v == 0 ? '.' : (v >= 0x20 && v < 0x7F) ? static_cast<char>(v) : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Every pixel holds its own position: (y << 12) | x.
inline uint32_t At(int x, int y) { return (static_cast<uint32_t>(y) << 12) | static_cast<uint32_t>(x); }
inline int XOf(uint32_t px) { return static_cast<int>(px & 0xFFF); }
inline int YOf(uint32_t px) { return static_cast<int>(px >> 12); }
inline SkinPicture Positions(int w, int h) {
  SkinPicture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel(x, y, At(x, y));
  return p;
}

}  // namespace rastertest
