/*
 * Turns TColor values into RGB or OLE colours, maps cursors to system cursors, and implements
 * TFont's copying and its font handle, which is made on first use.
 */
#include "ui/Graphics.h"

#include "ui/FontHandle.h"

namespace tavlox::ui {

COLORREF ColorToRGB(TColor color) {
  // A 0xFF high byte marks a system colour index; other high bytes are dropped.
  if ((color & 0xFF000000u) == 0xFF000000u) return GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0x00FFFFFFu;
}

std::uint32_t ColorToOleColor(TColor color) {
  if ((color & 0xFF000000u) == 0xFF000000u) return 0x80000000u | (color & 0xFF);
  return color & 0x00FFFFFFu;
}

HCURSOR CursorHandle(TCursor cursor) {
  switch (cursor) {
    case crHandPoint: return LoadCursor(nullptr, IDC_HAND);
    case crHSplit: return LoadCursor(nullptr, IDC_SIZEWE);
    case crVSplit: return LoadCursor(nullptr, IDC_SIZENS);
    case crArrow: return LoadCursor(nullptr, IDC_ARROW);
    // crDefault and unknown cursors give null.
    default: return nullptr;
  }
}

TFont& TFont::operator=(const TFont& o) {
  if (this != &o) {
    name_ = o.name_;
    height_ = o.height_;
    color_ = o.color_;
    style_ = o.style_;
    // The copy starts with no handle and makes its own on the next Handle().
    handle_.Reset();
  }
  return *this;
}

HFONT TFont::Handle() const {
  if (!handle_) {
    // Stays empty when the system cannot make the font, so the next call tries again.
    handle_ = CreateStyledFont(name_, height_, style_);
  }
  return handle_.Get();
}

}  // namespace tavlox::ui
