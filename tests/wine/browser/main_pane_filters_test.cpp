// The main pane's message filters on the real platform: the dialog watch with real dialogs and
// message boxes, the keyboard filter with real keyboard input, and the control window filter with
// the platform's own window moves. A test double stands in for the browser control.
#include <gtest/gtest.h>

#include <windows.h>
#include <winsock2.h>

#include <dde.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ops/PlayerInstaller.h"
#include "app/ops/ShellTexts.h"
#include "browser/ControlWindowFilter.h"
#include "browser/DialogWatch.h"
#include "browser/KeyboardFilter.h"
#include "browser/MainPaneHooks.h"
#include "browser/PlatformCheck.h"
#include "browser/WebBrowser.h"
#include "http/NetHTTP.h"
#include "tests/wine/browser/FakeControl.h"
#include "tests/wine/browser/FakeHost.h"
#include "tests/wine/browser/FilterTestParts.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/ProgramMessageBox.h"

namespace tavlox::browser {
namespace {

using tavlox::wine_test::CloseAll;
using tavlox::wine_test::DialogAnswerer;
using tavlox::wine_test::FakeDescriptor;
using tavlox::wine_test::FakeLog;
using tavlox::wine_test::KeyTarget;
using tavlox::wine_test::PumpAppUntil;
using tavlox::wine_test::SeenBox;
using tavlox::wine_test::TypeKey;

// A pane hosting the test double, with the control window filter in front of its window.
class FilteredPane : public TWebBrowser {
 public:
  FilteredPane(ui::TComponent* owner, ui::TWinControl* parent, bool platformCheck)
      : TWebBrowser(owner, parent, FakeDescriptor()), filter(platformCheck) {}
  TControlWindowFilter filter;
  bool filtering = false;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (!filtering || !WindowHandle()) return TWebBrowser::WndProc(msg, wparam, lparam);
    return filter.Message(WindowHandle(), msg, wparam, lparam,
                          [this](UINT m, WPARAM w, LPARAM l) { return TWebBrowser::WndProc(m, w, l); });
  }
};

using tavlox::wine_test::HostForm;

class MainPaneFilters : public tavlox::wine_test::FakeHostTest<> {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    pane_ = new FilteredPane(form_, form_, false);
    pane_->SetBounds(10, 10, 200, 100);
  }
  // Shows the main window and waits until it is the active window.
  void ShowActive() {
    form_->Show();
    SetForegroundWindow(form_->WindowHandle());
    EXPECT_TRUE(PumpAppUntil(
        *app_, [&] { return GetActiveWindow() == form_->WindowHandle(); }, 5000));
  }
  FilteredPane* pane_ = nullptr;
};

// A dialog from an in-memory template with an OK button, as the engine's own dialogs are.
struct DialogTemplate {
  DLGTEMPLATE dialog;
  WORD menu, windowClass, title;
  DLGITEMTEMPLATE item alignas(DWORD);
  WORD itemClass[2], itemTitle, itemData;
};

INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wparam));
    return TRUE;
  }
  return FALSE;
}

INT_PTR ShowTemplateDialog(HWND owner) {
  DialogTemplate t{};
  t.dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  t.dialog.cdit = 1;
  t.dialog.cx = 120;
  t.dialog.cy = 60;
  t.item.style = WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON;
  t.item.x = 40;
  t.item.y = 30;
  t.item.cx = 40;
  t.item.cy = 14;
  t.item.id = IDOK;
  t.itemClass[0] = 0xFFFF;
  t.itemClass[1] = 0x0080;  // button
  return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &t.dialog, owner, TestDialogProc, 0);
}

