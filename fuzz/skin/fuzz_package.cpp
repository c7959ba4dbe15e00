// Whole package loader: inflated bytes, and the same bytes taken as a zlib stream. The loader's
// failures are the skin's errors and the conversion error of a bad number in the text.
#include <cstddef>
#include <cstdint>

#include "skin/SkinData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavlox::skin;
  const std::span<const uint8_t> bytes(data, size);
  for (bool compressed : {false, true}) {
    TskSkinData skin;
    try {
      if (compressed) skin.LoadCompressed(bytes);
      else skin.LoadInflated(bytes);
    } catch (const tavlox::base::Exception&) {
      if (!skin.Empty() || skin.Changing()) __builtin_trap();
    }
  }
  // A ".skn" file of the bytes.
  TskCompressedStoredSkin stored;
  try {
    stored.ReadSknStream(bytes);
    TskSkinData skin;
    skin.LoadPackage(stored);
  } catch (const tavlox::base::Exception&) {
  }
  return 0;
}
