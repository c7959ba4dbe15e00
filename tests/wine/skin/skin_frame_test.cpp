// The skinned frame on the program's four forms, on the real platform with our skin linked in as
// the program has it: the window region, the non-client insets, hit tests and size limits as the
// system asks for them, the window states, real mouse input on the settings dialog's caption and
// roll-up button, the default frame without a skin, and the skin data destroyed first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Startup.h"
#include "app/U_AboutBox.h"
#include "app/U_Main.h"
#include "app/U_downqvod.h"
#include "app/U_setting.h"
#include "skin/frame/SkinFrame.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/ProgramWindows.h"
#include "tests/wine/util/RealInput.h"
#include "tests/wine/util/ScreenPixels.h"
#include "ui/Application.h"
#include "ui/Forms.h"

namespace tavlox::app {
namespace {

// The real input and the plain message pump.
using namespace tavlox::wine_test;

struct FormCase {
  const char* name;
  ui::TForm* (*form)();
  skin::TskSkinFrame* (*frame)();
  int clientWidth, clientHeight;
  bool secondButton;  // a button left of close (minimise or maximise), or the caption there
};

class Frames : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    ASSERT_FALSE(F_Main->skdata1.Empty()) << "the test program carries the skin resource";
  }
  static void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
  }
};

const FormCase kForms[] = {
    {"main window", [] { return static_cast<ui::TForm*>(F_Main); }, [] { return F_Main->skframe1; }, 966, 574, true},
    {"about box", [] { return static_cast<ui::TForm*>(AboutBox); }, [] { return AboutBox->skframe1; }, 342, 184, false},
    {"download dialog", [] { return static_cast<ui::TForm*>(F_downqvod); }, [] { return F_downqvod->skframe1; }, 415,
     132, false},
    {"settings dialog", [] { return static_cast<ui::TForm*>(F_Setting); }, [] { return F_Setting->skframe1; }, 449,
     280, true},
};

// With TAVLOX_FRAME_SHOTS set, saves what the screen shows of the window there as NAME.bmp (the
// pictures of the README).
void SaveShot(HWND hwnd, const char* name) {
  const char* dir = std::getenv("TAVLOX_FRAME_SHOTS");
  if (!dir) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  skin::WriteFileBytes(std::string(dir) + "/" + name + ".bmp", skin::EncodeBmp(wine_test::GrabScreen(w), 24));
}

LRESULT HitAt(HWND hwnd, int x, int y) {
  RECT w;
  GetWindowRect(hwnd, &w);
  return SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(w.left + x, w.top + y));
}

TEST_F(Frames, EveryFormAsTheSystemSeesIt) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.name);
    ui::TForm* form = c.form();
    form->Show();
    HWND hwnd = form->Handle();
    SetForegroundWindow(hwnd);
    Pump(300);
    SaveShot(hwnd, c.name);
    RECT w, client;
    GetWindowRect(hwnd, &w);
    GetClientRect(hwnd, &client);
    const int width = w.right - w.left, height = w.bottom - w.top;
    EXPECT_EQ(client.right, c.clientWidth);
    EXPECT_EQ(client.bottom, c.clientHeight);
    EXPECT_EQ(width, c.clientWidth + 6);
    EXPECT_EQ(height, c.clientHeight + 33);
    EXPECT_FALSE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CAPTION) << "the system draws no caption";
    EXPECT_FALSE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_SYSMENU);
    EXPECT_EQ(form->BorderIcons, 0u);

    // The non-client insets: 3, 29, 3, 4.
    RECT r{100, 200, 600, 700};
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 103);
    EXPECT_EQ(r.top, 229);
    EXPECT_EQ(r.right, 597);
    EXPECT_EQ(r.bottom, 696);

    // Hit tests at the worked points.
    EXPECT_EQ(HitAt(hwnd, width / 2, height / 2), HTCLIENT);
    EXPECT_EQ(HitAt(hwnd, width / 2, 12), HTCAPTION);
    EXPECT_EQ(HitAt(hwnd, width - 14, 15), HTOBJECT) << "close button";
    EXPECT_EQ(HitAt(hwnd, width - 37, 15), c.secondButton ? HTOBJECT : HTCAPTION) << "second button or caption";
    EXPECT_EQ(HitAt(hwnd, 0, height / 2), HTLEFT);
    EXPECT_EQ(HitAt(hwnd, width - 1, height / 2), HTRIGHT);
    EXPECT_EQ(HitAt(hwnd, width / 2, 0), HTTOP);
    EXPECT_EQ(HitAt(hwnd, width / 2, height - 1), HTBOTTOM);
    EXPECT_EQ(HitAt(hwnd, 2, 5), HTTOPLEFT);
    EXPECT_EQ(HitAt(hwnd, width - 3, 5), HTTOPRIGHT);
    EXPECT_EQ(HitAt(hwnd, 0, height - 1), HTBOTTOMLEFT);
    EXPECT_EQ(HitAt(hwnd, width - 1, height - 1), HTBOTTOMRIGHT);

    // The minimum tracking size.
    MINMAXINFO info{};
    SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 200);
    EXPECT_EQ(info.ptMinTrackSize.y, 33);

    // The region: the model's rectangles, the round top corners outside.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(hwnd, region), ERROR);
    EXPECT_FALSE(PtInRegion(region, 0, 0));
    EXPECT_FALSE(PtInRegion(region, width - 1, 0));
    EXPECT_TRUE(PtInRegion(region, 0, height / 2));
    EXPECT_TRUE(PtInRegion(region, width / 2, 0));
    EXPECT_TRUE(PtInRegion(region, width - 1, height - 1));
    const auto& rects = c.frame()->Model().RegionRects();
    ASSERT_FALSE(rects.empty());
    HRGN expected = CreateRectRgn(0, 0, 0, 0);
    for (const skin::SkinRect& s : rects) {
      HRGN one = CreateRectRgn(s.left, s.top, s.right, s.bottom);
      CombineRgn(expected, expected, one, RGN_OR);
      DeleteObject(one);
    }
    EXPECT_TRUE(EqualRgn(region, expected));
    DeleteObject(expected);
    DeleteObject(region);
    form->Hide();
  }
}

