// The main pane's watch over the main window: a standard dialog box (class "#32770") that takes
// activation away from the main window is closed, re-iconed or re-captioned at once, and reported.
// The program's own message boxes (ui/ProgramMessageBox.h) are left to the user.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/Forms.h"

namespace tavlox::browser {

// What the watch does to a dialog; read anew for every dialog.
struct DialogWatchOptions {
  bool disableAll = false;         // close it (WM_CLOSE, sent)
  bool replaceIcon = false;        // give it the application's icon
  bool replaceCaption = false;     // give it the host's caption
  std::string newCaption;          // empty: "Web Browser"
  bool closeScriptErrors = false;  // with replaceCaption: close a dialog whose title names an error
};

class TDialogWatch {
 public:
  TDialogWatch(std::function<DialogWatchOptions()> options, std::function<void(HWND dialog)> onShowDialog);
  TDialogWatch(const TDialogWatch&) = delete;  // the installed handler refers to this object
  TDialogWatch& operator=(const TDialogWatch&) = delete;

  // Puts the watch in front of `owner`'s message handling when the owner has its window;
  // false when it has none (nothing is installed then).
  bool Install(ui::TForm* owner);
  // Puts back what was there before; nothing when not installed.
  void Remove() { hook_.Reset(); }
  bool Installed() const { return hook_.Installed(); }

 private:
  void Watch(UINT msg, WPARAM wparam, LPARAM lparam);

  std::function<DialogWatchOptions()> options_;
  std::function<void(HWND)> onShowDialog_;
  ui::TForm::MessageChain::Hook hook_;
};

}  // namespace tavlox::browser
