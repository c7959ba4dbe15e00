#include "ui/Label.h"

namespace tavlox::ui {

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
  ParentFont = true;
  if (parent) Font() = parent->Font();
  SetBounds(0, 0, 65, 13);
}

void TLabel::Paint(HDC dc, int width, int height) {
  // A transparent label shows its parent's colour behind the text.
  TColor back = (Transparent && Parent()) ? Parent()->Color() : Color();
  RECT r{0, 0, width, height};
  FillColor(dc, r, back);
  UINT format = DT_WORDBREAK | (Alignment == TAlignment::taCenter        ? DT_CENTER
                                : Alignment == TAlignment::taRightJustify ? DT_RIGHT
                                                                          : DT_LEFT);
  DrawCaption(dc, r, format, Font().Color());
}

}  // namespace tavlox::ui
