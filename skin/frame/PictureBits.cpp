/*
 * Copies a picture's rows to a device context with SetDIBitsToDevice, which reads the picture's
 * memory as a top-down 32-bit DIB and needs no bitmap object.
 */
#include "skin/frame/PictureBits.h"

#include <algorithm>

namespace tavlox::skin {

void SetPictureBits(HDC dc, const SkinPicture& picture, int width, int height) {
  // An empty picture copies nothing.
  if (picture.Empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = -picture.Height();  // top-down, as the picture's rows are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // The copied area is cut to the picture's size, and all its rows are passed with row 0 at the
  // top.
  SetDIBitsToDevice(dc, 0, 0, std::min(width, picture.Width()), std::min(height, picture.Height()), 0, 0, 0,
                    picture.Height(), picture.Row(0), &info, DIB_RGB_COLORS);
}

}  // namespace tavlox::skin
