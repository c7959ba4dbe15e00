// Colours, cursors and the font of the framework's controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/GdiOwners.h"
#include "ui/Win32Util.h"

namespace tavlox::ui {

// Colours: 0x00BBGGRR, or a system colour as 0xFF0000nn (nn the system colour index).
using TColor = std::uint32_t;
// E.g. COLOR_BTNFACE, index 15, becomes 0xFF00000F.
constexpr TColor SystemColor(int index) { return 0xFF000000u | static_cast<TColor>(index); }
// Byte order is blue, green, red from high to low, so clBlue is 0xFF0000.
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clBlue = 0xFF0000;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE), clBtnShadow = SystemColor(COLOR_BTNSHADOW),
                 clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT), clBtnText = SystemColor(COLOR_BTNTEXT),
                 clWindowText = SystemColor(COLOR_WINDOWTEXT), clActiveCaption = SystemColor(COLOR_ACTIVECAPTION),
                 clMenuHighlight = SystemColor(29 /* COLOR_MENUHILIGHT */),
                 cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW), cl3DLight = SystemColor(COLOR_3DLIGHT);
// System colours resolve to their current value; others lose their high byte.
COLORREF ColorToRGB(TColor color);
// The colour as an OLE_COLOR (system colours as 0x800000nn).
std::uint32_t ColorToOleColor(TColor color);

// Only crArrow, crHandPoint, crHSplit and crVSplit map to a cursor.
enum TCursor { crDefault = 0, crArrow = -2, crHandPoint = -21, crHSplit = -14, crVSplit = -15 };
HCURSOR CursorHandle(TCursor cursor);

// The same bits CreateStyledFont reads.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont {
 public:
  TFont() = default;
  TFont(std::string name, int height, TColor color = clWindowText, unsigned style = 0)
      : name_(std::move(name)), height_(height), color_(color), style_(style) {}
  // Copies the description only; each copy owns its own HFONT.
  TFont(const TFont& o) : name_(o.name_), height_(o.height_), color_(o.color_), style_(o.style_) {}
  TFont& operator=(const TFont& o);

  const std::string& Name() const { return name_; }
  int Height() const { return height_; }
  TColor Color() const { return color_; }
  unsigned Style() const { return style_; }
  void SetName(std::string n) { name_ = std::move(n); handle_.Reset(); }
  void SetHeight(int h) { height_ = h; handle_.Reset(); }
  // The colour is not part of the GDI font, so the handle is kept.
  void SetColor(TColor c) { color_ = c; }
  void SetStyle(unsigned s) { style_ = s; handle_.Reset(); }
  // Point size at 96 pixels per inch (height -11 is 8 point).
  int Size() const { return -height_ * 72 / 96; }
  HFONT Handle() const;

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  unsigned style_ = 0;
  // Owned; mutable so that the const Handle() can create it; each setter that changes the face,
  // height or style resets it.
  mutable GdiObject<HFONT> handle_;
};

}  // namespace tavlox::ui
