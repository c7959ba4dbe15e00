// The frames' system menus as skinned popup menus on the program's forms, with real input: the
// settings dialog's menu offers 最小化, 最大化 / 恢复, 卷起 and 关闭 as its state allows and each
// changes the window state; the frame's menu mode fires its events once per opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/U_Main.h"
#include "app/U_setting.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/ProgramWindows.h"
#include "tests/wine/util/RealInput.h"
#include "ui/Application.h"
#include "ui/Forms.h"

namespace tavlox::app {
namespace {

using wine_test::Key;
using wine_test::RightClick;

// The program's loop, through the application's message hooks as the menu needs.
template <class F>
bool PumpUntil(F done, int ms) {
  return wine_test::PumpAppUntil(*ui::Application, done, ms);
}

void Pump(int ms) { wine_test::PumpApp(*ui::Application, ms); }

using SystemMenus = wine_test::ProgramWindowsTest;

// The names of the items the open menu shows, or nothing when it is closed.
std::vector<std::string> OpenItems(skin::TskSkinFrame& frame) {
  std::vector<std::string> names;
  const auto& levels = frame.SkinMenu().Controller().Levels();
  if (levels.empty()) return names;
  for (const skin::MenuItem* item : levels[0].popup->Items()) names.push_back(item->name);
  return names;
}

// Opens the menu with a right click on the caption and chooses the item `name` with the keys.
void Choose(skin::TskSkinFrame& frame, HWND hwnd, const std::string& name, std::vector<std::string>* shown) {
  RECT w;
  GetWindowRect(hwnd, &w);
  // Each time elsewhere on the caption (two right clicks on one spot would be a double click),
  // left of the caption buttons also when the dialog is minimised to 200 pixels.
  static int shift = 0;
  shift = (shift + 1) % 8;
  RightClick({w.left + 40 + 8 * shift, w.top + 12});
  const bool open = PumpUntil([&] { return frame.SkinMenu().Visible(); }, 3000);
  ASSERT_TRUE(open) << "no menu for " << name;
  *shown = OpenItems(frame);
  EXPECT_EQ(frame.SkinMenu().Controller().Levels()[0].popup->Selected(), 0);
  for (const std::string& item : *shown) {
    if (item == name) break;
    if (item != "-") Key(VK_DOWN);
  }
  Key(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !frame.SkinMenu().Visible(); }, 3000)) << name << " not chosen";
  Pump(150);
}

TEST_F(SystemMenus, SettingsDialogMenuByState) {
  F_Setting->Show();
  const HWND hwnd = F_Setting->Handle();
  skin::TskSkinFrame& frame = *F_Setting->skframe1;
  int opened = 0, closed = 0;
  frame.OnSkinMenuOpen = [&](ui::TObject*) { ++opened; };
  frame.OnSkinMenuClose = [&](ui::TObject*) { ++closed; };
  // The main pane's keyboard filter is installed already; the menu puts its handler in front.
  const size_t hooksBefore = app_->MessageHooks().Count();
  SetForegroundWindow(hwnd);
  Pump(200);
  using V = std::vector<std::string>;
  using skin::FrameWindowState;
  V shown;

  Choose(frame, hwnd, "SKF_MAXITEM", &shown);
  EXPECT_EQ(shown, (V{"SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "-", "SKF_CLOSE"}));
  EXPECT_EQ(frame.Model().State(), FrameWindowState::Maximized);

  Choose(frame, hwnd, "SKF_RESTORE", &shown);
  EXPECT_EQ(shown, (V{"SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "-", "SKF_CLOSE"}));
  EXPECT_EQ(frame.Model().State(), FrameWindowState::Normal);

  Choose(frame, hwnd, "SKF_ROLLUP", &shown);
  EXPECT_TRUE(frame.Model().RolledUp());
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.bottom - r.top, 33);

  Choose(frame, hwnd, "SKF_RESTORE", &shown);
  EXPECT_EQ(shown, (V{"SKF_MINITEM", "SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"}));
  EXPECT_FALSE(frame.Model().RolledUp());

  Choose(frame, hwnd, "SKF_MINITEM", &shown);
  EXPECT_EQ(frame.Model().State(), FrameWindowState::Minimized);

  Choose(frame, hwnd, "SKF_RESTORE", &shown);
  EXPECT_EQ(shown, (V{"SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"}));
  EXPECT_EQ(frame.Model().State(), FrameWindowState::Normal);

  Choose(frame, hwnd, "SKF_CLOSE", &shown);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(hwnd); }, 3000)) << "关闭 closes the dialog";
  EXPECT_EQ(opened, 7);
  EXPECT_EQ(closed, 7);
  EXPECT_EQ(app_->MessageHooks().Count(), hooksBefore) << "the kept handler is back";
}

TEST_F(SystemMenus, MainWindowMenuTakesTheKeys) {
  F_Main->Show();
  const HWND hwnd = F_Main->Handle();
  skin::TskSkinFrame& frame = *F_Main->skframe1;
  SetForegroundWindow(hwnd);
  Pump(200);
  RECT w;
  GetWindowRect(hwnd, &w);
  RightClick({w.left + 300, w.top + 12});
  ASSERT_TRUE(PumpUntil([&] { return frame.SkinMenu().Visible(); }, 3000));
  EXPECT_EQ(OpenItems(frame), (std::vector<std::string>{"SKF_MINITEM", "-", "SKF_CLOSE"}));
  const skin::MenuLevel& level = frame.SkinMenu().Controller().Levels()[0];
  EXPECT_EQ(level.position, (skin::SkinPoint{w.left + 300, w.top + 12}));
  EXPECT_EQ(level.popup->Size().y, 49);
  // The form keeps its active frame while the menu is open.
  EXPECT_EQ(GetForegroundWindow(), hwnd);
  EXPECT_TRUE(frame.Model().Active());
  // Escape closes the menu and nothing else happens.
  Key(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !frame.SkinMenu().Visible(); }, 3000));
  Pump(200);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_FALSE(IsIconic(hwnd));
  // Right clicks in quick succession on one spot arrive as a double click: each opens the menu.
  for (int i = 0; i < 2; ++i) {
    RightClick({w.left + 300, w.top + 12});
    ASSERT_TRUE(PumpUntil([&] { return frame.SkinMenu().Visible(); }, 3000)) << "right click " << i;
    Key(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return !frame.SkinMenu().Visible(); }, 3000));
  }
  // The same without depending on how fast the machine is.
  PostMessageA(hwnd, WM_NCRBUTTONDBLCLK, HTCAPTION, MAKELPARAM(w.left + 300, w.top + 12));
  ASSERT_TRUE(PumpUntil([&] { return frame.SkinMenu().Visible(); }, 3000)) << "double right click";
  Key(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !frame.SkinMenu().Visible(); }, 3000));
}

}  // namespace
}  // namespace tavlox::app
