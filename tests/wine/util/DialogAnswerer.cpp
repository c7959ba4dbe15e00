/*
 * Watches the current process from a background thread for visible windows of the standard dialog
 * class, records each one's caption, message text, owner and buttons, and clicks the button that
 * the chooser picks, answering each dialog once. Boxes and Count read the record under the mutex.
 * AnyDialogOpen checks the same condition right away on the calling thread.
 */
#include "tests/wine/util/DialogAnswerer.h"

#include <algorithm>

namespace tavlox::wine_test {

namespace {

struct Search {
  DWORD process;
  std::vector<HWND> found;
};

// Keeps visible dialog-class windows of the given process and returns TRUE, so every top-level
// window is examined.
BOOL CALLBACK CollectDialogs(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  char cls[80] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (pid == search->process && std::string(cls) == "#32770" && IsWindowVisible(window)) search->found.push_back(window);
  return TRUE;
}

std::string TextOf(HWND window) {
  char buffer[2048] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

}  // namespace

// Gives every box the same button id.
DialogAnswerer::DialogAnswerer(int button) : DialogAnswerer([button](const SeenBox&) { return button; }) {}

DialogAnswerer::DialogAnswerer(std::function<int(const SeenBox&)> choose)
    : choose_(std::move(choose)), process_(GetCurrentProcessId()) {
  // The thread starts last, so choose_ and process_ are set before Run reads them.
  thread_ = std::thread([this] { Run(); });
}

DialogAnswerer::~DialogAnswerer() {
  // Run checks stop_ once per pass, so join waits at most one pass, including its sleeps.
  stop_ = true;
  thread_.join();
}

std::vector<SeenBox> DialogAnswerer::Boxes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

size_t DialogAnswerer::Count() {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_.size();
}

bool AnyDialogOpen() {
  Search search{GetCurrentProcessId(), {}};
  EnumWindows(CollectDialogs, reinterpret_cast<LPARAM>(&search));
  return !search.found.empty();
}

void DialogAnswerer::Run() {
  while (!stop_) {
    Search search{process_, {}};
    EnumWindows(CollectDialogs, reinterpret_cast<LPARAM>(&search));
    for (HWND dialog : search.found) {
      bool fresh;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // handled_ stops a box that is still visible after its posted click from being recorded
        // twice.
        fresh = std::find(handled_.begin(), handled_.end(), dialog) == handled_.end();
      }
      if (!fresh) continue;
      Sleep(50);  // as a user would: the box is up before it is answered
      SeenBox box;
      box.caption = TextOf(dialog);
      box.text = TextOf(GetDlgItem(dialog, 0xFFFF));  // the message text of a message box
      box.owner = GetWindow(dialog, GW_OWNER);
      for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
        if (GetDlgItem(dialog, id)) box.buttons.push_back(id);
      const int id = choose_(box);
      HWND button = GetDlgItem(dialog, id);
      // The dialog stays out of handled_, so the next pass examines it again.
      if (!button) continue;  // not a box with that button (yet): look again
      {
        std::lock_guard<std::mutex> lock(mutex_);
        handled_.push_back(dialog);
        boxes_.push_back(box);
      }
      // The click is posted rather than sent, so this thread does not wait for the dialog's
      // thread.
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    Sleep(20);
  }
}

}  // namespace tavlox::wine_test
