// Skin pictures whose memory is a DIB section, so that GDI can draw on the very pixels the
// portable layer wrote (caption text, icons) and BitBlt can put them on the screen.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"
#include "ui/GdiOwners.h"

namespace tavlox::skin {

// Makes pictures in top-down 32-bit DIB sections and remembers which DIB holds which picture.
// The DIBs live as long as their pictures; the pool only looks them up.
class DibPool {
 public:
  PixelAllocator Allocator();
  SkinPicture NewPicture(int width, int height);
  // The DIB of a picture this pool made, or null. A picture gone frees its DIB; the pool only
  // remembers the address, so it answers with the newest DIB made at the picture's address.
  HBITMAP BitmapOf(const SkinPicture& picture) const;

 private:
  std::vector<std::pair<const uint32_t*, HBITMAP>> made_;
};

// A memory device context with a picture's DIB selected, for GDI drawing on it and copying from
// it. Does nothing (Get() null) for a picture without a DIB.
class PictureDC {
 public:
  PictureDC(const DibPool& pool, const SkinPicture& picture);
  ~PictureDC();
  PictureDC(const PictureDC&) = delete;
  PictureDC& operator=(const PictureDC&) = delete;
  HDC Get() const { return dc_.Get(); }

 private:
  ui::UniqueMemoryDC dc_;
  HGDIOBJ old_ = nullptr;
};

// Copies `src` of a pool's picture to (x, y) of `dc`.
void BlitPicture(HDC dc, int x, int y, const DibPool& pool, const SkinPicture& picture, const SkinRect& src);

}  // namespace tavlox::skin
