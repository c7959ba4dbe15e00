/*
 * Shows the frame's system menu as a native popup menu. Each item becomes an entry whose id is its
 * index plus one. TrackPopupMenu runs until a choice is made and returns that id, which maps back
 * to the item's command for the callback. Close ends a menu that is still tracking.
 */
#include <string>

#include "skin/frame/SystemMenuPresenter.h"

namespace tavlox::skin {

namespace {

class PlatformMenuPresenter final : public SystemMenuPresenter {
 public:
  void Open(HWND owner, const std::vector<SystemMenuItem>& items, const RECT& anchor,
            std::function<void(FrameCommand)> chosen) override {
    Close();
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    // Ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen.
    UINT id = 1;
    for (const SystemMenuItem& item : items) {
      if (item.name == "-") {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      } else {
        const std::string text = item.shortcut.empty() ? item.caption : item.caption + "\t" + item.shortcut;
        AppendMenuA(menu, MF_STRING, id, text.c_str());
      }
      // Separators use up an id as well, so id minus one stays the index into items; with items
      // Restore, "-", Close, the Close entry gets id 3 and maps to items[2].
      ++id;
    }
    open_ = true;
    // The owner must be the foreground window, or the menu would not close when the user
    // clicks elsewhere.
    SetForegroundWindow(owner);
    // With TPM_RETURNCMD the chosen id comes back as the result, and no WM_COMMAND is sent to the
    // owner.
    const UINT choice = static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD |
                                                                   TPM_LEFTBUTTON | TPM_RIGHTBUTTON,
                                                               anchor.left, anchor.bottom, 0, owner, nullptr));
    // open_ is true only while TrackPopupMenu runs, so Close calls EndMenu only for a menu on
    // screen.
    open_ = false;
    DestroyMenu(menu);
    PostMessageA(owner, WM_NULL, 0, 0);
    // A return of 0, an id outside the items or an empty callback runs no command.
    if (choice >= 1 && choice <= items.size() && chosen) chosen(items[choice - 1].command);
  }
  void Close() override {
    if (open_) EndMenu();
  }
  bool IsOpen() const override { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

std::unique_ptr<SystemMenuPresenter> CreatePlatformMenuPresenter() { return std::make_unique<PlatformMenuPresenter>(); }

}  // namespace tavlox::skin
