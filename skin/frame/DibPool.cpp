#include "skin/frame/DibPool.h"

#include <memory>

namespace tavlox::skin {

PixelAllocator DibPool::Allocator() {
  return [this](int width, int height) -> PixelStorage {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as the pictures are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ui::GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {};  // the picture reports the failure
    PixelStorage storage;
    storage.pixels = static_cast<uint32_t*>(bits);
    // From here the pictures own the DIB (a shared_ptr that cannot be made deletes it at once).
    HBITMAP dib = bitmap.Release();
    storage.keepAlive = std::shared_ptr<void>(dib, [](void* h) { DeleteObject(static_cast<HBITMAP>(h)); });
    made_.emplace_back(static_cast<const uint32_t*>(bits), dib);
    return storage;
  };
}

SkinPicture DibPool::NewPicture(int width, int height) { return SkinPicture(width, height, 32, Allocator()); }

HBITMAP DibPool::BitmapOf(const SkinPicture& picture) const {
  if (picture.Empty()) return nullptr;
  // Newest first: the memory of a picture already gone may have been given to a later one.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it)
    if (it->first == picture.Row(0)) return it->second;
  return nullptr;
}

PictureDC::PictureDC(const DibPool& pool, const SkinPicture& picture) {
  HBITMAP bitmap = pool.BitmapOf(picture);
  if (!bitmap) return;
  dc_.Reset(CreateCompatibleDC(nullptr));
  if (dc_) old_ = SelectObject(dc_.Get(), bitmap);
}

// The DIB is selected out before the DC goes: it belongs to its picture.
PictureDC::~PictureDC() {
  if (dc_) SelectObject(dc_.Get(), old_);
}

void BlitPicture(HDC dc, int x, int y, const DibPool& pool, const SkinPicture& picture, const SkinRect& src) {
  PictureDC from(pool, picture);
  if (!from.Get() || src.IsEmpty()) return;
  GdiFlush();  // the portable layer wrote the pixels behind GDI's back
  BitBlt(dc, x, y, src.Width(), src.Height(), from.Get(), src.left, src.top, SRCCOPY);
}

}  // namespace tavlox::skin
