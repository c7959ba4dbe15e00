// The form framework on the real platform: the standard error box and the loop going on, forms
// laid out by alignment, timers, closing the main form ending the loop, windows re-created with
// their children, fonts and colours passed on to the controls that follow their parent, the
// progress bar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/wine/util/DialogAnswerer.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "ui/Timer.h"

namespace tavlox::ui {
namespace {

using tavlox::wine_test::DialogAnswerer;
using tavlox::wine_test::PumpUntil;

const char kTitle[] = "\xe8\xdd\xe1\xb0\xb5\xe7\xd3\xb0\xd4\xba";  // the application title in GBK

class TestForm : public TForm {
 public:
  explicit TestForm(TComponent* owner) : TForm(owner, "TTestForm") { SetClientSize(300, 200); }
};

TEST(StandardErrorBox, TimerErrorIsShownAndTheLoopGoesOn) {
  TApplication app;
  app.SetTitle(kTitle);
  DialogAnswerer watcher;
  TTimer timer(&app);
  int ticks = 0;
  timer.SetInterval(30);
  timer.SetOnTimer([&](TObject*) {
    // The timer goes on ticking inside the box's own loop: wait until the box is answered.
    if (tavlox::wine_test::AnyDialogOpen()) return;
    ++ticks;
    if (ticks == 1) throw Exception("disk full");
    if (ticks == 2) throw Exception("ends with a stop.");
    if (ticks == 3) throw Exception("\xb4\xed\xce\xf3");  // GBK text: a full stop is added
    timer.SetEnabled(false);
    app.Terminate();
  });
  app.Run();
  EXPECT_EQ(ticks, 4);
  auto seen = watcher.Boxes();
  ASSERT_EQ(seen.size(), 3u);
  for (auto& s : seen) EXPECT_EQ(s.caption, kTitle);
  EXPECT_EQ(seen[0].text, "disk full.");
  EXPECT_EQ(seen[1].text, "ends with a stop.");
  EXPECT_EQ(seen[2].text, "\xb4\xed\xce\xf3.");
}

TEST(StandardErrorBox, HandlerErrorInsideAWindowMessage) {
  TApplication app;
  app.SetTitle("T");
  DialogAnswerer watcher;
  auto* form = new TestForm(&app);
  auto* panel = new TPanel(form, form);
  panel->OnClick = [](TObject*) { throw Exception("click failed"); };
  form->Show();
  HWND h = panel->Handle();
  PostMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ASSERT_TRUE(PumpUntil([&] { return watcher.Count() == 1; }, 5000));
  EXPECT_EQ(watcher.Boxes()[0].text, "click failed.");
  EXPECT_TRUE(IsWindow(h));  // the program goes on
}

TEST(StartupErrorBox, TextAndCaption) {
  DialogAnswerer watcher;
  const void* address = reinterpret_cast<const void*>(0x401234);
  char expectedAddress[32];
  std::snprintf(expectedAddress, sizeof expectedAddress, "%p", address);
  ShowStartupError(EOleSysError("Library not registered", 0x8002801D), address);
  ShowStartupError(Exception("ends."), address);
  auto seen = watcher.Boxes();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].caption, "Application Error");
  // The box's text control shows the text without its final line break.
  std::string head = std::string("Exception EOleSysError in module ui_framework_test.exe at ") + expectedAddress + ".";
  EXPECT_EQ(seen[0].text.substr(0, head.size()), head);
  EXPECT_NE(seen[0].text.find("Library not registered."), std::string::npos);
  EXPECT_NE(seen[1].text.find("\r\nends."), std::string::npos) << seen[1].text;
  EXPECT_EQ(seen[1].text.find("ends.."), std::string::npos) << seen[1].text;  // no second full stop
}

TEST(Forms, ClosingTheMainFormEndsTheLoopAndOthersHide) {
  TApplication app;
  TestForm* main = nullptr;
  TestForm* dialog = nullptr;
  app.CreateForm(main);
  app.CreateForm(dialog);
  EXPECT_EQ(app.MainForm(), main);
  int closes = 0;
  main->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  main->Show();
  dialog->Show();
  PostMessageA(dialog->Handle(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog->Handle()); }, 3000));
  EXPECT_FALSE(app.Terminated());
  PostMessageA(main->Handle(), WM_CLOSE, 0, 0);
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(closes, 1);
}

TEST(Forms, ErrorInCloseHandlerKeepsTheWindowOpen) {
  TApplication app;
  DialogAnswerer watcher;
  TestForm* main = nullptr;
  app.CreateForm(main);
  main->OnClose = [](TObject*, TCloseAction&) { throw Exception("not now"); };
  main->Show();
  PostMessageA(main->Handle(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return watcher.Count() == 1; }, 5000));
  EXPECT_TRUE(IsWindowVisible(main->Handle()));
  EXPECT_FALSE(app.Terminated());
}

