/*
 * Watches the owner's messages: when the owner loses activation to a standard dialog that is not
 * one of the program's own boxes, options read anew for that dialog decide whether it is closed,
 * re-iconed or re-captioned, and it is then reported. Install must run once the owner has its
 * window.
 */
#include "browser/DialogWatch.h"

#include <string>
#include <vector>

#include "browser/FilterRules.h"
#include "ui/ProgramMessageBox.h"

namespace tavlox::browser {

TDialogWatch::TDialogWatch(std::function<DialogWatchOptions()> options, std::function<void(HWND dialog)> onShowDialog)
    : options_(std::move(options)), onShowDialog_(std::move(onShowDialog)) {}

bool TDialogWatch::Install(ui::TForm* owner) {
  // Resetting first means a second Install replaces the earlier hook.
  hook_.Reset();
  if (!owner || !owner->HandleAllocated()) return false;
  hook_ = owner->MessageHooks().Install(
      [this](const ui::TForm::MessageChain::Next& next, UINT msg, WPARAM wparam, LPARAM lparam) {
        // Only observes; every message goes on down the chain.
        Watch(msg, wparam, lparam);
        return next(msg, wparam, lparam);
      });
  return true;
}

void TDialogWatch::Watch(UINT msg, WPARAM wparam, LPARAM lparam) {
  // For WA_INACTIVE, lparam is the window taking activation.
  if (msg != WM_ACTIVATE || LOWORD(wparam) != WA_INACTIVE) return;
  HWND dialog = reinterpret_cast<HWND>(lparam);
  if (!ui::IsStandardDialog(dialog)) return;
  // The program's own boxes wait for their answer; only the others are the pages' and engine's.
  if (ui::IsProgramMessageBox(dialog)) return;
  const DialogWatchOptions options = options_ ? options_() : DialogWatchOptions{};
  if (options.disableAll) SendMessageA(dialog, WM_CLOSE, 0, 0);
  // The WM_CLOSE sent above may already have destroyed it.
  if (options.replaceIcon && IsWindow(dialog)) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
  if (options.replaceCaption && IsWindow(dialog)) {
    const int length = GetWindowTextLengthA(dialog);
    // A length of zero or less still gives a one-byte empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    GetWindowTextA(dialog, text.data(), static_cast<int>(text.size()));
    const DialogTitle title = ReplaceDialogCaption(text.data(), options.newCaption, options.closeScriptErrors);
    // Posted, so the new caption is set before the close runs.
    if (title.closeAsError) PostMessageA(dialog, WM_CLOSE, 0, 0);
    SetWindowTextA(dialog, title.title.c_str());
  }
  if (onShowDialog_) onShowDialog_(dialog);
}

}  // namespace tavlox::browser