TEST_F(MainPaneFilters, DialogWatchClosesForeignDialogsThatTakeActivationFromTheMainWindow) {
  ShowActive();
  TDialogWatch watch(CloseAll, nullptr);
  ASSERT_TRUE(watch.Install(form_));
  // Whatever stays open is answered: Yes/No boxes with No, the others with OK. A box closed by the
  // watch answers Cancel.
  DialogAnswerer answerer([](const SeenBox& box) {
    for (int id : box.buttons)
      if (id == IDNO) return IDNO;
    return IDOK;
  });
  HWND main = form_->WindowHandle();
  const struct {
    const char* name;
    std::function<INT_PTR()> open;
    INT_PTR expected;
  } rows[] = {
      {"page confirm box", [&] { return INT_PTR(MessageBoxA(main, "confirm?", "Page", MB_OKCANCEL)); }, IDCANCEL},
      {"engine dialog", [&] { return ShowTemplateDialog(main); }, IDCANCEL},
      {"box owned by no window", [&] { return INT_PTR(MessageBoxA(nullptr, "x", "Page", MB_OKCANCEL)); }, IDCANCEL},
      {"the program's own box stays", [&] { return INT_PTR(ui::ProgramMessageBox(main, "own", "Tip", MB_OKCANCEL)); },
       IDOK},
      {"the program's own prompt stays",
       [&] { return INT_PTR(ui::ProgramMessageBox(main, "go on?", "Tip", MB_YESNO | MB_ICONQUESTION)); }, IDNO},
  };
  for (const auto& row : rows) {
    ShowActive();
    EXPECT_EQ(row.open(), row.expected) << row.name;
  }
  // A foreign Yes/No box is told to close as well; whether it does is the platform's matter
  // (Windows keeps a box without Cancel open, Wine closes it): either it waited for its answer
  // or it closed as a Cancel.
  ShowActive();
  const INT_PTR yesNo = MessageBoxA(main, "go on?", "Page", MB_YESNO);
  EXPECT_TRUE(yesNo == IDNO || yesNo == IDCANCEL) << yesNo;

  // The standard error box of the application is the program's own, too.
  ShowActive();
  const size_t before = answerer.Count();
  app_->ShowException(ui::Exception("Failure in a handler"));
  EXPECT_EQ(answerer.Count(), before + 1) << "the error box waited for its answer";

  // A dialog that becomes active while the main window is not active is not touched.
  form_->Hide();
  SetForegroundWindow(app_->Handle());
  PumpAppUntil(
      *app_, [&] { return GetActiveWindow() != main; }, 3000);
  EXPECT_EQ(MessageBoxA(nullptr, "later", "Page", MB_OKCANCEL), IDOK);

  // Removed: the main window's dialogs stay.
  watch.Remove();
  ShowActive();
  EXPECT_EQ(MessageBoxA(main, "after", "Page", MB_OKCANCEL), IDOK);
}

TEST_F(MainPaneFilters, DialogWatchLeavesTheDownloadFailureMessageToTheUser) {
  ShowActive();
  TDialogWatch watch(CloseAll, nullptr);
  ASSERT_TRUE(watch.Install(form_));
  DialogAnswerer answerer(IDOK);
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  ::TNetHTTP http;
  // Nothing listens on port 1: the download fails at once.
  EXPECT_FALSE(ops::RunInstallerStep(form_->WindowHandle(), http, {}, temp, "http://127.0.0.1:1/QvodSetup3_blue.exe",
                                     "C:\\tavlox-no-such-folder\\none.htm"));
  ASSERT_GE(answerer.Count(), 1u);
  EXPECT_EQ(answerer.Boxes()[0].text, ops::kDownloadFailed);
}

