/*
 * A panel with no border, aligned to the bottom and 21 high. Its SetSkinData also hands the same
 * skin data to each direct child that is a skinned control.
 */
#include "skin/controls/TskSkinStatusBar.h"

namespace tavlox::skin {

TskSkinStatusBar::TskSkinStatusBar(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinPanel(owner, parent, "statusbar") {
  BorderStyle = TskSkinBorderStyle::bvNone;
  SetAlign(ui::TAlign::alBottom);
  SetHeight(21);
}

void TskSkinStatusBar::SetSkinData(TskSkinData* data) {
  TskSkinPanel::SetSkinData(data);
  for (ui::TWinControl* child : Controls())
    if (auto* skinned = dynamic_cast<TskSkinControl*>(child)) skinned->SetSkinData(data);
}

}  // namespace tavlox::skin
