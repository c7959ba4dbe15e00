/*
 * Builds small bitmap files with the Bmp fixture, decodes them with DecodeBmp or DecodeBmpBytes,
 * and checks the size, depth and top-down 0x00RRGGBB pixels of the resulting SkinPicture. Each
 * decode reads from a ByteReader, and the tests require its position to end exactly after the
 * picture, so bytes that follow stay for the next reader. Invalid headers and cut-off input must
 * throw EInvalidGraphic. EncodeBmp output must decode back to the same pixels, and a
 * PixelAllocator can hand the decoder its pixel memory.
 */
#include <gtest/gtest.h>

#include "skin/SkinPicture.h"
#include "SkinTestUtil.h"

using namespace tavlox::skin;
using skintest::Bmp;

namespace {

struct DecodeCase {
  const char* name;
  Bmp bmp;
  std::vector<uint32_t> expected;  // top-down, 0x00RRGGBB
};

// Sets only size, depth and pixel bytes; other header fields keep the Bmp fixture's own values
// unless a case overrides them. Pixel bytes are given with each row padded to a multiple of four
// bytes, so even a one-byte row takes four.
Bmp Make(int w, int h, uint16_t bits, std::vector<uint8_t> pixels) {
  Bmp b;
  b.width = w;
  b.height = h;
  b.bits = bits;
  b.pixels = std::move(pixels);
  return b;
}

std::vector<DecodeCase> DecodeCases() {
  std::vector<DecodeCase> cases;
  {  // 1 bit, 2 x 2, bottom-up: the stored first row is the picture's bottom row.
    // The first stored row 0x40 sets only the second pixel's bit, so the bottom row is black,
    // white; the stored second row 0x80 gives the top row white, black, which the expected list
    // puts first.
    Bmp b = Make(2, 2, 1, {0x40, 0, 0, 0, 0x80, 0, 0, 0});
    b.palette = {0x000000, 0xFFFFFF};
    cases.push_back({"1bit", b, {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}});
  }
  {  // 4 bits with a short colour table; index 2 lies beyond it and reads as black.
    // Pixels are taken high nibble first, so 0x01, 0x20 gives indices 0, 1 and 2.
    Bmp b = Make(3, 1, 4, {0x01, 0x20, 0, 0});
    b.palette = {0x112233, 0x445566};
    b.colorsUsed = 2;
    cases.push_back({"4bit_short_table", b, {0x112233, 0x445566, 0x000000}});
  }
  {  // 8 bits, top-down.
    // A negative height marks top-down rows, so the first stored row's index 1 is the top pixel
    // and the picture's height is 2.
    Bmp b = Make(1, -2, 8, {1, 0, 0, 0, 0, 0, 0, 0});
    b.palette.assign(256, 0);
    b.palette[1] = 0xABCDEF;
    cases.push_back({"8bit_topdown", b, {0xABCDEF, 0x000000}});
  }
  {  // 16 bits without masks: 5-5-5.
    // The little-endian words 0x7C00 and 0x001F fill the five red bits and the five blue bits,
    // which decode to full red and full blue.
    Bmp b = Make(2, 1, 16, {0x00, 0x7C, 0x1F, 0x00});
    cases.push_back({"16bit_555", b, {0xFF0000, 0x0000FF}});
  }
  {  // 16 bits with 5-6-5 bit fields.
    // Compression 3 selects the given masks: 0x07E0 fills the six green bits and 0xF800 the five
    // red bits.
    Bmp b = Make(2, 1, 16, {0xE0, 0x07, 0x00, 0xF8});
    b.compression = 3;
    b.masks = {0xF800, 0x07E0, 0x001F};
    cases.push_back({"16bit_565", b, {0x00FF00, 0xFF0000}});
  }
  {
    // Colour bytes are stored blue, green, red; the fourth byte only pads the row to four bytes.
    Bmp b = Make(1, 1, 24, {0x03, 0x02, 0x01, 0x00});
    cases.push_back({"24bit", b, {0x010203}});
  }
  {  // 32 bits plain: the fourth byte is not colour.
    Bmp b = Make(1, 1, 32, {0x03, 0x02, 0x01, 0x99});
    cases.push_back({"32bit", b, {0x010203}});
  }
  {  // 32 bits with bit fields in swapped order.
    // The red mask takes the lowest byte 0x11, green 0x22 and blue 0x33, giving 0x112233.
    Bmp b = Make(1, 1, 32, {0x11, 0x22, 0x33, 0x44});
    b.compression = 3;
    b.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    cases.push_back({"32bit_fields", b, {0x112233}});
  }
  {  // V4 header: the masks are part of the header.
    Bmp b = Make(1, 1, 32, {0x11, 0x22, 0x33, 0x44});
    // With a 108-byte header the masks come from inside the header; red 0x00FF0000 takes 0x33 and
    // blue takes 0x11.
    b.infoSize = 108;
    b.compression = 3;
    b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    cases.push_back({"32bit_v4_header", b, {0x332211}});
  }
  {  // Core header, 24 bits.
    Bmp b = Make(1, 1, 24, {0x30, 0x20, 0x10, 0x00});
    b.core = true;
    cases.push_back({"core_24bit", b, {0x102030}});
  }
  {  // Core header, 8 bits: 3-byte colour entries.
    // One byte per pixel picks entries 0 and 1 of a 256-entry table written three bytes per entry.
    Bmp b = Make(2, 1, 8, {0, 1, 0, 0});
    b.core = true;
    b.palette.assign(256, 0);
    b.palette[0] = 0x0000FF;
    b.palette[1] = 0xFF0000;
    cases.push_back({"core_8bit", b, {0x0000FF, 0xFF0000}});
  }
  return cases;
}

}  // namespace

