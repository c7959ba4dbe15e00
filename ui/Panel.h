// The form library's plain panel: raised 1-pixel bevel, caption centred.
#pragma once

#include "ui/Controls.h"

namespace tavlox::ui {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  TPanel(TComponent* owner, TWinControl* parent);
  TBevelCut BevelOuter = TBevelCut::bvRaised;
  TBevelCut BevelInner = TBevelCut::bvNone;
  int BevelWidth = 1;
  LayoutRect ClientRectForChildren() const override;

 protected:
  void Paint(HDC dc, int width, int height) override;
};

}  // namespace tavlox::ui
