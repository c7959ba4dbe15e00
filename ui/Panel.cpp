/*
 * Panels inset their children by their bevels and paint each bevel as one-pixel rings working
 * inward, then centre the caption in the remaining area.
 */
#include "ui/Panel.h"

namespace tavlox::ui {

TPanel::TPanel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
  SetBounds(0, 0, 185, 41);
}

LayoutRect TPanel::ClientRectForChildren() const {
  // Each bevel that is not bvNone adds BevelWidth; e.g. both bevels at width 2 give inset 4, so a
  // 185x41 panel offers 177x33.
  int inset = (BevelOuter != TBevelCut::bvNone ? BevelWidth : 0) + (BevelInner != TBevelCut::bvNone ? BevelWidth : 0);
  // Clamped so a small panel gives no negative size.
  return {inset, inset, std::max(0, Width() - 2 * inset), std::max(0, Height() - 2 * inset)};
}

void TPanel::Paint(HDC dc, int width, int height) {
  RECT r{0, 0, width, height};
  FillColor(dc, r, Color());
  // The outer bevel is drawn first, the inner one inside it.
  for (TBevelCut cut : {BevelOuter, BevelInner}) {
    if (cut == TBevelCut::bvNone) continue;
    for (int i = 0; i < BevelWidth; ++i) {
      if (cut == TBevelCut::bvRaised)
        Frame3D(dc, r, clBtnHighlight, clBtnShadow);
      else
        Frame3D(dc, r, clBtnShadow, clBtnHighlight);
      // Each ring shrinks the rectangle by one pixel per side.
      InflateRect(&r, -1, -1);
    }
  }
  DrawCaption(dc, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Font().Color());
}

}  // namespace tavlox::ui
