// A static text that draws its caption with its font.
#pragma once

#include "ui/Controls.h"

namespace tavlox::ui {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TWinControl {
 public:
  TLabel(TComponent* owner, TWinControl* parent);
  bool Transparent = false;
  bool AutoSize = false;
  TAlignment Alignment = TAlignment::taLeftJustify;

 protected:
  void Paint(HDC dc, int width, int height) override;
};

}  // namespace tavlox::ui
