/*
 * Adds a fallback size and the record's font to the skinned base control.
 */
#include "skin/controls/TskSkinCustomControl.h"

namespace tavlox::skin {

TskSkinCustomControl::TskSkinCustomControl(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : TskSkinControl(owner, parent, std::move(skinDataName)) {}

void TskSkinCustomControl::ConstrainBounds(int& left, int& top, int& width, int& height) {
  TskSkinControl::ConstrainBounds(left, top, width, height);
  // DefaultWidth and DefaultHeight apply only without a usable record; 0 or less keeps the
  // requested size.
  if (skin_.Usable()) return;
  if (DefaultWidth > 0) width = DefaultWidth;
  if (DefaultHeight > 0) height = DefaultHeight;
}

TFont TskSkinCustomControl::RecordFont(const std::string& name, int height, uint8_t style) const {
  // With UseSkinFont on, the record's name, height and style are used and only the colour comes
  // from DefaultFont.
  if (!UseSkinFont) return DefaultFont;
  return TFont(name, height, DefaultFont.Color(), style);
}

}  // namespace tavlox::skin
