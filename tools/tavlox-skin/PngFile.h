// Writes 8-bit RGBA pictures as PNG files (zlib's deflate and CRC; no filtering).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skin/SkinPicture.h"

namespace tavlox::tools {

// `rgba` holds width * height pixels, four bytes each (red, green, blue, alpha), rows top-down.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

// Writes `picture` to `path` as an RGBA PNG. With `inside` (one byte per pixel, non-zero inside
// the window's region) the pixels outside are transparent black; without it every pixel is opaque.
void WritePicturePng(const std::string& path, const skin::SkinPicture& picture,
                     const std::vector<uint8_t>& inside = {});

}  // namespace tavlox::tools
