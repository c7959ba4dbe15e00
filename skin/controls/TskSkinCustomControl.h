// The skinned control with a default font and a default size for when it has no record.
#pragma once

#include "skin/controls/TskSkinControl.h"

namespace tavlox::skin {

class TskSkinCustomControl : public TskSkinControl {
 public:
  TskSkinCustomControl(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName);
  TFont DefaultFont{"Arial", 14, ui::clWindowText};
  bool UseSkinFont = true;
  // Above 0: the size the control takes when it has no record.
  int DefaultWidth = 0;
  int DefaultHeight = 0;

 protected:
  void ConstrainBounds(int& left, int& top, int& width, int& height) override;
  // The font a record names (its name, height and style; the character set as DefaultFont's),
  // or DefaultFont when UseSkinFont is off.
  TFont RecordFont(const std::string& name, int height, uint8_t style) const;
};

}  // namespace tavlox::skin
