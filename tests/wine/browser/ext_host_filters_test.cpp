// The main pane's hooks through the main pane itself (a test double for the browser control):
// what is in place after construction, after load completion and after the pane is gone; real
// dialogs over its main window, real keys, and the pane window's moves.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "browser/ExtWebBrowser.h"
#include "browser/KeyboardFilter.h"
#include "browser/PlatformCheck.h"
#include "tests/wine/browser/FakeControl.h"
#include "tests/wine/browser/FakeHost.h"
#include "tests/wine/browser/FilterTestParts.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/ProgramMessageBox.h"

namespace tavlox::browser {
namespace {

using tavlox::wine_test::DialogAnswerer;
using tavlox::wine_test::FakeDescriptor;
using tavlox::wine_test::FakeLog;
using tavlox::wine_test::KeyTarget;
using tavlox::wine_test::PumpAppUntil;
using tavlox::wine_test::TypeKey;

using tavlox::wine_test::FakeExtBrowser;

class ExtHostFilters : public tavlox::wine_test::FakeHostTest<> {
 protected:
  // A main pane as the main window's form builds it: the form's values, then load completion.
  FakeExtBrowser* NewLoadedPane() {
    auto* pane = new FakeExtBrowser(form_, form_);
    pane->SetBounds(10, 10, 200, 100);
    pane->MessagesBoxes.DisableAll = true;
    pane->MessagesBoxes.ReplaceCaption = false;
    pane->MessagesBoxes.ReplaceIcon = false;
    form_->HandleNeeded();
    pane->Loaded();
    return pane;
  }
  void ShowActive() {
    form_->Show();
    SetForegroundWindow(form_->WindowHandle());
    EXPECT_TRUE(PumpAppUntil(
        *app_, [&] { return GetActiveWindow() == form_->WindowHandle(); }, 5000));
  }
};

TEST_F(ExtHostFilters, HooksAtConstructionLoadAndDestruction) {
  auto* pane = new FakeExtBrowser(form_, form_);
  // Construction: keyboard filter, service window, platform check; nothing on the main window.
  EXPECT_TRUE(TKeyboardFilter::InstalledInProcess());
  EXPECT_EQ(app_->MessageHooks().Count(), 1u);
  HWND utility = pane->Hooks().Dde()->UtilityWindow();
  EXPECT_TRUE(IsWindow(utility));
  EXPECT_EQ(pane->BlockScriptMoves(), !IsXpSp2OrLater());
  EXPECT_TRUE(form_->MessageHooks().Empty());
  EXPECT_FALSE(pane->Hooks().Filtering());
  // A second main pane installs no second filter, and its end leaves the first one's.
  delete new FakeExtBrowser(form_, form_);
  EXPECT_EQ(app_->MessageHooks().Count(), 1u);
  EXPECT_TRUE(TKeyboardFilter::InstalledInProcess());

  // Load completion: the control window filter and the dialog watch on the owner.
  form_->HandleNeeded();
  pane->Loaded();
  EXPECT_TRUE(pane->Hooks().Filtering());
  EXPECT_EQ(form_->MessageHooks().Count(), 1u);

  delete pane;
  EXPECT_FALSE(IsWindow(utility));
  EXPECT_TRUE(form_->MessageHooks().Empty());
  EXPECT_TRUE(app_->MessageHooks().Empty());
  EXPECT_FALSE(TKeyboardFilter::InstalledInProcess());
}

TEST_F(ExtHostFilters, DialogsOverTheMainWindowAndTheProgramsOwnBoxes) {
  auto* pane = NewLoadedPane();
  std::vector<HWND> shown;
  pane->OnShowDialog = [&](ui::TObject* sender, HWND dialog) {
    EXPECT_EQ(sender, pane);
    shown.push_back(dialog);
  };
  DialogAnswerer answerer(IDOK);
  ShowActive();
  EXPECT_EQ(MessageBoxA(form_->WindowHandle(), "alert", "Page", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(shown.size(), 1u);
  ShowActive();
  EXPECT_EQ(ui::ProgramMessageBox(form_->WindowHandle(), "own", "Tip", MB_OKCANCEL), IDOK);
  EXPECT_EQ(answerer.Count(), 1u);
  EXPECT_EQ(shown.size(), 1u) << "the program's own boxes are not the watch's business";
  // Switched off by the option: the dialog stays, and is still reported.
  pane->MessagesBoxes.DisableAll = false;
  ShowActive();
  EXPECT_EQ(MessageBoxA(form_->WindowHandle(), "alert", "Page", MB_OKCANCEL), IDOK);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ExtHostFilters, RealKeysOfChildWindowsGoToTheMainPanesBrowserFirst) {
  auto* pane = NewLoadedPane();
  auto* target = new KeyTarget(form_, form_);
  target->SetBounds(220, 10, 100, 40);
  ShowActive();
  for (HRESULT answer : {S_FALSE, S_OK}) {
    SetFocus(target->Handle());
    PumpAppUntil(
        *app_, [&] { return GetFocus() == target->WindowHandle(); }, 3000);
    FakeLog().accelerators.clear();
    FakeLog().accelerator_result = answer;
    target->keyDowns.clear();
    TypeKey(VK_TAB);
    TypeKey('B');
    ASSERT_TRUE(PumpAppUntil(
        *app_, [&] { return target->Got('B'); }, 3000))
        << answer;
    EXPECT_EQ(target->Got(VK_TAB), answer != S_OK) << answer;
    ASSERT_FALSE(FakeLog().accelerators.empty());
    EXPECT_EQ(FakeLog().accelerators[0].wParam, static_cast<WPARAM>(VK_TAB));
    for (const MSG& m : FakeLog().accelerators) EXPECT_NE(m.wParam, static_cast<WPARAM>('B'));
  }
  (void)pane;
}

TEST_F(ExtHostFilters, ThePaneWindowsMovesAndClosing) {
  auto* pane = NewLoadedPane();
  form_->Show();
  HWND window = pane->WindowHandle();
  ASSERT_NE(window, nullptr);
  std::vector<std::string> events;
  pane->OnMove = [&](ui::TObject*, long x, long y) {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  pane->OnResize = [&](ui::TObject*, long w, long h) {
    events.push_back("size " + std::to_string(w) + "," + std::to_string(h));
  };
  pane->SetBlockScriptMoves(true);
  FakeLog().every_message.clear();
  SetWindowPos(window, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(window, nullptr, 0, 0, 50, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(events, (std::vector<std::string>{"move 30,40", "size 50,60"}));
  // The pane's own layout still moves it.
  pane->SetBounds(20, 20, 150, 90);
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, form_->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.right - r.left, 150);
  // The size handling ends by setting the flag from the platform check again.
  EXPECT_EQ(pane->BlockScriptMoves(), !IsXpSp2OrLater());
  const auto& log = FakeLog().every_message;
  EXPECT_EQ(std::count(log.begin(), log.end(), WM_WINDOWPOSCHANGING), 0);

  bool allow = false;
  pane->OnCloseQuery = [&](ui::TObject*, bool& canClose) {
    EXPECT_TRUE(canClose);
    canClose = allow;
  };
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), WM_CLOSE), 0);
}

TEST_F(ExtHostFilters, LoadedPaneKeepsItsBrowserWhenItsParentIsRecreatedAndTakesFocusAsActiveControl) {
  auto* panel = new ui::TWinControl(form_, form_);
  panel->SetBounds(5, 5, 300, 200);
  auto* pane = new FakeExtBrowser(form_, panel);
  pane->SetBounds(10, 20, 200, 100);
  form_->Show();
  HWND window = pane->WindowHandle();
  ASSERT_NE(window, nullptr);
  // Before load completion a re-created parent closes the control and activates it again.
  panel->RecreateWnd();
  EXPECT_EQ(FakeLog().closes, 1);
  pane->Loaded();
  FakeLog().closes = 0;
  window = pane->WindowHandle();
  panel->RecreateWnd();
  EXPECT_EQ(FakeLog().closes, 0) << "the page survives";
  EXPECT_EQ(pane->WindowHandle(), window);
  EXPECT_EQ(GetParent(window), panel->WindowHandle());

  // Focus makes the pane its form's active control, and the browser's window is not told.
  form_->SetActiveControl(nullptr);
  FakeLog().every_message.clear();
  SendMessageA(window, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(form_->ActiveControl(), pane);
  const auto& log = FakeLog().every_message;
  EXPECT_EQ(std::count(log.begin(), log.end(), WM_SETFOCUS), 0);
}

}  // namespace
}  // namespace tavlox::browser
