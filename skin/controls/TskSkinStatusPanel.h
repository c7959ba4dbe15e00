// The skinned status panel: a label with record "statuspanel", 120 wide when created.
#pragma once

#include "skin/controls/TskSkinLabel.h"

namespace tavlox::skin {

class TskSkinStatusPanel : public TskSkinLabel {
 public:
  TskSkinStatusPanel(ui::TComponent* owner, ui::TWinControl* parent);
  int ImageIndex = -1;
  int NumGlyphs = 1;

 protected:
  int TextInset() const override { return 3; }
};

}  // namespace tavlox::skin
