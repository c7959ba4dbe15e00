// Writes 8-bit RGBA pictures as PNG files (zlib's deflate and CRC; no filtering).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavlox::tools {

// `rgba` holds width * height pixels, four bytes each (red, green, blue, alpha), rows top-down.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace tavlox::tools
