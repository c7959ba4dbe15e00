/*
 * Builds a PNG byte stream by hand: the eight-byte signature, then one IHDR, one IDAT and one IEND
 * chunk, each framed by Chunk with a big-endian length and a CRC. EncodePng turns top-down RGBA
 * rows into PNG scanlines, each prefixed by filter byte 0, and compresses them with
 * skin::DeflateBytes at level 6. WritePicturePng first converts a SkinPicture into that RGBA
 * layout, clearing pixels outside the region, then writes the encoded bytes with
 * skin::WriteFileBytes.
 */
#include "PngFile.h"

#include <zlib.h>

#include "skin/SkinData.h"

namespace tavlox::tools {

namespace {

// PNG stores integers big-endian, so 0x00000102 goes out as 00 00 01 02.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the four type bytes and the data but not the length, so it is taken from here
  // on.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  raw.reserve((static_cast<size_t>(width) * 4 + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    // Row y starts y * width * 4 bytes into `rgba`; with width 3, row 2 starts at byte 24.
    const auto row = rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * width * 4);
    raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(width) * 4);
  }
  Chunk(out, "IDAT", skin::DeflateBytes(raw, 6));
  Chunk(out, "IEND", {});
  return out;
}

void WritePicturePng(const std::string& path, const skin::SkinPicture& picture, const std::vector<uint8_t>& inside) {
  const int w = picture.Width(), h = picture.Height();
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      const bool in = inside.empty() || inside[i] != 0;
      // Pixel is read as 0xRRGGBB: bits 16 to 23 give red, 8 to 15 green, 0 to 7 blue, and the
      // byte casts drop anything above.
      const uint32_t px = in ? picture.Pixel(x, y) : 0;
      rgba[4 * i] = static_cast<uint8_t>(px >> 16);
      rgba[4 * i + 1] = static_cast<uint8_t>(px >> 8);
      rgba[4 * i + 2] = static_cast<uint8_t>(px);
      rgba[4 * i + 3] = in ? 255 : 0;
    }
  skin::WriteFileBytes(path, EncodePng(w, h, rgba));
}

}  // namespace tavlox::tools
