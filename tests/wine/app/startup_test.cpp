// The program's start-up with windows of the test's own making: an error while the main window is
// shown ends the start like every other error before the message loop (the "Application Error"
// box, exit code 1, no window left on the screen), while an error of the show handler is shown
// with the standard error box and the program goes on.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "app/Startup.h"
#include "app/Texts.h"
#include "tests/wine/ops/WineTestUtil.h"
#include "tests/wine/ui/DialogWatcher.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"

namespace tavlox::app {
namespace {

using tavlox::testing::DialogWatcher;

// A main window whose own window cannot be made: it fails the first time it is shown.
class TUnshowableForm : public ui::TForm {
 public:
  explicit TUnshowableForm(ui::TComponent* owner) : ui::TForm(owner, "TUnshowableForm") { SetClientSize(200, 100); }

 protected:
  void CreateWnd() override { throw ui::EOleSysError("The window cannot be made", E_OUTOFMEMORY); }
};

// A main window whose show handler fails.
class TFailingShowForm : public ui::TForm {
 public:
  explicit TFailingShowForm(ui::TComponent* owner) : ui::TForm(owner, "TFailingShowForm") {
    SetClientSize(200, 100);
    OnShow = [](ui::TObject*) { throw ui::EOleSysError("The pages cannot be opened", E_FAIL); };
  }
};

TUnshowableForm* g_unshowable = nullptr;
TFailingShowForm* g_failingShow = nullptr;

std::string ProgramName() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string p = path;
  return p.substr(p.find_last_of("\\/") + 1);
}

// The start-up error box's text without its code address, which differs from build to build.
std::string WithoutAddress(const std::string& text) {
  const size_t at = text.find(" at ");
  const size_t end = text.find(".\r\n", at == std::string::npos ? 0 : at);
  if (at == std::string::npos || end == std::string::npos) return text;
  return text.substr(0, at + 4) + "<address>" + text.substr(end);
}

bool WindowOfClassShown(const char* windowClass) {
  for (HWND h = FindWindowExA(nullptr, nullptr, windowClass, nullptr); h;
       h = FindWindowExA(nullptr, h, windowClass, nullptr))
    if (IsWindowVisible(h)) return true;
  return false;
}

class Startup : public ::testing::Test {
 protected:
  // The start registers the type library for this test program; nothing of that stays.
  void TearDown() override { wine_test::UnregisterOwnLibrary(); }
};

TEST_F(Startup, ErrorWhileShowingTheMainWindowEndsTheStart) {
  DialogWatcher watcher(IDOK);
  const int code = RunProgram([] { ui::Application->CreateForm(g_unshowable); });
  EXPECT_EQ(code, 1);
  const auto seen = watcher.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Application Error");
  EXPECT_EQ(WithoutAddress(seen[0].text),
            "Exception EOleSysError in module " + ProgramName() + " at <address>.\r\nThe window cannot be made.\r\n");
  EXPECT_EQ(ui::Application, nullptr) << "the application and its windows are gone";
  EXPECT_FALSE(WindowOfClassShown("TUnshowableForm"));
}

TEST_F(Startup, ErrorWhileCreatingTheWindowsEndsTheStartTheSameWay) {
  DialogWatcher watcher(IDOK);
  const int code = RunProgram([] { throw ui::EOleSysError("No window", E_FAIL); });
  EXPECT_EQ(code, 1);
  const auto seen = watcher.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Application Error");
  EXPECT_EQ(WithoutAddress(seen[0].text),
            "Exception EOleSysError in module " + ProgramName() + " at <address>.\r\nNo window.\r\n");
}

TEST_F(Startup, ErrorOfTheShowHandlerLeavesTheWindowShownAndTheProgramGoesOn) {
  DialogWatcher watcher(IDOK);
  // Once the error box has been answered, the user closes the main window.
  std::atomic<bool> stop{false};
  std::thread closer([&] {
    while (!stop && watcher.Count() == 0) Sleep(20);
    Sleep(200);
    for (int i = 0; i < 250 && !stop; ++i, Sleep(20)) {
      HWND main = FindWindowA("TFailingShowForm", nullptr);
      if (main && IsWindowVisible(main) && !tavlox::testing::AnyDialogOpen()) {
        PostMessageA(main, WM_CLOSE, 0, 0);
        break;
      }
    }
  });
  const int code = RunProgram([] { ui::Application->CreateForm(g_failingShow); });
  stop = true;
  closer.join();
  EXPECT_EQ(code, 0);
  const auto seen = watcher.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, texts::kApplicationTitle) << "the standard error box, not the start-up one";
  EXPECT_EQ(seen[0].text, "The pages cannot be opened.");
}

}  // namespace
}  // namespace tavlox::app
