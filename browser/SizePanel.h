// A panel docked to one side of its parent whose inner edge is a thin size bar; dragging the bar
// changes the panel's width (or height). The bar can carry grip marks or a gradient and a hot spot
// that collapses the panel with one click and restores it with the next; the panel itself can have
// border styles and a caption.
//
// The geometry and the drawing are portable (browser/SizePanelModel.h); this class turns the
// window's messages into those calls and puts the picture on the screen.
#pragma once

#include "browser/SizePanelModel.h"
#include "ui/Controls.h"
#include "ui/GdiOwners.h"

namespace tavlox::browser {

class TSizePanel : public ui::TWinControl {
 public:
  TSizePanel(ui::TComponent* owner, ui::TWinControl* parent);
  ~TSizePanel() override;

  // The form calls this once it has set the panel's stored properties; until then the panel
  // does not report its resizes.
  void Loaded();

  // The bar's stored width; a visible hot spot widens it to at least 7 while it is shown.
  int SizeBarWidth() const { return sizeBarWidth_; }
  void SetSizeBarWidth(int width);
  TSplitterStyle SizeBarStyle() const { return sizeBarStyle_; }
  void SetSizeBarStyle(TSplitterStyle style);
  TFrameStyleEx BorderOuter() const { return borderOuter_; }
  void SetBorderOuter(TFrameStyleEx style);
  TFrameStyleEx BorderInner() const { return borderInner_; }
  void SetBorderInner(TFrameStyleEx style);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  ui::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(ui::TColor color);
  ui::TColor BorderShadow() const { return borderShadow_; }
  void SetBorderShadow(ui::TColor color);
  TVisualStyle VisualStyle() const { return visualStyle_; }
  void SetVisualStyle(TVisualStyle style);
  bool HotSpotVisible() const { return hotSpotVisible_; }
  void SetHotSpotVisible(bool visible);
  int HotSpotSizePercent() const { return hotSpotSizePercent_; }
  void SetHotSpotSizePercent(int percent);
  bool HotSpotIgnoreMargins = false;
  int MarginMin() const { return marginMin_; }
  void SetMarginMin(int margin);
  int MarginMax() const { return marginMax_; }
  void SetMarginMax(int margin);
  bool LockBar = false;
  bool RealTimeDrag = false;
  TSide Side() const { return side_; }
  void SetSide(TSide side);
  bool FullRepaint = true;
  bool DockSite() const { return dockSite_; }
  void SetDockSite(bool dockSite);
  ui::TNotifyEvent OnHotSpotClick;
  ui::TNotifyEvent OnResize;

  // The bar and the hot spot in panel coordinates (the hot spot empty while it is not shown).
  RECT SizeBarRect() const;
  RECT HotSpotRect() const;
  bool Dragging() const { return dragging_; }
  bool HotSpotHighlighted() const { return hotHighlighted_; }
  // Collapsed by the hot spot, and the extent it will restore.
  bool HotSpotClosed() const { return collapsed_; }
  int HotSpotPosition() const { return remembered_; }
  // What a click on the hot spot does: collapse, or restore the remembered extent.
  void ToggleHotSpot();
  // The extent the bar can be dragged to from `position`; "No parent specified" without a parent.
  int ClampPosition(int position) const;

  ui::LayoutRect ClientRectForChildren() const override;

 protected:
  void Paint(HDC dc, int width, int height) override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  void BoundsChanged() override;

 private:
  BarEdge Edge() const { return BarEdgeFor(Align(), side_); }
  int BarWidth() const { return EffectiveBarWidth(sizeBarWidth_, hotSpotVisible_); }
  int Extent() const;  // the panel's size across the bar
  void SetExtent(int extent);
  // What the parent's docked children leave of its client area; "No parent specified" without one.
  SkinRect RoomLeftInParent() const;
  int ExtentRoomInParent() const;
  // The mouse position along the drag axis, in screen coordinates.
  int ScreenAxis(LPARAM lparam) const;
  void DrawOutline(int position);
  void EndDrag(bool apply, POINT releasedAt);
  void SetHotHighlighted(bool highlighted);
  void Changed(bool layout);  // repaints, and lays out the children again when `layout`

  int sizeBarWidth_ = 4;
  TSplitterStyle sizeBarStyle_ = TSplitterStyle::ssStandard;
  TFrameStyleEx borderOuter_ = TFrameStyleEx::fsNone;
  TFrameStyleEx borderInner_ = TFrameStyleEx::fsNone;
  int borderWidth_ = 0;
  ui::TColor borderColor_ = ui::clBtnFace;
  ui::TColor borderShadow_ = ui::clBtnShadow;
  TVisualStyle visualStyle_ = TVisualStyle::vsWinXP;
  bool hotSpotVisible_ = false;
  int hotSpotSizePercent_ = 40;
  int marginMin_ = 0, marginMax_ = 0;
  TSide side_ = TSide::sdLeft;
  bool dockSite_ = false;
  bool loading_ = true;

  bool dragging_ = false;
  bool hotPressed_ = false;
  bool hotHighlighted_ = false;
  bool trackingLeave_ = false;
  bool collapsed_ = false;
  int remembered_ = 0;
  int startExtent_ = 0;
  int startMouse_ = 0;
  int lastPosition_ = 0;
  bool outlineShown_ = false;

  ui::GdiObject<HBITMAP> patternBitmap_;
  ui::GdiObject<HBRUSH> patternBrush_;
  HCURSOR cursorHorz_ = nullptr;
  HCURSOR cursorVert_ = nullptr;
  HCURSOR cursorHorzHotSpot_ = nullptr;
  HCURSOR cursorVertHotSpot_ = nullptr;
};

}  // namespace tavlox::browser
