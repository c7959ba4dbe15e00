/*
 * Handles the panel's window side. Each setter stores its value and calls Changed, which lays out
 * the parent's children again when the bar or borders move and then repaints. Paint copies the
 * fields into a PanelLook, has the portable model draw it into a picture, and puts that picture on
 * the window. A drag starts with a button press on the bar or the hot spot, which captures the
 * mouse. Each move runs the extent through ClampPosition, then either resizes the panel at once or
 * XOR-draws an outline on the screen. EndDrag finishes the drag on release, Escape or loss of
 * capture.
 */
#include "browser/SizePanel.h"

#include <algorithm>
#include <vector>

#include "skin/SkinRaster.h"
#include "skin/frame/PictureBits.h"
#include "ui/Exceptions.h"

namespace tavlox::browser {
namespace {

RECT ToRect(const SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }

uint32_t PixelOf(ui::TColor color) { return skin::PixelFromColorRef(ui::ColorToRGB(color)); }

HCURSOR LoadPanelCursor(const char* name, LPCSTR fallback) {
  // Looks for a cursor of that name in the program's own resources and falls back to the system
  // cursor.
  HCURSOR cursor = LoadCursorA(GetModuleHandleA(nullptr), name);
  return cursor ? cursor : LoadCursor(nullptr, fallback);
}

}  // namespace

TSizePanel::TSizePanel(ui::TComponent* owner, ui::TWinControl* parent) : ui::TWinControl(owner, parent) {
  // The panel starts docked to the left, which puts its bar on the right edge.
  SetAlign(ui::TAlign::alLeft);
  cursorHorz_ = LoadPanelCursor("SPLIT_HORZ", IDC_SIZEWE);
  cursorVert_ = LoadPanelCursor("SPLIT_VERT", IDC_SIZENS);
  cursorHorzHotSpot_ = LoadPanelCursor("SPLIT_HORZHOTSPOT", IDC_HAND);
  cursorVertHotSpot_ = LoadPanelCursor("SPLIT_VERTHOTSPOT", IDC_HAND);
  // The drag outline's checkerboard; monochrome rows are WORD-aligned.
  WORD bits[8];
  for (int y = 0; y < 8; ++y) bits[y] = OutlinePatternRow(y);
  // The brush is used by DrawOutline with PATINVERT, so painting the same rectangle twice restores
  // the screen.
  patternBitmap_.Reset(CreateBitmap(8, 8, 1, 1, bits));
  patternBrush_.Reset(CreatePatternBrush(patternBitmap_.Get()));
}

TSizePanel::~TSizePanel() {
  // The outline is drawn on the screen, not in the window, so it has to be painted over again here
  // or it would stay behind after the panel is gone.
  if (dragging_ && outlineShown_) DrawOutline(lastPosition_);
  if (dragging_ && GetCapture() == handle_) ReleaseCapture();
}

// Until this call, BoundsChanged does not raise OnResize, so the resizes made while the stored
// properties are applied are not reported.
void TSizePanel::Loaded() { loading_ = false; }

void TSizePanel::Changed(bool layout) {
  // Layout changes alter the client rectangle the children are placed in, so the parent's children
  // are aligned again before the repaint.
  if (layout) Realign();
  Invalidate();
}

void TSizePanel::SetSizeBarWidth(int width) {
  sizeBarWidth_ = std::max(0, width);
  Changed(true);
}

void TSizePanel::SetSizeBarStyle(TSplitterStyle style) {
  sizeBarStyle_ = style;
  // Styled bars need room for their marks, so the stored width is raised to the minimum and stays
  // raised if the style later goes back to standard.
  if (style != TSplitterStyle::ssStandard && sizeBarWidth_ < kStyledBarMinWidth) sizeBarWidth_ = kStyledBarMinWidth;
  Changed(true);
}

void TSizePanel::SetBorderOuter(TFrameStyleEx style) {
  borderOuter_ = style;
  Changed(true);
}

void TSizePanel::SetBorderInner(TFrameStyleEx style) {
  borderInner_ = style;
  Changed(true);
}

void TSizePanel::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  Changed(true);
}

void TSizePanel::SetBorderColor(ui::TColor color) {
  borderColor_ = color;
  Changed(false);
}

