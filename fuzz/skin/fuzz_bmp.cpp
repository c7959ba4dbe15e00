// Picture decoder: any bytes must decode or fail with EInvalidGraphic, consuming within bounds.
#include <cstddef>
#include <cstdint>

#include "skin/SkinPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavlox::skin;
  ByteReader in(std::span<const uint8_t>(data, size));
  try {
    std::vector<uint8_t> encoded;
    SkinPicture p = DecodeBmp(in, {}, &encoded);
    if (in.Position() > size || encoded.size() != in.Position()) __builtin_trap();
    // The normalised copy decodes to the same picture.
    SkinPicture q = DecodeBmpBytes(encoded);
    if (q.Width() != p.Width() || q.Height() != p.Height() ||
        !std::equal(p.Pixels().begin(), p.Pixels().end(), q.Pixels().begin(), q.Pixels().end()))
      __builtin_trap();
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