TEST(SkinPicture, DecodesEveryLayoutAndConsumesExactlyThePicture) {
  for (const DecodeCase& c : DecodeCases()) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = c.bmp.Bytes();
    const size_t pictureSize = bytes.size();
    bytes.insert(bytes.end(), {0xEE, 0xEE, 0xEE});  // what follows must stay unread
    ByteReader in(bytes);
    SkinPicture p = DecodeBmp(in);
    // The reader must stop exactly at the picture's end, leaving the three appended bytes unread.
    EXPECT_EQ(in.Position(), pictureSize);
    ASSERT_EQ(p.Width(), c.bmp.width);
    // A negative top-down height is reported as its absolute value.
    ASSERT_EQ(p.Height(), std::abs(c.bmp.height));
    EXPECT_EQ(p.Bits(), c.bmp.bits);
    std::vector<uint32_t> got(p.Pixels().begin(), p.Pixels().end());
    EXPECT_EQ(got, c.expected);
  }
}

TEST(SkinPicture, ImageSizeFieldDecidesThePixelPart) {
  // One 24-bit pixel needs a four-byte row, yet eight pixel bytes are given and the header's image
  // size claims all eight, so the decoder consumes them and leaves only the appended 0x55.
  Bmp b = Make(1, 1, 24, {1, 2, 3, 0, 9, 9, 9, 9});
  b.imageSize = 8;  // larger than the row needs: all of it belongs to the picture
  auto bytes = b.Bytes();
  bytes.push_back(0x55);
  ByteReader in(bytes);
  DecodeBmp(in);
  EXPECT_EQ(in.Position(), bytes.size() - 1);
}

TEST(SkinPicture, EncodedCopyHasRightHeaderFields) {
  Bmp b = Make(1, 1, 8, {7, 0, 0, 0});
  b.palette.assign(256, 0x010101);
  auto bytes = b.Bytes();
  ByteReader in(bytes);
  std::vector<uint8_t> encoded;
  // The third argument receives a re-encoded copy of the file, which must be as long as the input.
  DecodeBmp(in, {}, &encoded);
  ASSERT_EQ(encoded.size(), bytes.size());
  // Bytes 2 to 4 hold the low part of the file size field; bytes 10 and 11 hold the pixel data
  // offset: a 14-byte file header, a 40-byte info header and 256 four-byte palette entries, 1078
  // in all.
  EXPECT_EQ(encoded[2] | (encoded[3] << 8) | (encoded[4] << 16), static_cast<int>(bytes.size()));
  EXPECT_EQ(encoded[10] | (encoded[11] << 8), 14 + 40 + 1024);
}