TEST_F(Frames, SettingsDialogStates) {
  F_Setting->Show();
  HWND hwnd = F_Setting->Handle();
  skin::TskSkinFrame& frame = *F_Setting->skframe1;
  RECT before;
  GetWindowRect(hwnd, &before);

  frame.Maximize();
  RECT max;
  GetWindowRect(hwnd, &max);
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoA(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi);
  const bool inset = EqualRect(&mi.rcWork, &mi.rcMonitor) && (mi.dwFlags & MONITORINFOF_PRIMARY);
  EXPECT_EQ(max.left, mi.rcWork.left + (inset ? 1 : 0));
  EXPECT_EQ(max.bottom, mi.rcWork.bottom - (inset ? 1 : 0));
  EXPECT_EQ(frame.Model().State(), skin::FrameWindowState::Maximized);
  EXPECT_EQ(HitAt(hwnd, 0, 100), HTOBJECT) << "no sizing while maximised";
  frame.RollUp();
  EXPECT_FALSE(frame.Model().RolledUp()) << "no roll-up while maximised";
  frame.Restore();
  RECT after;
  GetWindowRect(hwnd, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  frame.RollUp();
  GetWindowRect(hwnd, &after);
  EXPECT_EQ(after.bottom - after.top, 33);
  EXPECT_EQ(HitAt(hwnd, 200, 12), HTCAPTION);
  EXPECT_EQ(HitAt(hwnd, 0, 20), HTOBJECT) << "no sizing while rolled up";
  frame.RollDown();
  GetWindowRect(hwnd, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  frame.Minimize();
  GetWindowRect(hwnd, &after);
  EXPECT_EQ(after.right - after.left, 200);
  EXPECT_EQ(after.bottom - after.top, 33);
  EXPECT_EQ(after.bottom, mi.rcWork.bottom);
  frame.Restore();
  GetWindowRect(hwnd, &after);
  EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(Frames, SettingsDialogByMouse) {
  F_Setting->Show();
  HWND hwnd = F_Setting->Handle();
  skin::TskSkinFrame& frame = *F_Setting->skframe1;
  SetForegroundWindow(hwnd);
  Pump(200);
  RECT before;
  GetWindowRect(hwnd, &before);
  const int width = before.right - before.left;

  // A double click on the caption maximises, another restores.
  for (int round = 0; round < 2; ++round) {
    RECT w;
    GetWindowRect(hwnd, &w);
    const int x = w.left + 150, y = w.top + 12;
    DoubleClick({x, y});
    const auto want = round == 0 ? skin::FrameWindowState::Maximized : skin::FrameWindowState::Normal;
    EXPECT_TRUE(PumpUntil([&] { return frame.Model().State() == want; }, 3000)) << "round " << round;
    Pump(100);
  }
  RECT after;
  GetWindowRect(hwnd, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  // The roll-up button (fourth from the right) rolls the dialog up to 33 pixels and back.
  const int rollX = before.left + width - 93 + 10, rollY = before.top + 15;
  Click({rollX, rollY});
  EXPECT_TRUE(PumpUntil([&] { return frame.Model().RolledUp(); }, 3000));
  GetWindowRect(hwnd, &after);
  EXPECT_EQ(after.bottom - after.top, 33);
  Pump(100);
  Click({rollX, rollY});
  EXPECT_TRUE(PumpUntil([&] { return !frame.Model().RolledUp(); }, 3000));
  GetWindowRect(hwnd, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  // Pressing close and releasing outside it does nothing; pressing and releasing on it closes.
  const POINT close{before.right - 14, before.top + 15}, outside{before.left + 150, before.top + 150};
  MoveCursor(close);
  SendMouse(close, {MOUSEEVENTF_LEFTDOWN});
  Pump(100);
  MoveCursor(outside);
  Pump(100);
  SendMouse(outside, {MOUSEEVENTF_LEFTUP});
  Pump(200);
  EXPECT_TRUE(IsWindowVisible(hwnd)) << "released outside: not closed";
  Click(close);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(hwnd); }, 3000)) << "closed by its button";
}

// A form of its own with a frame, for the default frame and the lifetime cases.
class PlainForm : public ui::TForm {
 public:
  explicit PlainForm(ui::TComponent* owner) : ui::TForm(owner, "TPlainForm") {
    SetClientSize(300, 200);
    frame = new skin::TskSkinFrame(this);
  }
  skin::TskSkinFrame* frame;
};

TEST_F(Frames, DefaultFrameWithoutASkinAndTheSkinDataGoingFirst) {
  auto* form = new PlainForm(app_);
  auto* data = new skin::TskSkinData;  // empty: the default frame
  form->frame->SetSkinData(data);
  form->Show();
  HWND hwnd = form->Handle();
  Pump(100);
  RECT client, w;
  GetClientRect(hwnd, &client);
  GetWindowRect(hwnd, &w);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
  EXPECT_EQ(w.right - w.left, 306);
  EXPECT_EQ(w.bottom - w.top, 225) << "3 + a 19-pixel caption bar on top, 3 below";
  EXPECT_EQ(HitAt(hwnd, 0, 100), HTLEFT);
  EXPECT_EQ(HitAt(hwnd, 150, 12), HTCAPTION);
  MINMAXINFO info{};
  SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 130);
  EXPECT_EQ(info.ptMinTrackSize.y, 25);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(hwnd, region), ERROR) << "no region: the whole window";
  DeleteObject(region);

  // The skin data is destroyed before the form and its frame: the frame forgets it and goes on.
  form->frame->SetSkinData(&F_Main->skdata1);
  EXPECT_TRUE(form->frame->Model().Skinned());
  delete data;
  skin::TskSkinData* loaded = new skin::TskSkinData;
  loaded->LoadCompressed(std::vector<uint8_t>(F_Main->skstored1.CompressedData().begin(),
                                              F_Main->skstored1.CompressedData().end()));
  form->frame->SetSkinData(loaded);
  EXPECT_TRUE(form->frame->Model().Skinned());
  delete loaded;
  EXPECT_EQ(form->frame->SkinData(), nullptr);
  EXPECT_FALSE(form->frame->Model().Skinned());
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  SetWindowPos(hwnd, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  Pump(50);
  EXPECT_EQ(HitAt(hwnd, 0, 100), HTLEFT);
  delete form;
}

TEST_F(Frames, ReloadingTheSkinKeepsEveryFormSkinned) {
  F_Main->Show();
  Pump(100);
  F_Main->skdata1.LoadCompressed(std::vector<uint8_t>(F_Main->skstored1.CompressedData().begin(),
                                                      F_Main->skstored1.CompressedData().end()));
  for (const FormCase& c : kForms) {
    EXPECT_TRUE(c.frame()->Model().Skinned()) << c.name;
    EXPECT_FALSE(c.frame()->Changing()) << c.name;
  }
  RECT client;
  GetClientRect(F_Main->Handle(), &client);
  EXPECT_EQ(client.right, 966);
  EXPECT_EQ(client.bottom, 574);
}

}  // namespace
}  // namespace tavlox::app
