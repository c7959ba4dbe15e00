// The GDI font of a face, a height and a style: one way for the forms, the skinned frame and the
// skinned menu to turn their font descriptions into fonts.
#pragma once

#include <windows.h>

#include <string>

#include "ui/GdiOwners.h"

namespace tavlox::ui {

// `height` as LOGFONT takes it (negative: the character height in pixels); `style` of the bits
// bold 1, italic 2, underline 4, strike-out 8 (the forms' and the skin's font styles agree); the
// default character set. Empty when the system cannot make the font.
inline GdiObject<HFONT> CreateStyledFont(const std::string& face, int height, unsigned style) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (style & 2) ? 1 : 0;
  lf.lfUnderline = (style & 4) ? 1 : 0;
  lf.lfStrikeOut = (style & 8) ? 1 : 0;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  return GdiObject<HFONT>(CreateFontIndirectA(&lf));
}

}  // namespace tavlox::ui