TEST(SkinPicture, RejectsInvalidPictures) {
  struct Bad {
    const char* name;
    Bmp bmp;
    size_t cut = 0;  // bytes removed from the end
  };
  Bmp ok = Make(1, 1, 24, {1, 2, 3, 0});
  // Each case changes one field of a valid 1 by 1, 24-bit picture, or cuts bytes off its end, and
  // must fail with the fixed message checked below.
  std::vector<Bad> cases;
  { Bad c{"type", ok}; c.bmp.type = 0x4D43; cases.push_back(c); }
  { Bad c{"planes", ok}; c.bmp.planes = 2; cases.push_back(c); }
  { Bad c{"rle8", ok}; c.bmp.bits = 8; c.bmp.compression = 1; cases.push_back(c); }
  { Bad c{"bitfields_24", ok}; c.bmp.compression = 3; c.bmp.masks = {1, 2, 4}; cases.push_back(c); }
  { Bad c{"bits_7", ok}; c.bmp.bits = 7; cases.push_back(c); }
  { Bad c{"width_0", ok}; c.bmp.width = 0; cases.push_back(c); }
  { Bad c{"height_0", ok}; c.bmp.height = 0; cases.push_back(c); }
  { Bad c{"header_20", ok}; c.bmp.infoSize = 20; cases.push_back(c); }
  { Bad c{"truncated_pixels", ok, 1}; cases.push_back(c); }
  { Bad c{"image_size_too_small", ok}; c.bmp.imageSize = 2; cases.push_back(c); }
  { Bad c{"huge", ok}; c.bmp.width = 100000; c.bmp.height = 100000; cases.push_back(c); }
  { Bad c{"huge_palette", ok}; c.bmp.colorsUsed = 0x40000000; cases.push_back(c); }
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = c.bmp.Bytes();
    bytes.resize(bytes.size() - c.cut);
    ByteReader in(bytes);
    try {
      DecodeBmp(in);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
  }
  // Every length lies below the 54 bytes of the two headers, so each cut ends inside a header and
  // must throw.
  for (size_t n : {0, 1, 13, 14, 17, 30}) {  // cut inside the headers
    auto bytes = ok.Bytes();
    bytes.resize(n);
    ByteReader in(bytes);
    EXPECT_THROW(DecodeBmp(in), EInvalidGraphic) << n;
  }
}

TEST(SkinPicture, EncodeRoundTripsEveryDepth) {
  // A 5 by 3 checkerboard of black and white, encoded at each depth with the two-entry table
  // colours and decoded again, must keep its depth and every pixel.
  SkinPicture p(5, 3);
  const uint32_t colours[] = {0x000000, 0xFFFFFF};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) p.SetPixel(x, y, colours[(x + y) % 2]);
  for (int bits : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(bits);
    auto bytes = EncodeBmp(p, bits, colours);
    SkinPicture q = DecodeBmpBytes(bytes);
    EXPECT_EQ(q.Bits(), bits);
    EXPECT_TRUE(std::equal(p.Pixels().begin(), p.Pixels().end(), q.Pixels().begin(), q.Pixels().end()));
  }
  const uint32_t onlyBlack[] = {0x000000};
  // At 8 bits the table lacks white, a colour the picture uses, so encoding must throw.
  EXPECT_THROW(EncodeBmp(p, 8, onlyBlack), EInvalidGraphic);
}

TEST(SkinPicture, PixelMemoryCanComeFromOutside) {
  std::vector<uint32_t> external(6, 0xDEADBEEF);
  int calls = 0;
  // The allocator must be called once with the picture's size; it returns the external buffer with
  // no second member, so the decoded pixels land there.
  PixelAllocator alloc = [&](int w, int h) {
    ++calls;
    EXPECT_EQ(w * h, 6);
    return PixelStorage{external.data(), nullptr};
  };
  Bmp b = Make(3, 2, 24, std::vector<uint8_t>(24, 0x10));
  auto bytes = b.Bytes();
  SkinPicture p = DecodeBmpBytes(bytes, alloc);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(p.Pixels().data(), external.data());
  // Every pixel byte is 0x10, so the first pixel reads 0x101010; each 3-pixel row takes 9 colour
  // bytes padded to 12, 24 bytes for both rows.
  EXPECT_EQ(external[0], 0x101010u);
}
