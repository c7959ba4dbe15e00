// One window of a skinned popup menu: a pop-up tool window, never activated, shown top-most
// without taking the activation, drawing one level of the menu (SkinMenuPopup) with the item
// texts in GDI on the portable picture. Its menu (TskSkinMenu) owns it and decides everything
// else; the window hands it the mouse releases and its timers.
#pragma once

#include <windows.h>

#include "skin/SkinMenuModel.h"
#include "ui/Controls.h"
#include "ui/GdiOwners.h"

namespace tavlox::skin {

class TskSkinMenu;

class TskSkinPopupWindow : public ui::TWinControl {
 public:
  // The window class; CS_DROPSHADOW is added on Windows XP (5.1) and later.
  static constexpr const char* kClassName = "TskSkinPopupWindow";
  static UINT ClassStyle();

  // Creates the window, hidden, at `position` (screen) with the popup's size and region. `owner`
  // is the form's window; `pollsMouse` starts the 50 ms polling timer.
  TskSkinPopupWindow(TskSkinMenu& menu, const SkinMenuPopup& popup, HWND owner, SkinPoint position, bool pollsMouse);
  ~TskSkinPopupWindow() override;

  const SkinMenuPopup& Popup() const { return popup_; }
  // Shows it top-most without activating it (the form keeps its active frame).
  void Show();
  // Draws it again now.
  void Repaint();

 protected:
  void FillCreateParams(CreateParams& params) override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  // The popup's picture with the item texts drawn on it in GDI.
  void Paint(HDC dc, int width, int height) override;

 private:
  void UpdateRegion();
  void UpdateScrollTimer();

  TskSkinMenu& menu_;
  const SkinMenuPopup& popup_;
  HWND owner_;
  ui::GdiObject<HFONT> font_;
  bool scrollTimer_ = false;
};

// The platform's font for a menu font, and its system colours for the menu.
ui::GdiObject<HFONT> CreateMenuFont(const MenuFont& font);
MenuColors SystemMenuColors();

}  // namespace tavlox::skin
