/*
 * A label with record "statuspanel" that starts 120 pixels wide.
 */
#include "skin/controls/TskSkinStatusPanel.h"

namespace tavlox::skin {

TskSkinStatusPanel::TskSkinStatusPanel(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinLabel(owner, parent, "statuspanel") {
  SetWidth(120);
}

}  // namespace tavlox::skin
