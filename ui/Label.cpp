#include "ui/Label.h"

namespace tavlox::ui {

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
  ParentFont = true;
  if (parent) Font() = parent->Font();
  SetBounds(0, 0, 65, 13);
}

void TLabel::Paint(HDC dc, int width, int height) {
  // A transparent label shows its parent behind the text: the parent's colour, and over it what
  // the parent paints as its background (a skinned form's client picture), at the label's place.
  TColor back = (Transparent && Parent()) ? Parent()->Color() : Color();
  RECT r{0, 0, width, height};
  FillColor(dc, r, back);
  if (Transparent && Parent() && Parent()->HandleAllocated() && HandleAllocated()) {
    RECT place;
    GetWindowRect(WindowHandle(), &place);
    MapWindowPoints(nullptr, Parent()->WindowHandle(), reinterpret_cast<POINT*>(&place), 2);
    POINT origin;
    SetViewportOrgEx(dc, -place.left, -place.top, &origin);
    SendMessageA(Parent()->WindowHandle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
  UINT format = DT_WORDBREAK | (Alignment == TAlignment::taCenter        ? DT_CENTER
                                : Alignment == TAlignment::taRightJustify ? DT_RIGHT
                                                                          : DT_LEFT);
  DrawCaption(dc, r, format, Font().Color());
}

}  // namespace tavlox::ui
