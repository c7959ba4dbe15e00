/*
 * TImage loads the program's icon at 48x48 and paints it at the top left over its parent's colour.
 */
#include "ui/Image.h"

namespace tavlox::ui {

TImage::TImage(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
  // LR_SHARED leaves the icon to the system, so the control never destroys it.
  Icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, 48, 48, LR_SHARED));
  SetBounds(0, 0, 105, 105);
}

void TImage::Paint(HDC dc, int width, int height) {
  // The parent's colour makes the area around the icon blend in.
  FillColor(dc, {0, 0, width, height}, Parent() ? Parent()->Color() : Color());
  if (Icon) DrawIconEx(dc, 0, 0, Icon, IconSize, IconSize, 0, nullptr, DI_NORMAL);
}

}  // namespace tavlox::ui
