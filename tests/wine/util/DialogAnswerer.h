// Answers the message boxes of this process the way a user would: a watcher thread finds each
// standard dialog box (class "#32770"), records its caption, text and buttons, and presses the
// chosen button.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavlox::wine_test {

struct SeenBox {
  std::string caption;  // ANSI code page
  std::string text;
  std::vector<int> buttons;  // control identifiers present: IDOK, IDYES, IDNO, ...
  HWND owner = nullptr;
};

class DialogAnswerer {
 public:
  // Presses `button` (IDYES, IDNO, IDOK) in every box that appears.
  explicit DialogAnswerer(int button = IDOK);
  // Presses the button that `choose` names for each box (by its caption and text).
  explicit DialogAnswerer(std::function<int(const SeenBox&)> choose);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;
  // The boxes answered so far, in order.
  std::vector<SeenBox> Boxes();
  size_t Count();

 private:
  void Run();
  std::function<int(const SeenBox&)> choose_;
  DWORD process_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<SeenBox> boxes_;
  std::vector<HWND> handled_;
  std::thread thread_;
};

// True while a standard dialog box of this process is on the screen.
bool AnyDialogOpen();

// Processes this thread's messages until `done` returns true or `ms` pass; true when done.
template <class F>
bool PumpUntil(F done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

}  // namespace tavlox::wine_test
