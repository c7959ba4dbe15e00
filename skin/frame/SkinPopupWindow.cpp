/*
 * Shows one level of a skinned popup menu in a top-most pop-up window that is never activated, and
 * passes its mouse releases and timer ticks to the owning TskSkinMenu. The constructor creates the
 * window hidden, clips it to the popup's rectangles and starts its timers; Show then reveals it.
 * Painting copies the popup's rendered picture, then draws each item's caption and shortcut in
 * GDI, clipped to that item.
 */
#include "skin/frame/SkinPopupWindow.h"

#include <versionhelpers.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "skin/SkinRaster.h"
#include "skin/frame/PictureBits.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/WindowRegion.h"
#include "ui/Exceptions.h"
#include "ui/FontHandle.h"

namespace tavlox::skin {

namespace {

constexpr UINT_PTR kPollTimer = 1, kScrollTimer = 2;
constexpr UINT kPollInterval = 50, kScrollInterval = 20;

RECT ToRect(const SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

ui::GdiObject<HFONT> CreateMenuFont(const MenuFont& font) {
  return ui::CreateStyledFont(font.name, font.height, font.style);  // DefMenuItemFont's character set is the default
}

MenuColors SystemMenuColors() {
  MenuColors c;
  // Each slot's index is used as the GetSysColor index, so slot i holds the colour of system
  // colour i.
  for (size_t i = 0; i < c.system.size(); ++i) c.system[i] = PixelFromColorRef(GetSysColor(static_cast<int>(i)));
  return c;
}

UINT TskSkinPopupWindow::ClassStyle() {
  // Saving the pixels under it lets the menu vanish without repainting what it covered.
  return CS_SAVEBITS | (IsWindowsXPOrGreater() ? CS_DROPSHADOW : 0);
}

TskSkinPopupWindow::TskSkinPopupWindow(TskSkinMenu& menu, const SkinMenuPopup& popup, HWND owner, SkinPoint position,
                                       bool pollsMouse)
    : ui::TWinControl(nullptr, nullptr),
      menu_(menu),
      popup_(popup),
      owner_(owner),
      font_(CreateMenuFont(popup.Look().ItemFont())) {
  SetVisibleFlag(false);
  SetBounds(position.x, position.y, popup_.Size().x, popup_.Size().y);
  // The handle must exist before the region and timers below, which all act on handle_.
  HandleNeeded();
  UpdateRegion();
  if (pollsMouse) SetTimer(handle_, kPollTimer, kPollInterval, nullptr);
  UpdateScrollTimer();
}

TskSkinPopupWindow::~TskSkinPopupWindow() = default;

void TskSkinPopupWindow::FillCreateParams(CreateParams& params) {
  ui::TWinControl::FillCreateParams(params);
  params.className = ui::RegisterFrameworkClass(kClassName, ClassStyle());
  params.style = WS_POPUP;
  params.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  params.parent = owner_;  // a pop-up's owner
}

void TskSkinPopupWindow::UpdateRegion() {
  // An empty rectangle list or a failed region leaves the window's current region as it is instead
  // of clearing it.
  if (ui::GdiObject<HRGN> region = RegionOfRects(popup_.RegionRects()))
    SetWindowRegion(handle_, std::move(region), false);
}

void TskSkinPopupWindow::UpdateScrollTimer() {
  const bool want = popup_.Scrolling();
  // scrollTimer_ mirrors whether the scroll timer runs, so repeated calls neither restart it nor
  // kill one that was never set.
  if (want == scrollTimer_) return;
  if (want) SetTimer(handle_, kScrollTimer, kScrollInterval, nullptr);
  else KillTimer(handle_, kScrollTimer);
  scrollTimer_ = want;
}

void TskSkinPopupWindow::Show() {
  SetVisibleFlag(true);
  SetWindowPos(handle_, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
}

void TskSkinPopupWindow::Repaint() {
  InvalidateRect(handle_, nullptr, FALSE);
  UpdateWindow(handle_);
}

void TskSkinPopupWindow::Paint(HDC dc, int width, int height) {
  const MenuColors colors = SystemMenuColors();
  const SkinPicture picture = popup_.Render(colors);
  SetPictureBits(dc, picture, width, height);

  ui::SelectScope font(dc, font_.Get());
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < popup_.Count(); ++i) {
    const MenuItem& item = *popup_.Items()[i];
    if (item.IsSeparator()) continue;
    const MenuItemText t = popup_.TextOf(i, colors);
    // Items whose text clip is empty are skipped before any DC state is saved.
    if (t.clip.IsEmpty()) continue;
    // SaveDC and RestoreDC(-1) bracket each item so its clip rectangle and text colour do not
    // carry over to the next item.
    SaveDC(dc);
    IntersectClipRect(dc, t.clip.left, t.clip.top, t.clip.right, t.clip.bottom);
    SetTextColor(dc, ColorRefFromPixel(t.color));
    RECT caption = ToRect(t.captionRect);
    DrawTextA(dc, item.caption.c_str(), static_cast<int>(item.caption.size()), &caption,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Only the caption turns '&' into an access-key underline; the shortcut is drawn with
    // DT_NOPREFIX, so its ampersands show as typed.
    if (!item.shortcut.empty()) {
      RECT shortcut = ToRect(t.shortcutRect);
      DrawTextA(dc, item.shortcut.c_str(), static_cast<int>(item.shortcut.size()), &shortcut,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    RestoreDC(dc, -1);
  }
}

// Calls into the menu may close it and destroy this window: each one is the last thing done.
LRESULT TskSkinPopupWindow::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_MOUSEACTIVATE:
      // Clicks never activate the menu window, so the owner keeps its active frame.
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return 0;  // no capture: a release elsewhere chooses nothing here
    case WM_LBUTTONUP: {
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // The menu is given screen coordinates, so the client-relative point is converted first.
      ClientToScreen(handle_, &p);
      menu_.LeftButtonUp(p);
      return 0;
    }
    case WM_TIMER:
      if (wparam == kPollTimer) menu_.PollMouse();
      else if (wparam == kScrollTimer) menu_.ScrollTick();
      return 0;
    default:
      return ui::TWinControl::WndProc(msg, wparam, lparam);
  }
}

}  // namespace tavlox::skin
