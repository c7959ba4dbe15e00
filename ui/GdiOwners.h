// Owners of GDI resources for one scope or one object: GDI objects, memory DCs, DCs borrowed
// from a window, objects selected into a DC, and a window's painting.
#pragma once

#include <windows.h>

#include "ui/UniqueHandle.h"

namespace tavlox::ui {

// Any GDI object (font, brush, bitmap, pen, region), deleted with DeleteObject.
template <class H>
struct GdiObjectTraits {
  using Handle = H;
  static constexpr H kEmpty = nullptr;
  static bool IsEmpty(H h) { return h == nullptr; }
  static bool Close(H h) { return DeleteObject(h) != FALSE; }
};
template <class H>
using GdiObject = UniqueHandle<GdiObjectTraits<H>>;

// A DC of CreateCompatibleDC, deleted with DeleteDC.
struct MemoryDCTraits {
  using Handle = HDC;
  static constexpr HDC kEmpty = nullptr;
  static bool IsEmpty(HDC h) { return h == nullptr; }
  static bool Close(HDC h) { return DeleteDC(h) != FALSE; }
};
using UniqueMemoryDC = UniqueHandle<MemoryDCTraits>;

// A window's DC borrowed with GetDC (client area; the screen for a null window) or GetWindowDC
// (the whole window, frame included), given back with ReleaseDC.
class ScopedGetDC {
 public:
  enum class Area { Client, Window };
  explicit ScopedGetDC(HWND window, Area area = Area::Client)
      : window_(window), dc_(area == Area::Window ? GetWindowDC(window) : GetDC(window)) {}
  ~ScopedGetDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a DC for one scope and puts the previous one back.
class SelectScope {
 public:
  SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc ? SelectObject(dc, object) : nullptr) {}
  ~SelectScope() {
    if (old_) SelectObject(dc_, old_);
  }
  SelectScope(const SelectScope&) = delete;
  SelectScope& operator=(const SelectScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// One WM_PAINT: BeginPaint now, EndPaint however the painting ends.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// A memory DC with a compatible bitmap selected: paint off-screen, copy once.
class OffscreenDC {
 public:
  OffscreenDC(HDC target, int width, int height)
      : dc_(CreateCompatibleDC(target)),
        bitmap_(CreateCompatibleBitmap(target, width, height)),
        select_(dc_.Get(), bitmap_.Get()) {}
  OffscreenDC(const OffscreenDC&) = delete;
  OffscreenDC& operator=(const OffscreenDC&) = delete;
  HDC Get() const { return dc_.Get(); }

 private:
  UniqueMemoryDC dc_;
  GdiObject<HBITMAP> bitmap_;
  SelectScope select_;  // goes first: the bitmap is selected out before either is deleted
};

}  // namespace tavlox::ui
