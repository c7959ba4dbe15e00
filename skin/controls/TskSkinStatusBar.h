// The skinned status bar: a panel at the bottom of its form, record "statusbar", that passes its
// skin data on to the skinned controls it holds.
#pragma once

#include "skin/controls/TskSkinPanel.h"

namespace tavlox::skin {

class TskSkinStatusBar : public TskSkinPanel {
 public:
  TskSkinStatusBar(ui::TComponent* owner, ui::TWinControl* parent);
  bool SizeGrip = false;
  void SetSkinData(TskSkinData* data) override;
};

}  // namespace tavlox::skin
