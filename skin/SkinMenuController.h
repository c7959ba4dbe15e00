// The popup menu's behaviour without the platform: the open popups (the menu and its open
// submenus, innermost last) and what keys, the polled cursor, button presses and the timers do
// to them. The platform layer keeps one window per level, feeds it the input and follows the
// outcome: repaint, close everything, or close everything and run the chosen item.
#pragma once

#include <memory>
#include <vector>

#include "skin/SkinMenuModel.h"

namespace tavlox::skin {

// The platform's virtual-key codes the menu reacts to; letters and digits are their upper-case
// characters.
enum MenuKey : int {
  kMenuKeyReturn = 0x0D,
  kMenuKeyEscape = 0x1B,
  kMenuKeyLeft = 0x25,
  kMenuKeyUp = 0x26,
  kMenuKeyRight = 0x27,
  kMenuKeyDown = 0x28,
};

struct MenuLevel {
  std::unique_ptr<SkinMenuPopup> popup;
  const MenuItem* item = nullptr;  // whose children it shows
  SkinPoint position;              // of its window, on the screen
  SkinRect ScreenRect() const;
};

struct MenuOutcome {
  enum class Kind { None, Changed, Closed, Chosen };
  Kind kind = Kind::None;
  const MenuItem* chosen = nullptr;  // Chosen: the item whose command runs
  bool startHoverWait = false;       // (re)start the submenu wait
  static MenuOutcome Changed() { return {Kind::Changed}; }
};

class SkinMenuController {
 public:
  // The 500 ms wait before a hovered item opens its submenu.
  static constexpr unsigned kHoverWaitMs = 500;

  // Opens the popup of `root`'s children at `anchor` (screen), closing what was open. Nothing
  // opens (false) when the item has no visible children. `root`, the skin data behind `look`
  // and `measure` must outlive the open menu.
  bool Open(const MenuItem& root, const SkinRect& anchor, const MenuLook& look, const MeasureText& measure,
            const SkinRect& workArea);
  bool Open(MenuItem&& root, const SkinRect&, const MenuLook&, const MeasureText&, const SkinRect&) = delete;
  void Close();
  bool IsOpen() const { return !levels_.empty(); }
  const std::vector<MenuLevel>& Levels() const { return levels_; }
  SkinMenuPopup& Popup(int level) { return *levels_.at(level).popup; }
  // The innermost level whose window holds a screen point, or -1.
  int LevelAt(SkinPoint screen) const;

  // A key for the innermost popup.
  MenuOutcome KeyDown(int key);
  // The cursor as polled: when it moved and lies over a popup, the item under it is selected.
  MenuOutcome MouseAt(SkinPoint screen);
  // A mouse button went down: outside every popup it closes the menu.
  MenuOutcome ButtonDown(SkinPoint screen);
  // The left button went up: over a selectable item it chooses it.
  MenuOutcome LeftButtonUp(SkinPoint screen);
  // The submenu wait ran out: the hovered item opens its submenu when it is still selected.
  MenuOutcome HoverWaitElapsed();
  // The scroll timer: a popup whose scroll marker is under the cursor scrolls one item.
  MenuOutcome ScrollTick();
  // One morph step of every popup; true while any fade runs.
  bool MorphStep();

 private:
  MenuOutcome Choose(int level, int index);
  bool OpenSubmenu(int level);
  void CloseLevelsAfter(int level);
  MenuOutcome CloseAll();

  std::vector<MenuLevel> levels_;
  MenuLook look_;
  MeasureText measure_;
  SkinRect workArea_;
  SkinPoint cursor_{INT32_MIN, INT32_MIN};
  int hoverLevel_ = -1, hoverIndex_ = -1;
};

}  // namespace tavlox::skin