TEST_F(MainPaneFilters, DialogWatchOtherClassesAndTheOtherOptions) {
  ShowActive();
  std::vector<HWND> reported;
  DialogWatchOptions options;
  options.replaceCaption = true;
  options.closeScriptErrors = true;
  TDialogWatch watch([&] { return options; }, [&](HWND dialog) { reported.push_back(dialog); });
  ASSERT_TRUE(watch.Install(form_));
  // Another class taking activation (a form of the program) is left alone.
  HostForm* other = nullptr;
  app_->CreateForm(other);
  other->Show();
  EXPECT_TRUE(PumpAppUntil(
      *app_, [&] { return GetActiveWindow() == other->WindowHandle(); }, 5000));
  EXPECT_TRUE(IsWindowVisible(other->WindowHandle()));
  EXPECT_TRUE(reported.empty());
  other->Hide();

  // The caption is replaced; a title naming an error closes the dialog.
  std::string seenTitle;
  DialogAnswerer answerer([&](const SeenBox& box) {
    seenTitle = box.caption;
    return IDOK;
  });
  ShowActive();
  EXPECT_EQ(MessageBoxA(form_->WindowHandle(), "x", "Microsoft Internet Explorer", MB_OKCANCEL), IDOK);
  EXPECT_EQ(seenTitle, "Web Browser");
  EXPECT_EQ(reported.size(), 1u);
  ShowActive();
  EXPECT_EQ(MessageBoxA(form_->WindowHandle(), "x", "Internet Explorer Script Error", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(MainPaneFilters, DialogWatchNeedsTheOwnersWindow) {
  TDialogWatch watch(CloseAll, nullptr);
  EXPECT_FALSE(watch.Install(form_));  // the form has no window yet
  EXPECT_FALSE(watch.Installed());
  form_->HandleNeeded();
  EXPECT_TRUE(watch.Install(form_));
  EXPECT_EQ(form_->MessageHooks().Count(), 1u);
  watch.Remove();
  EXPECT_TRUE(form_->MessageHooks().Empty());
}

bool Offered(WPARAM vk) {
  for (const MSG& m : FakeLog().accelerators)
    if (m.message == WM_KEYDOWN && m.wParam == vk) return true;
  return false;
}

TEST_F(MainPaneFilters, KeyboardFilterOffersBrowserKeysOfChildWindowsToTheBrowserFirst) {
  auto* target = new KeyTarget(form_, form_);
  target->SetBounds(220, 10, 100, 40);
  ShowActive();
  pane_->EnsureControl();
  auto filter = TKeyboardFilter::InstallFirst(pane_);
  ASSERT_TRUE(filter);
  EXPECT_TRUE(TKeyboardFilter::InstalledInProcess());
  EXPECT_FALSE(TKeyboardFilter::InstallFirst(pane_)) << "a second host installs nothing";
  EXPECT_EQ(app_->MessageHooks().Count(), 1u);

  const struct {
    const char* name;
    WORD vk;
    bool control, extended;
    HRESULT answer;  // the browser's TranslateAccelerator
    bool offered, delivered;
  } rows[] = {
      {"Tab", VK_TAB, false, false, S_FALSE, true, true},
      {"Enter", VK_RETURN, false, false, S_FALSE, true, true},
      {"Tab used by the browser", VK_TAB, false, false, S_OK, true, false},
      {"Ctrl+A", 'A', true, false, S_FALSE, true, true},
      {"Ctrl+N used by the browser", 'N', true, false, S_OK, true, false},
      {"extended Left", VK_LEFT, false, true, S_FALSE, true, true},
      {"extended Right", VK_RIGHT, false, true, S_OK, true, false},
      {"extended Backspace", VK_BACK, false, true, S_FALSE, true, true},
      {"plain letter", 'A', false, false, S_OK, false, true},
      {"Backspace", VK_BACK, false, false, S_OK, false, true},
      {"Left of the number pad", VK_LEFT, false, false, S_OK, false, true},
  };
  for (const auto& row : rows) {
    SetFocus(target->Handle());
    PumpAppUntil(
        *app_, [&] { return GetFocus() == target->WindowHandle(); }, 3000);
    FakeLog().accelerators.clear();
    FakeLog().accelerator_result = row.answer;
    target->keyDowns.clear();
    TypeKey(row.vk, row.control, row.extended);
    // Done when the key's release has gone through (the filter or the loop).
    PumpAppUntil(
        *app_,
        [&] {
          return ((GetAsyncKeyState(row.vk) & 0x8000) == 0 && !row.delivered) ||
                 std::find(target->keyDowns.begin(), target->keyDowns.end(), row.vk) != target->keyDowns.end();
        },
        3000);
    app_->ProcessMessages();
    EXPECT_EQ(Offered(row.vk), row.offered) << row.name;
    const bool delivered =
        std::find(target->keyDowns.begin(), target->keyDowns.end(), row.vk) != target->keyDowns.end();
    EXPECT_EQ(delivered, row.delivered) << row.name;
  }

  // A top-level window's keys are left to the loop.
  SetFocus(form_->WindowHandle());
  PumpAppUntil(
      *app_, [&] { return GetFocus() == form_->WindowHandle(); }, 3000);
  FakeLog().accelerators.clear();
  TypeKey(VK_TAB);
  wine_test::PumpApp(*app_, 300);
  EXPECT_FALSE(Offered(VK_TAB));

  // A browser that cannot be asked: the key goes through the loop as usual.
  FakeLog().answer_application = false;
  SetFocus(target->Handle());
  PumpAppUntil(
      *app_, [&] { return GetFocus() == target->WindowHandle(); }, 3000);
  target->keyDowns.clear();
  TypeKey(VK_TAB);
  EXPECT_TRUE(PumpAppUntil(
      *app_, [&] { return !target->keyDowns.empty(); }, 3000));
  FakeLog().answer_application = true;

  filter.reset();
  EXPECT_FALSE(TKeyboardFilter::InstalledInProcess());
  EXPECT_TRUE(app_->MessageHooks().Empty());
  filter = TKeyboardFilter::InstallFirst(pane_);
  EXPECT_TRUE(filter) << "once the first is gone, the next host installs its own";
}

TEST_F(MainPaneFilters, ControlWindowFilter) {
  ShowActive();
  pane_->filtering = true;
  HWND window = pane_->WindowHandle();
  ASSERT_NE(window, nullptr);
  std::vector<std::string> events;
  bool allowClose = true;
  int focus = 0;
  pane_->filter.OnMove = [&](int x, int y) { events.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
  pane_->filter.OnResize = [&](int w, int h) {
    events.push_back("size " + std::to_string(w) + "," + std::to_string(h));
  };
  pane_->filter.OnCloseQuery = [&](bool& canClose) { canClose = allowClose; };
  pane_->filter.OnFocus = [&] { ++focus; };
  auto reached = [](UINT msg) {
    const auto& log = FakeLog().every_message;
    return std::find(log.begin(), log.end(), msg) != log.end();
  };
  auto bounds = [&] {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, form_->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };

  // Moves of the browser window: a move alone or a resize alone is cancelled while moves are
  // blocked; a move with a resize goes through; the browser never sees the message.
  const struct {
    const char* name;
    bool block;
    int x, y, w, h;
    UINT flags;
    RECT expected;
    std::vector<std::string> events;
  } rows[] = {
      {"move alone, blocked", true, 30, 40, 0, 0, SWP_NOSIZE, {10, 10, 210, 110}, {"move 30,40"}},
      {"resize alone, blocked", true, 0, 0, 50, 60, SWP_NOMOVE, {10, 10, 210, 110}, {"size 50,60"}},
      {"move and resize", true, 20, 30, 50, 60, 0, {20, 30, 70, 90}, {}},
      {"move alone", false, 15, 25, 0, 0, SWP_NOSIZE, {15, 25, 215, 125}, {}},
      {"resize alone", false, 0, 0, 80, 90, SWP_NOMOVE, {10, 10, 90, 100}, {}},
  };
  for (const auto& row : rows) {
    SetWindowPos(window, nullptr, 10, 10, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);  // through the pane's layout
    pane_->filter.BlockScriptMoves = row.block;
    events.clear();
    FakeLog().every_message.clear();
    SetWindowPos(window, nullptr, row.x, row.y, row.w, row.h, row.flags | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT r = bounds();
    EXPECT_EQ(r.left, row.expected.left) << row.name;
    EXPECT_EQ(r.top, row.expected.top) << row.name;
    EXPECT_EQ(r.right, row.expected.right) << row.name;
    EXPECT_EQ(r.bottom, row.expected.bottom) << row.name;
    EXPECT_EQ(events, row.events) << row.name;
    EXPECT_FALSE(reached(WM_WINDOWPOSCHANGING)) << row.name;
  }

  // The size handling runs with moves allowed, and blocks them again afterwards.
  pane_->filter.BlockScriptMoves = true;
  FakeLog().every_message.clear();
  SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 50));
  EXPECT_TRUE(reached(WM_SIZE));
  EXPECT_TRUE(pane_->filter.BlockScriptMoves) << "without the platform check";
  FilteredPane checked(form_, form_, true);
  EXPECT_FALSE(checked.filter.BlockScriptMoves);

  // Focus makes the pane the active control and stays with the filter.
  FakeLog().every_message.clear();
  SendMessageA(window, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(focus, 1);
  EXPECT_FALSE(reached(WM_SETFOCUS));

  // The form library's dialog key goes to the browser only while it has the focus.
  FakeLog().every_message.clear();
  SetFocus(form_->WindowHandle());
  SendMessageA(window, CM_DIALOGKEY, VK_TAB, 0);
  EXPECT_FALSE(reached(CM_DIALOGKEY));
  SetFocus(window);
  SendMessageA(window, CM_DIALOGKEY, VK_TAB, 0);
  EXPECT_TRUE(reached(CM_DIALOGKEY));

  // A DDE conversation's end is answered at once, from the pane's window.
  HWND client = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  FakeLog().every_message.clear();
  SendMessageA(window, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client), 0);
  EXPECT_FALSE(reached(WM_DDE_TERMINATE));
  MSG msg{};
  EXPECT_TRUE(PumpAppUntil(
      *app_, [&] { return PeekMessageA(&msg, client, WM_DDE_TERMINATE, WM_DDE_TERMINATE, PM_REMOVE); }, 3000));
  EXPECT_EQ(msg.wParam, reinterpret_cast<WPARAM>(window));
  EXPECT_EQ(msg.lParam, 0);
  DestroyWindow(client);

  // Closing asks first (last: the browser's window goes when it closes).
  for (bool allow : {false, true}) {
    allowClose = allow;
    FakeLog().every_message.clear();
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(reached(WM_CLOSE), allow);
  }
}

TEST_F(MainPaneFilters, HooksGoInAndOutAtTheirMoments) {
  pane_->EnsureControl();
  TMainPaneHooks::Pane description;
  description.browser = pane_;
  description.watchOptions = CloseAll;
  auto first = std::make_unique<TMainPaneHooks>(description);
  // Construction: keyboard filter, service window, platform check; nothing on the main window.
  EXPECT_TRUE(first->OwnsKeyboardFilter());
  EXPECT_EQ(app_->MessageHooks().Count(), 1u);
  HWND utility = first->Dde()->UtilityWindow();
  EXPECT_TRUE(IsWindow(utility));
  EXPECT_FALSE(IsWindowVisible(utility));
  EXPECT_EQ(first->PlatformCheck(), IsXpSp2OrLater());
  EXPECT_EQ(first->BlockScriptMoves(), !IsXpSp2OrLater());
  EXPECT_FALSE(first->Filtering());
  EXPECT_TRUE(form_->MessageHooks().Empty());
  // A second main pane installs no second keyboard filter.
  auto second = std::make_unique<TMainPaneHooks>(description);
  EXPECT_FALSE(second->OwnsKeyboardFilter());
  EXPECT_EQ(app_->MessageHooks().Count(), 1u);
  second.reset();
  EXPECT_TRUE(TKeyboardFilter::InstalledInProcess()) << "the second pane's end leaves the first one's filter";

  // Load completion: the control window filter and the dialog watch.
  form_->HandleNeeded();
  first->Loaded(form_);
  EXPECT_TRUE(first->Filtering());
  EXPECT_TRUE(first->WatchInstalled());
  EXPECT_EQ(form_->MessageHooks().Count(), 1u);

  // Destruction: the service's window first, the watch and the filter later.
  first->FreeUtilityWindow();
  EXPECT_FALSE(IsWindow(utility));
  EXPECT_EQ(form_->MessageHooks().Count(), 1u);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 4);
  first->PaneMessage(pane_->Handle(), WM_DDE_EXECUTE, 0, reinterpret_cast<LPARAM>(block),
                     [](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });  // no service: ignored
  GlobalFree(block);
  first.reset();
  EXPECT_TRUE(form_->MessageHooks().Empty());
  EXPECT_TRUE(app_->MessageHooks().Empty());
  EXPECT_FALSE(TKeyboardFilter::InstalledInProcess());
}

TEST_F(MainPaneFilters, PlatformCheckAnswersForThisSystem) {
  // Wine reports a Windows version far beyond XP SP2.
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info));
  const bool expected =
      info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1 && info.wServicePackMajor >= 2);
  EXPECT_EQ(IsXpSp2OrLater(), expected);
}

}  // namespace
}  // namespace tavlox::browser
