// The skinned group box: a panel with record "groupbox" that shows its caption band.
#pragma once

#include "skin/controls/TskSkinPanel.h"

namespace tavlox::skin {

class TskSkinGroupBox : public TskSkinPanel {
 public:
  TskSkinGroupBox(ui::TComponent* owner, ui::TWinControl* parent);
};

}  // namespace tavlox::skin
