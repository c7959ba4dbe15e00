// Putting a whole portable picture on a device context without a DIB of its own: for windows that
// render their picture afresh at each paint (the popup menu, the side panel).
#pragma once

#include <windows.h>

#include "skin/SkinPicture.h"

namespace tavlox::skin {

// Copies the top-left `width` x `height` pixels of `picture` (at most the picture) to (0, 0) of `dc`.
void SetPictureBits(HDC dc, const SkinPicture& picture, int width, int height);

}  // namespace tavlox::skin
