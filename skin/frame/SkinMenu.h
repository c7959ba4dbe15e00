// The skinned popup menu presenter of a frame (one per frame, bound to its form): opens the
// children of a menu item as top-most popup windows drawn from the skin, lets the user choose
// with the mouse or the keyboard and runs the chosen item. While it is open its handler stands in
// front of the application's message hook (keys go to the menu, never to the pages); closing puts
// back the handler that was there.
//
// Messages: closing sends kMsgSkinMenuClosed (1228) to the control that opened the menu and to
// the form; after a chosen item's command kMsgSkinMenuChosen (1229) goes to the opening control.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinMenuController.h"
#include "skin/SkinMenuModel.h"
#include "ui/Forms.h"
#include "ui/MessageHookChain.h"
#include "ui/Timer.h"

namespace tavlox::skin {

class TskSkinPopupWindow;

inline constexpr UINT kMsgSkinMenuClosed = 1228;
inline constexpr UINT kMsgSkinMenuChosen = 1229;

class TskSkinMenu : public ui::TComponent {
 public:
  // `form` is the form the menu belongs to (its monitor's work area, its window as the popups'
  // owner and the receiver of 1228).
  TskSkinMenu(ui::TComponent* owner, ui::TForm* form);
  ~TskSkinMenu() override;

  // The frame's DefMenuItemHeight, DefMenuItemFont, UseSkinFontInMenu, MaxMenuItemsInWindow.
  MenuSettings Settings;
  // Fired once when the menu closes, chosen or cancelled; cleared after firing.
  ui::TNotifyEvent OnClose;

  // Opens the children of `item` at `anchor` (screen; a zero-size rectangle is a point) drawn
  // from `skinData` (may be null: the default look). Closes a menu still open first; opens
  // nothing (false) when the item has no visible children. `opener` is the control that opened
  // it, or null.
  bool Popup(const MenuItem& item, const RECT& anchor, const TskSkinData* skinData, HWND opener = nullptr);
  // Destroys every popup window, stops the wait, sends 1228 to the opener, fires OnClose, puts
  // the message hook back and sends 1228 to the form. Nothing when closed.
  void CloseAll();
  bool Visible() const { return visible_; }

  // What the windows and the message hook hand over.
  void KeyDown(int key);
  void LeftButtonUp(POINT screen);
  void PollMouse();
  void ScrollTick();
  // The open windows, innermost last (for tests).
  const std::vector<std::unique_ptr<TskSkinPopupWindow>>& Windows() const { return windows_; }
  const SkinMenuController& Controller() const { return controller_; }

 private:
  void Apply(const MenuOutcome& outcome);
  void Choose(const MenuItem* item);
  void SyncWindows();
  void MessageHook(MSG& msg, bool& handled);
  bool IsPopupWindow(HWND hwnd) const;
  unsigned ButtonsDown() const;

  ui::TForm* form_;
  SkinMenuController controller_;
  MenuItem root_;
  HWND opener_ = nullptr;
  bool visible_ = false;
  std::vector<std::unique_ptr<TskSkinPopupWindow>> windows_;
  ui::TTimer* waitTimer_;
  ui::MessageHookChain<MSG>::Hook hook_;
  unsigned buttons_ = 0;  // mouse buttons down at the last poll
  HWND foreground_ = nullptr;  // the active window when the menu opened
};

}  // namespace tavlox::skin