TEST(Forms, ClientSizeFontAndAlignedChildrenOnRealWindows) {
  TApplication app;
  TestForm* form = nullptr;
  app.CreateForm(form);
  form->SetClientSize(400, 300);
  auto* bottom = new TPanel(form, form);
  bottom->SetBounds(0, 0, 10, 25);
  bottom->SetAlign(TAlign::alBottom);
  auto* left = new TPanel(form, form);
  left->SetBounds(0, 0, 100, 10);
  left->SetAlign(TAlign::alLeft);
  auto* rest = new TPanel(form, form);
  rest->SetAlign(TAlign::alClient);
  auto* inner = new TPanel(form, rest);
  inner->SetAlign(TAlign::alClient);
  form->Show();
  RECT client;
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  auto bounds = [](TWinControl* c) {
    RECT r;
    GetWindowRect(c->Handle(), &r);
    MapWindowPoints(nullptr, GetParent(c->Handle()), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  auto expect = [&](TWinControl* c, RECT want) {
    RECT r = bounds(c);
    EXPECT_TRUE(EqualRect(&r, &want)) << c->Name << ": " << r.left << "," << r.top << "," << r.right << ","
                                      << r.bottom;
  };
  expect(bottom, {0, 275, 400, 300});
  expect(left, {0, 0, 100, 275});
  expect(rest, {100, 0, 400, 275});
  expect(inner, {1, 1, 299, 274});  // inside the raised bevel
  // The user resizes the window: docked children follow.
  RECT w;
  GetWindowRect(form->Handle(), &w);
  SetWindowPos(form->Handle(), nullptr, 0, 0, (w.right - w.left) + 100, (w.bottom - w.top) + 50,
               SWP_NOMOVE | SWP_NOZORDER);
  expect(bottom, {0, 325, 500, 350});
  expect(rest, {100, 0, 500, 325});
}

TEST(Controls, RecreatedWindowsComeBackWithTheirChildren) {
  TApplication app;
  TestForm* form = nullptr;
  app.CreateForm(form);
  auto* outer = new TPanel(form, form);
  outer->SetBounds(10, 10, 200, 150);
  auto* inner = new TPanel(form, outer);
  inner->SetBounds(5, 6, 50, 40);
  auto* hidden = new TPanel(form, outer);
  hidden->SetVisible(false);
  form->Show();
  inner->SetEnabled(false);
  const HWND oldOuter = outer->WindowHandle(), oldInner = inner->WindowHandle();
  outer->RecreateWnd();
  ASSERT_NE(outer->WindowHandle(), nullptr);
  EXPECT_FALSE(IsWindow(oldOuter));
  EXPECT_FALSE(IsWindow(oldInner));
  ASSERT_NE(inner->WindowHandle(), nullptr);
  EXPECT_EQ(GetParent(inner->WindowHandle()), outer->WindowHandle());
  EXPECT_FALSE(IsWindowEnabled(inner->WindowHandle()));  // the new window keeps the state
  EXPECT_FALSE(IsWindowVisible(hidden->WindowHandle()));
  RECT r;
  GetWindowRect(inner->WindowHandle(), &r);
  MapWindowPoints(nullptr, outer->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
  const RECT want{5, 6, 55, 46};
  EXPECT_TRUE(EqualRect(&r, &want));
  // A control without a window stays without one.
  auto* loose = new TPanel(form, nullptr);
  loose->RecreateWnd();
  EXPECT_EQ(loose->WindowHandle(), nullptr);
}

TEST(Controls, FontAndColourReachTheControlsThatFollowTheirParent) {
  TApplication app;
  TestForm* form = nullptr;
  app.CreateForm(form);
  auto* parent = new TPanel(form, form);
  struct Case {
    bool parentFont, parentColor;
  };
  std::vector<TPanel*> children;
  const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    auto* child = new TPanel(form, nullptr);
    child->ParentFont = c.parentFont;
    child->ParentColor = c.parentColor;
    child->SetParent(parent);
    children.push_back(child);
  }
  auto* grandchild = new TPanel(form, children[3]);
  grandchild->ParentFont = grandchild->ParentColor = true;
  parent->SetFont(TFont("Arial", -16, clBlue));
  parent->SetColor(0x123456);
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i]->Font().Name() == "Arial", cases[i].parentFont) << i;
    EXPECT_EQ(children[i]->Color() == 0x123456u, cases[i].parentColor) << i;
  }
  EXPECT_EQ(grandchild->Font().Name(), "Arial");  // passed on down the chain
  EXPECT_EQ(grandchild->Color(), 0x123456u);
}

TEST(Controls, ProgressBarRangeAndPosition) {
  TApplication app;
  TestForm* form = nullptr;
  app.CreateForm(form);
  auto* bar = new TProgressBar(form, form);
  bar->SetRange(0, 100);
  bar->SetPosition(40);
  form->Show();
  EXPECT_EQ(SendMessageA(bar->Handle(), 0x0408 /* PBM_GETPOS */, 0, 0), 40);
  bar->SetPosition(250);  // clamped to the range
  EXPECT_EQ(bar->Position(), 100);
}

