// The program's start-up with windows of the test's own making: an error while the main window is
// shown ends the start like every other error before the message loop (the "Application Error"
// box, exit code 1, no window left on the screen), while an error of the show handler is shown
// with the standard error box and the program goes on.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <thread>

#include "app/Startup.h"
#include "app/Texts.h"
#include "app/U_atm.h"
#include "app/ops/DataConnection.h"
#include "app/ops/ShellRegistry.h"
#include "http/NetException.h"
#include "skin/SkinTypes.h"
#include "tests/wine/ops/WineTestUtil.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"

namespace tavlox::app {
namespace {

using tavlox::wine_test::DialogAnswerer;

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

// A main window that looks at OLE while it is shown, then closes itself: the OLE clipboard, and
// what one more OleInitialize says (S_FALSE: OLE is already initialised on this thread).
HRESULT g_clipboardWhileShown = E_UNEXPECTED;
HRESULT g_oleInitializeWhileShown = E_UNEXPECTED;
class TOleProbeForm : public ui::TForm {
 public:
  explicit TOleProbeForm(ui::TComponent* owner) : ui::TForm(owner, "TOleProbeForm") {
    SetClientSize(200, 100);
    OnShow = [this](ui::TObject*) {
      IDataObject* data = nullptr;
      g_clipboardWhileShown = OleGetClipboard(&data);
      if (data) data->Release();
      g_oleInitializeWhileShown = OleInitialize(nullptr);
      if (SUCCEEDED(g_oleInitializeWhileShown)) OleUninitialize();
      PostMessageA(Handle(), WM_CLOSE, 0, 0);
    };
  }
};

TUnshowableForm* g_unshowable = nullptr;
TFailingShowForm* g_failingShow = nullptr;
TOleProbeForm* g_oleProbe = nullptr;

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

// Runs the program with `createWindows` raising during the start: the start ends with exit code 1
// after one "Application Error" box, whose text comes back without its code address.
void ExpectStartEndedByErrorBox(void (*createWindows)(), std::string* text) {
  DialogAnswerer watcher(IDOK);
  const int code = RunProgram(createWindows);
  EXPECT_EQ(code, 1);
  const auto seen = watcher.Boxes();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Application Error");
  *text = WithoutAddress(seen[0].text);
}

TEST_F(Startup, ErrorWhileShowingTheMainWindowEndsTheStart) {
  std::string text;
  ASSERT_NO_FATAL_FAILURE(ExpectStartEndedByErrorBox([] { ui::Application->CreateForm(g_unshowable); }, &text));
  EXPECT_EQ(text,
            "Exception EOleSysError in module " + ProgramName() + " at <address>.\r\nThe window cannot be made.\r\n");
  EXPECT_EQ(ui::Application, nullptr) << "the application and its windows are gone";
  EXPECT_FALSE(WindowOfClassShown("TUnshowableForm"));
}

TEST_F(Startup, ErrorWhileCreatingTheWindowsEndsTheStartTheSameWay) {
  std::string text;
  ASSERT_NO_FATAL_FAILURE(ExpectStartEndedByErrorBox([] { throw ui::EOleSysError("No window", E_FAIL); }, &text));
  EXPECT_EQ(text, "Exception EOleSysError in module " + ProgramName() + " at <address>.\r\nNo window.\r\n");
}

// What the windows' creation raises in the next run of ErrorOfEveryKindIsNamedInTheBox.
std::function<void()> g_raise;

TEST_F(Startup, ErrorOfEveryKindIsNamedInTheBox) {
  static const struct {
    std::function<void()> raise;
    const char* kind;
  } tests[] = {
      {[] { throw ops::ERegistryException("Invalid data type for 'ver'"); }, "ERegistryException"},
      {[] { throw ops::EADOError(ops::kAdoMissingMessage); }, "EADOError"},
      {[] { throw atm::EOleError("Type information missing for class TMyExt"); }, "EOleError"},
      {[] { throw ui::EOleSysError("No window", E_FAIL); }, "EOleSysError"},
      {[] { throw skin::EDecompressionError(); }, "EDecompressionError"},
      {[] { throw skin::EInvalidGraphic(); }, "EInvalidGraphic"},
      {[] { throw skin::EReadError(); }, "EReadError"},
      {[] { throw skin::EConvertError::NotAnInteger("1,2"); }, "EConvertError"},
      {[] { throw ENetReadTimeout("Read timed out."); }, "ENetReadTimeout"},
      {[] { throw std::bad_alloc(); }, "EOutOfMemory"},
  };
  for (const auto& t : tests) {
    DialogAnswerer watcher(IDOK);
    g_raise = t.raise;
    EXPECT_EQ(RunProgram([] { g_raise(); }), 1) << t.kind;
    const auto seen = watcher.Boxes();
    ASSERT_EQ(seen.size(), 1u) << t.kind;
    EXPECT_EQ(seen[0].caption, "Application Error") << t.kind;
    EXPECT_EQ(seen[0].text.rfind(std::string("Exception ") + t.kind + " in module " + ProgramName() + " at ", 0), 0u)
        << seen[0].text;
  }
  g_raise = nullptr;
}

TEST_F(Startup, ErrorOfTheShowHandlerLeavesTheWindowShownAndTheProgramGoesOn) {
  DialogAnswerer watcher(IDOK);
  // Once the error box has been answered, the user closes the main window.
  std::atomic<bool> stop{false};
  std::thread closer([&] {
    while (!stop && watcher.Count() == 0) Sleep(20);
    Sleep(200);
    for (int i = 0; i < 250 && !stop; ++i, Sleep(20)) {
      HWND main = FindWindowA("TFailingShowForm", nullptr);
      if (main && IsWindowVisible(main) && !tavlox::wine_test::AnyDialogOpen()) {
        PostMessageA(main, WM_CLOSE, 0, 0);
        break;
      }
    }
  });
  const int code = RunProgram([] { ui::Application->CreateForm(g_failingShow); });
  stop = true;
  closer.join();
  EXPECT_EQ(code, 0);
  const auto seen = watcher.Boxes();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, texts::kApplicationTitle) << "the standard error box, not the start-up one";
  EXPECT_EQ(seen[0].text, "The pages cannot be opened.");
}

// OLE (the clipboard, drag and drop of the browser panes) works on the user-interface thread from
// the start, and is uninitialised again when the program ends.
TEST_F(Startup, OleIsInitialisedForTheUserInterfaceThreadWhileTheProgramRuns) {
  g_clipboardWhileShown = g_oleInitializeWhileShown = E_UNEXPECTED;
  EXPECT_EQ(RunProgram([] { ui::Application->CreateForm(g_oleProbe); }), 0);
  EXPECT_EQ(g_clipboardWhileShown, S_OK);
  EXPECT_EQ(g_oleInitializeWhileShown, S_FALSE) << "OLE is initialised on the thread while the program runs";
  // Ended as often as it was started: the next start on this thread is the first again.
  const HRESULT after = OleInitialize(nullptr);
  EXPECT_EQ(after, S_OK) << "OLE is uninitialised at the end";
  if (SUCCEEDED(after)) OleUninitialize();
}

}  // namespace
}  // namespace tavlox::app
