#include "ui/ProgramMessageBox.h"

#include <cstring>
#include <mutex>
#include <set>

namespace tavlox::ui {
namespace {

// How the box is recognised: MessageBoxA creates its dialog window (class "#32770") before it
// shows it, and showing it is what takes activation from the owner. A CBT hook on this thread,
// set for the length of the call, sees that creation and records the window in a process-wide
// set before any activation happens; the window leaves the set when the call returns. Only the
// first dialog created during the call is the box: dialogs that pages open while the box runs its
// own message loop are created later and stay unmarked. Nested calls (an error shown while a box
// is open) share the hook of the outermost call and each record their own box.
struct OpenCall {
  HWND box = nullptr;
  OpenCall* outer = nullptr;
};

thread_local OpenCall* innermost = nullptr;
thread_local HHOOK threadHook = nullptr;

std::mutex& MarkedMutex() {
  static std::mutex m;
  return m;
}
std::set<HWND>& Marked() {
  static std::set<HWND> s;
  return s;
}

LRESULT CALLBACK RecordCreatedBox(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND && innermost && !innermost->box) {
    HWND window = reinterpret_cast<HWND>(wparam);
    if (IsStandardDialog(window)) {
      innermost->box = window;
      std::lock_guard lock(MarkedMutex());
      Marked().insert(window);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

int ProgramMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  OpenCall call;
  call.outer = innermost;
  const bool outermost = threadHook == nullptr;
  if (outermost) threadHook = SetWindowsHookExA(WH_CBT, RecordCreatedBox, nullptr, GetCurrentThreadId());
  innermost = &call;
  const int answer = MessageBoxA(owner, text, caption, type);
  innermost = call.outer;
  if (outermost && threadHook) {
    UnhookWindowsHookEx(threadHook);
    threadHook = nullptr;
  }
  if (call.box) {
    std::lock_guard lock(MarkedMutex());
    Marked().erase(call.box);
  }
  return answer;
}

bool IsStandardDialog(HWND window) {
  char name[80] = "";  // longer class names are cut, and then differ
  return window && GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32770") == 0;
}

bool IsProgramMessageBox(HWND window) {
  if (!window) return false;
  std::lock_guard lock(MarkedMutex());
  return Marked().count(window) != 0;
}

}  // namespace tavlox::ui