// The application window carries the taskbar button: visible, with no size and the title, while a
// form is shown; hidden when none is.
TEST(Application, TaskbarWindowFollowsTheForms) {
  TApplication app;
  app.SetTitle(kTitle);
  TestForm* main = nullptr;
  TestForm* dialog = nullptr;
  app.CreateForm(main);
  app.CreateForm(dialog);
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
  main->Show();
  EXPECT_TRUE(IsWindowVisible(app.Handle()));
  RECT r{};
  GetWindowRect(app.Handle(), &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
  char text[64] = "";
  GetWindowTextA(app.Handle(), text, sizeof text);
  EXPECT_STREQ(text, kTitle);
  EXPECT_EQ(GetWindow(main->Handle(), GW_OWNER), app.Handle());
  dialog->Show();
  main->Hide();
  EXPECT_TRUE(IsWindowVisible(app.Handle())) << "the dialog is still shown";
  dialog->Hide();
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
}

// Started minimised (a shortcut set to "minimised"): the application goes to the taskbar and the
// main form is not shown, so its show handler waits; restoring the application shows it, by the
// system command and by a plain ShowWindow alike.
TEST(Application, MinimisedStartShowsTheMainFormOnRestore) {
  const struct {
    const char* how;
    void (*restore)(HWND);
  } cases[] = {
      {"SC_RESTORE", [](HWND app) { SendMessageA(app, WM_SYSCOMMAND, SC_RESTORE, 0); }},
      {"ShowWindow", [](HWND app) { ShowWindow(app, SW_RESTORE); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TApplication app;
    TestForm* main = nullptr;
    app.CreateForm(main);
    int shows = 0;
    main->OnShow = [&](TObject*) { ++shows; };
    app.StartupShowCommand = SW_SHOWMINNOACTIVE;
    app.ShowMainForm();
    EXPECT_TRUE(IsIconic(app.Handle()));
    EXPECT_TRUE(IsWindowVisible(app.Handle()));
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(shows, 0);
    c.restore(app.Handle());
    ASSERT_TRUE(PumpUntil([&] { return shows == 1; }, 3000));
    EXPECT_FALSE(IsIconic(app.Handle()));
    EXPECT_TRUE(IsWindowVisible(main->Handle()));
    EXPECT_FALSE(IsIconic(main->Handle()));
    // A second restore shows nothing again.
    SendMessageA(app.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(shows, 1);
  }
}

// The main window's minimise button minimises the application: its windows go with it and come
// back on restore, in their own state.
TEST(Application, MinimisingTheMainFormMinimisesTheApplication) {
  TApplication app;
  TestForm* main = nullptr;
  TestForm* dialog = nullptr;
  app.CreateForm(main);
  app.CreateForm(dialog);
  main->Show();
  dialog->Show();
  SendMessageA(main->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(main->Handle()) && !IsWindowVisible(dialog->Handle()); },
                        3000));
  EXPECT_TRUE(IsIconic(app.Handle()));
  EXPECT_FALSE(IsIconic(main->Handle())) << "the window itself is not minimised, the application is";
  EXPECT_TRUE(main->Visible()) << "the form still counts as shown";
  SendMessageA(app.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main->Handle()) && IsWindowVisible(dialog->Handle()); }, 3000));
  EXPECT_FALSE(IsIconic(app.Handle()));
  EXPECT_FALSE(IsIconic(main->Handle()));
}

// The loop offers each message to the front handler of the shared message hook, else to
// OnMessage.
TEST(Application, MessageHooksTakeTheLoopsMessages) {
  TApplication app;
  TestForm* form = nullptr;
  app.CreateForm(form);
  form->Show();
  std::vector<std::string> seen;
  app.OnMessage = [&](MSG& m, bool&) {
    if (m.message == WM_APP + 7) seen.push_back("app");
  };
  auto hook = [&](const char* name, bool handle) {
    return [&seen, name, handle](MSG& m, bool& handled) {
      if (m.message != WM_APP + 7) return;
      seen.push_back(name);
      handled = handle;
    };
  };
  auto send = [&] {
    seen.clear();
    PostMessageA(form->Handle(), WM_APP + 7, 0, 0);
    app.ProcessMessages();
    return seen;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(send(), V{"app"});
  {
    auto filter = app.MessageHooks().Install(hook("filter", false));
    EXPECT_EQ(send(), V{"filter"});
    auto menu = app.MessageHooks().Install(hook("menu", true));
    EXPECT_EQ(send(), V{"menu"});
    filter.Reset();  // removed behind the menu: the menu keeps the messages
    EXPECT_EQ(send(), V{"menu"});
  }
  EXPECT_EQ(send(), V{"app"}) << "both gone: the application's own hook is back";
}

}  // namespace
}  // namespace tavlox::ui
