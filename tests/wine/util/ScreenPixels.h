// What the screen shows, as a portable picture (pixels 0x00RRGGBB), for the tests that compare the
// screen with the portable rendering.
#pragma once

#include <windows.h>

#include <cstdint>

#include "skin/SkinPicture.h"

namespace tavlox::wine_test {

// The screen's pixels in `r` (screen coordinates), read with one copy from the screen's DC.
inline skin::SkinPicture GrabScreen(const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  skin::SkinPicture picture(width, height);
  if (picture.Empty()) return picture;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(mem, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(mem, bitmap, 0, height, picture.Row(0), &info, DIB_RGB_COLORS);
  for (uint32_t& px : picture.Pixels()) px &= 0xFFFFFF;
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return picture;
}

// What the screen shows of a window's client area.
inline skin::SkinPicture GrabClient(HWND hwnd) {
  RECT c;
  GetClientRect(hwnd, &c);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&c), 2);
  return GrabScreen(c);
}

}  // namespace tavlox::wine_test