void TSizePanel::SetBorderShadow(ui::TColor color) {
  borderShadow_ = color;
  Changed(false);
}

void TSizePanel::SetVisualStyle(TVisualStyle style) {
  visualStyle_ = style;
  Changed(false);
}

void TSizePanel::SetHotSpotVisible(bool visible) {
  hotSpotVisible_ = visible;
  // A hidden hot spot can neither keep the panel collapsed nor be highlighted. Layout is redone
  // because EffectiveBarWidth depends on whether the hot spot is visible.
  if (!visible) {
    collapsed_ = false;
    hotHighlighted_ = false;
  }
  Changed(true);
}

void TSizePanel::SetHotSpotSizePercent(int percent) {
  hotSpotSizePercent_ = std::clamp(percent, 0, 100);
  Changed(false);
}

SkinRect TSizePanel::RoomLeftInParent() const {
  if (!Parent()) throw ui::Exception("No parent specified");
  std::vector<AlignedChild> children;
  // Every child of the parent counts, this panel included. ExtentRoom measures from the panel's
  // own edge, so its own width does not shrink its room.
  for (ui::TWinControl* child : Parent()->Controls())
    children.push_back({child->Align(), child->BoundsRect(), child->Visible()});
  return RoomInParent(Parent()->ClientRectForChildren(), children);
}

int TSizePanel::ExtentRoomInParent() const { return ExtentRoom(Edge(), BoundsRect(), RoomLeftInParent()); }

void TSizePanel::SetMarginMin(int margin) {
  // With a parent, the margin is fitted so that both margins and the bar fit in the room. Without
  // one, only negative values are cut to zero.
  marginMin_ = Parent() ? FitMargin(margin, marginMax_, ExtentRoomInParent(), BarWidth()) : std::max(0, margin);
}

void TSizePanel::SetMarginMax(int margin) {
  marginMax_ = Parent() ? FitMargin(margin, marginMin_, ExtentRoomInParent(), BarWidth()) : std::max(0, margin);
}

void TSizePanel::SetSide(TSide side) {
  side_ = side;
  Changed(true);
}

void TSizePanel::SetDockSite(bool dockSite) {
  dockSite_ = dockSite;
  Changed(false);
}

RECT TSizePanel::SizeBarRect() const {
  return ToRect(browser::SizeBarRect(Edge(), Width(), Height(), BarWidth(), dockSite_));
}

RECT TSizePanel::HotSpotRect() const {
  if (!hotSpotVisible_ || Edge() == BarEdge::None) return {};
  const SkinRect bar = browser::SizeBarRect(Edge(), Width(), Height(), BarWidth(), dockSite_);
  return ToRect(browser::HotSpotRect(bar, BarIsHorizontal(Edge()), hotSpotSizePercent_));
}

ui::LayoutRect TSizePanel::ClientRectForChildren() const {
  const SkinRect r =
      PanelClientRect(Edge(), Width(), Height(), BarWidth(), BorderInset(borderOuter_, borderInner_, borderWidth_));
  return {r.left, r.top, r.Width(), r.Height()};
}

void TSizePanel::BoundsChanged() {
  // FullRepaint repaints the whole panel on each move or resize, so the bar and the borders are
  // redrawn in their new places.
  if (FullRepaint) Invalidate();
  if (!loading_ && OnResize) OnResize(this);
}

void TSizePanel::Paint(HDC dc, int width, int height) {
  PanelLook look;
  look.edge = Edge();
  look.barWidth = BarWidth();
  look.dockSite = dockSite_;
  look.style = sizeBarStyle_;
  look.borderOuter = borderOuter_;
  look.borderInner = borderInner_;
  look.borderWidth = borderWidth_;
  look.hotSpotVisible = hotSpotVisible_;
  look.hotSpotPercent = hotSpotSizePercent_;
  look.hotSpotHighlighted = hotHighlighted_;
  look.collapsed = collapsed_;
  const PanelColors colors{PixelOf(Color()), PixelOf(borderColor_), PixelOf(borderShadow_), PixelOf(ui::clBtnHighlight),
                           PixelOf(ui::cl3DDkShadow)};
  // Frames, bar, grips and hot spot are drawn into an off-screen picture and copied in one step.
  // The caption is drawn afterwards with GDI, centred in the area left for the children.
  SkinPicture picture(width, height);
  DrawSizePanel(picture, look, colors);
  skin::SetPictureBits(dc, picture, width, height);
  const ui::LayoutRect client = ClientRectForChildren();
  DrawCaption(dc, {client.left, client.top, client.Right(), client.Bottom()}, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              Font().Color());
}

