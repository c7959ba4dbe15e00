// Parts the tests of the main pane's filters share: a child window that records its keys, real
// keystrokes with Control and the extended-key flag, and the program's dialog-watch setting.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

#include "browser/DialogWatch.h"
#include "ui/Controls.h"

namespace tavlox::wine_test {

// A child window of the program that records the keys it gets.
class KeyTarget : public ui::TWinControl {
 public:
  using TWinControl::TWinControl;
  std::vector<WPARAM> keyDowns;
  bool Got(WPARAM vk) const { return std::find(keyDowns.begin(), keyDowns.end(), vk) != keyDowns.end(); }

 protected:
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (msg == WM_KEYDOWN) keyDowns.push_back(wparam);
    return TWinControl::WndProc(msg, wparam, lparam);
  }
};

// A real keystroke, with Control held and the extended-key flag as asked.
inline void TypeKey(WORD vk, bool control = false, bool extended = false) {
  INPUT in[4]{};
  UINT n = 0;
  auto add = [&](WORD key, DWORD flags) {
    in[n].type = INPUT_KEYBOARD;
    in[n].ki.wVk = key;
    in[n].ki.dwFlags = flags;
    ++n;
  };
  if (control) add(VK_CONTROL, 0);
  add(vk, extended ? KEYEVENTF_EXTENDEDKEY : 0);
  add(vk, KEYEVENTF_KEYUP | (extended ? KEYEVENTF_EXTENDEDKEY : 0));
  if (control) add(VK_CONTROL, KEYEVENTF_KEYUP);
  SendInput(n, in, sizeof(INPUT));
}

// The program's setting of the watch: every dialog is closed, nothing else is changed.
inline browser::DialogWatchOptions CloseAll() {
  browser::DialogWatchOptions options;
  options.disableAll = true;
  return options;
}

}  // namespace tavlox::wine_test
