/*
 * Makes a panel that takes the "groupbox" record and has CaptionMode on.
 */
#include "skin/controls/TskSkinGroupBox.h"

namespace tavlox::skin {

TskSkinGroupBox::TskSkinGroupBox(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinPanel(owner, parent, "groupbox") {
  CaptionMode = true;
}

}  // namespace tavlox::skin