int TSizePanel::Extent() const { return BarIsHorizontal(Edge()) ? Height() : Width(); }

void TSizePanel::SetExtent(int extent) {
  // The side opposite the bar stays fixed. For a bar on the left edge, the left coordinate moves
  // instead: Left 100, Width 50 and extent 80 give Left 70.
  switch (Edge()) {
    case BarEdge::Left: SetBounds(Left() + Width() - extent, Top(), extent, Height()); break;
    case BarEdge::Bottom: SetBounds(Left(), Top(), Width(), extent); break;
    case BarEdge::Top: SetBounds(Left(), Top() + Height() - extent, Width(), extent); break;
    case BarEdge::Right: SetBounds(Left(), Top(), extent, Height()); break;
    case BarEdge::None: return;
  }
  // Changing the bounds alone does not move the siblings, so the parent lays out its children
  // again.
  if (Parent()) Parent()->Realign();
  Invalidate();
}

int TSizePanel::ClampPosition(int position) const {
  return ClampBarPosition(position, Edge(), BoundsRect(), RoomLeftInParent(), BarWidth(), marginMin_, marginMax_);
}

void TSizePanel::ToggleHotSpot() {
  // Collapsing remembers the current extent. Restoring clamps the remembered extent again, because
  // the parent's room may have shrunk in the meantime.
  if (!collapsed_) {
    remembered_ = Extent();
    SetExtent(CollapsedExtent(BarWidth(), marginMin_, HotSpotIgnoreMargins));
    collapsed_ = true;
  } else {
    collapsed_ = false;
    SetExtent(ClampPosition(remembered_));
  }
  Invalidate();
  // OnHotSpotClick fires after both collapsing and restoring; HotSpotClosed tells which one
  // happened.
  if (OnHotSpotClick) OnHotSpotClick(this);
}

int TSizePanel::ScreenAxis(LPARAM lparam) const {
  // The coordinates are cast to short so that negative positions, left of or above the window,
  // keep their sign. Screen coordinates are used because a live drag moves the panel, which would
  // shift client coordinates under the mouse.
  POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  ClientToScreen(handle_, &p);
  return BarIsHorizontal(Edge()) ? p.y : p.x;
}

