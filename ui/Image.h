// Shows an icon (the program's main icon unless another is set).
#pragma once

#include "ui/Controls.h"

namespace tavlox::ui {

class TImage : public TWinControl {
 public:
  TImage(TComponent* owner, TWinControl* parent);
  HICON Icon = nullptr;  // not owned
  int IconSize = 48;

 protected:
  void Paint(HDC dc, int width, int height) override;
};

}  // namespace tavlox::ui