void TSizePanel::DrawOutline(int position) {
  if (!handle_) return;
  RECT r = ToRect(OutlineRect(Edge(), Width(), Height(), BarWidth(), position));
  MapWindowPoints(handle_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  ui::ScopedGetDC screen(nullptr);
  ui::SelectScope brush(screen.Get(), patternBrush_.Get());
  PatBlt(screen.Get(), r.left, r.top, r.right - r.left, r.bottom - r.top, PATINVERT);
  // Each call inverts the same pixels, so the flag alternates between shown and erased and must be
  // true exactly while an outline is on the screen.
  outlineShown_ = !outlineShown_;
}

void TSizePanel::EndDrag(bool apply, POINT releasedAt) {
  if (!dragging_) return;
  // The flag is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that the release sends
  // finds no drag and does not end it a second time.
  dragging_ = false;
  // A release counts as a hot-spot click only if the press was on the hot spot, no move has
  // cleared hotPressed_, and the button is let go inside the hot spot.
  const bool hotClick = apply && hotPressed_ && hotSpotVisible_ && [&] {
    const RECT spot = HotSpotRect();
    return PtInRect(&spot, releasedAt) != FALSE;
  }();
  hotPressed_ = false;
  if (outlineShown_) DrawOutline(lastPosition_);
  if (GetCapture() == handle_) ReleaseCapture();
  if (apply) {
    // A live drag has already set each position, so applying it has nothing left to do. A
    // cancelled outline drag never changed the extent.
    if (!RealTimeDrag) SetExtent(lastPosition_);
  } else if (RealTimeDrag) {
    SetExtent(startExtent_);  // nothing of the drag stays
  }
  if (hotClick) ToggleHotSpot();
}

void TSizePanel::SetHotHighlighted(bool highlighted) {
  if (hotHighlighted_ == highlighted) return;
  hotHighlighted_ = highlighted;
  const RECT spot = HotSpotRect();
  if (handle_) InvalidateRect(handle_, &spot, FALSE);
}

LRESULT TSizePanel::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  POINT pt{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  switch (msg) {
    case WM_SETCURSOR: {
      // Only the client area gets the panel's cursors. Returning TRUE stops the default handler
      // from resetting the cursor, while anything else falls through to the base.
      if (LOWORD(lparam) != HTCLIENT) break;
      POINT p;
      GetCursorPos(&p);
      ScreenToClient(handle_, &p);
      const RECT bar = SizeBarRect(), spot = HotSpotRect();
      const bool horizontal = BarIsHorizontal(Edge());
      // The hot spot answers a click even on a locked bar.
      if (hotSpotVisible_ && PtInRect(&spot, p)) {
        // The cursor names are swapped on purpose: a horizontal bar moves up and down, so it gets
        // the vertical cursors.
        SetCursor(horizontal ? cursorVertHotSpot_ : cursorHorzHotSpot_);
        return TRUE;
      }
      if (!LockBar && PtInRect(&bar, p)) {
        SetCursor(horizontal ? cursorVert_ : cursorHorz_);
        return TRUE;
      }
      break;
    }
    case WM_LBUTTONDOWN: {
      const RECT bar = SizeBarRect(), spot = HotSpotRect();
      const bool onHotSpot = hotSpotVisible_ && PtInRect(&spot, pt);
      if (!PtInRect(&bar, pt) && !onHotSpot) break;
      // On a locked bar, a press outside the hot spot is swallowed without starting a drag.
      if (LockBar && !onHotSpot) return 0;
      // Focus is taken so that Escape reaches this window while the outline is drawn.
      if (!RealTimeDrag) SetFocus(handle_);
      SetCapture(handle_);
      dragging_ = true;
      hotPressed_ = onHotSpot;
      // The drag is measured relative to the extent and the mouse position at the press, so the
      // clamp applies to absolute extents and the panel does not creep.
      startExtent_ = Extent();
      startMouse_ = ScreenAxis(lparam);
      lastPosition_ = startExtent_;
      if (!RealTimeDrag) DrawOutline(lastPosition_);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (!dragging_) {
        if (hotSpotVisible_) {
          const RECT spot = HotSpotRect();
          const bool inside = PtInRect(&spot, pt) != FALSE;
          SetHotHighlighted(inside);
          if (inside && !trackingLeave_) {
            // TRACKMOUSEEVENT is set up only once per entry into the hot spot. The WM_MOUSELEAVE
            // it produces clears both the highlight and the flag.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
          }
        }
        break;
      }
      if (LockBar) return 0;  // a press on the hot spot of a locked bar can only be a click
      const BarEdge edge = Edge();
      // For bars on the left or top edge, moving the mouse toward the start grows the panel. With
      // Edge Left, a start extent of 200 and the mouse 30 pixels further left, the position is 200
      // + 30 = 230.
      const int sign = edge == BarEdge::Left || edge == BarEdge::Top ? -1 : 1;
      const int position = ClampPosition(startExtent_ + sign * (ScreenAxis(lparam) - startMouse_));
      if (position != lastPosition_) {
        // Any change of position turns the press into a drag rather than a click. Growing beyond
        // the start extent also leaves the collapsed state.
        if (position > startExtent_) collapsed_ = false;
        hotPressed_ = false;
        if (!RealTimeDrag) {
          // The old outline is erased by drawing it again, and then the new one is drawn.
          if (outlineShown_) DrawOutline(lastPosition_);
          DrawOutline(position);
        }
        lastPosition_ = position;
        if (RealTimeDrag) SetExtent(position);
      }
      return 0;
    }
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      SetHotHighlighted(false);
      return 0;
    case WM_LBUTTONUP:
      if (!dragging_) break;
      EndDrag(true, pt);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE && dragging_) {
        EndDrag(false, pt);
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      // The lparam is the window that is taking the capture. Losing the capture to any other
      // window cancels the drag.
      if (dragging_ && reinterpret_cast<HWND>(lparam) != handle_) EndDrag(false, pt);
      break;
  }
  return ui::TWinControl::WndProc(msg, wparam, lparam);
}

}  // namespace tavlox::browser
