// The skinned controls on the program's forms, on the real platform with our skin linked in as the
// program has it: the main window's status bar, status panels and panels at the designed and at a
// resized size and on the screen pixel for pixel as the portable rendering draws them; the about
// box's OK button (size, mouse, keys, the hover fade read off the screen) and the settings
// dialog's button and group box; controls without a skin and with their skin data destroyed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/Startup.h"
#include "app/U_AboutBox.h"
#include "app/U_Main.h"
#include "app/U_setting.h"
#include "skin/SkinButtonModel.h"
#include "skin/SkinControlModel.h"
#include "skin/controls/SkinControls.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/ProgramWindows.h"
#include "tests/wine/util/RealInput.h"
#include "tests/wine/util/ScreenPixels.h"
#include "ui/Forms.h"

namespace tavlox::app {
namespace {

using skin::SkinPicture;
using skin::SkinRect;
using tavlox::wine_test::PumpUntil;

class Controls : public wine_test::ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    ASSERT_FALSE(F_Main->skdata1.Empty()) << "the test program carries the skin resource";
  }
  static void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
  }
};

RECT BoundsInParent(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};  // left, top, width, height
}

void ExpectBounds(ui::TWinControl* control, RECT want) {
  const RECT got = BoundsInParent(control->WindowHandle());
  EXPECT_TRUE(EqualRect(&got, &want)) << control->Name << ": " << got.left << "," << got.top << "," << got.right << ","
                                      << got.bottom;
}

using wine_test::GrabScreen;
// What the screen shows of a window's client area.
SkinPicture Grab(HWND hwnd) { return wine_test::GrabClient(hwnd); }

// With TAVLOX_CONTROL_SHOTS set, saves what the screen shows of the window there as NAME.bmp (the
// pictures of the README).
void SaveShot(HWND hwnd, const char* name) {
  const char* dir = std::getenv("TAVLOX_CONTROL_SHOTS");
  if (!dir) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  skin::WriteFileBytes(std::string(dir) + "/" + name + ".bmp", skin::EncodeBmp(GrabScreen(w), 24));
}

// Counts the pixels of `area` where the screen differs from the portable rendering.
int Differences(const SkinPicture& screen, const SkinPicture& drawn, const SkinRect& area, std::string* first) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (screen.Pixel(x, y) != drawn.Pixel(x, y)) {
        if (count++ == 0 && first)
          *first = std::to_string(x) + "," + std::to_string(y) + ": screen " + std::to_string(screen.Pixel(x, y)) +
                   ", drawn " + std::to_string(drawn.Pixel(x, y));
      }
  return count;
}

// The screen shows the portable rendering in `area` of the window, once painting is done (it is
// looked at again for up to 3 s).
void ExpectDrawnAsPortable(HWND hwnd, const SkinPicture& drawn, const SkinRect& area, const char* what) {
  int differences = 0;
  std::string first;
  PumpUntil(
      [&] {
        const SkinPicture screen = Grab(hwnd);
        if (screen.Width() != drawn.Width() || screen.Height() != drawn.Height()) {
          differences = -1;
          return false;
        }
        differences = Differences(screen, drawn, area, &first);
        return differences == 0;
      },
      3000);
  EXPECT_EQ(differences, 0) << what << ": first at " << first;
}

void ShowMain() {
  F_Main->ContentHost = "127.0.0.1:9";  // nothing answers: the panes stay empty
  F_Main->Show();
  // At the top left, so that the window grown by the test stays on the screen.
  SetWindowPos(F_Main->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetForegroundWindow(F_Main->Handle());
}

TEST_F(Controls, MainWindowControlsFollowTheSkin) {
  ShowMain();
  Pump(300);
  SaveShot(F_Main->Handle(), "main window");
  ExpectBounds(F_Main->skstatusbar1, {0, 551, 966, 23});
  ExpectBounds(F_Main->skstatuspanel1, {0, 1, 120, 22});
  ExpectBounds(F_Main->skstatuspanel2, {120, 1, 153, 22});
  ExpectBounds(F_Main->skstatuspanel3, {273, 1, 696, 22});
  ExpectBounds(F_Main->skpanel1, {221, 0, 745, 551});
  ExpectBounds(F_Main->pnl1, {2, 2, 741, 60});
  ExpectBounds(F_Main->skpanel2, {2, 62, 741, 20});
  ExpectBounds(F_Main->extwb1, {2, 82, 741, 467});
  for (skin::TskSkinControl* c : std::initializer_list<skin::TskSkinControl*>{
           F_Main->skstatusbar1, F_Main->skstatuspanel1, F_Main->skstatuspanel2, F_Main->skstatuspanel3,
           F_Main->skpanel1, F_Main->skpanel2}) {
    EXPECT_GE(c->SkinIndex(), 0) << c->Name;
    EXPECT_EQ(c->SkinData(), &F_Main->skdata1) << c->Name;
  }
  // The second panel's text: black with the skin, the blue DefaultFont colour unused.
  EXPECT_EQ(F_Main->skstatuspanel2->TextColor(), 0u);

  // On the screen, pixel for pixel the portable rendering where no text and no pane lies: the
  // empty third status panel left of the status-bar pane, the 20-pixel panel, and the status bar's
  // own top row (its panels and pane cover the rest of it at this width).
  const skin::ControlSkin panel3 = F_Main->skstatuspanel3->Skin();
  SkinPicture drawn(696, 22);
  skin::DrawControlImage(drawn, panel3, 696, 22);
  ExpectDrawnAsPortable(F_Main->skstatuspanel3->WindowHandle(), drawn, {0, 0, 697 - 273, 22}, "skstatuspanel3");
  SkinPicture panel2(741, 20);
  skin::DrawPanelImage(panel2, F_Main->skpanel2->Skin(), 741, 20);
  ExpectDrawnAsPortable(F_Main->skpanel2->WindowHandle(), panel2, {0, 0, 741, 20}, "skpanel2");
  SkinPicture bar(966, 23);
  skin::DrawPanelImage(bar, F_Main->skstatusbar1->Skin(), 966, 23);
  ExpectDrawnAsPortable(F_Main->skstatusbar1->WindowHandle(), bar, {0, 0, 697, 1}, "skstatusbar1 top row");

  // Grown by 234 x 126: the bar stays 23 high along the new bottom, the panels in its band.
  RECT w;
  GetWindowRect(F_Main->Handle(), &w);
  SetWindowPos(F_Main->Handle(), nullptr, 0, 0, (w.right - w.left) + 234, (w.bottom - w.top) + 126,
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(200);
  ExpectBounds(F_Main->skstatusbar1, {0, 677, 1200, 23});
  ExpectBounds(F_Main->skstatuspanel3, {273, 1, 696, 22});
  ExpectBounds(F_Main->skpanel1, {221, 0, 979, 677});
  ExpectBounds(F_Main->extwb1, {2, 82, 975, 593});
  SkinPicture wide(1200, 23);
  skin::DrawPanelImage(wide, F_Main->skstatusbar1->Skin(), 1200, 23);
  ExpectDrawnAsPortable(F_Main->skstatusbar1->WindowHandle(), wide, {0, 0, 697, 1}, "wide bar top row");
  ExpectDrawnAsPortable(F_Main->skstatusbar1->WindowHandle(), wide, {977, 0, 1200, 23}, "wide bar right of the panels");
}

TEST_F(Controls, ASkinChangeLooksTheRecordsUpAgain) {
  ShowMain();
  Pump(100);
  // A reload: 1225 drops the records, 1226 takes them up again with the size rules.
  F_Main->skdata1.LoadCompressed(
      std::vector<uint8_t>(F_Main->skstored1.CompressedData().begin(), F_Main->skstored1.CompressedData().end()));
  EXPECT_GE(F_Main->skstatusbar1->SkinIndex(), 0);
  EXPECT_GE(F_Main->skstatuspanel1->SkinIndex(), 0);
  EXPECT_GE(AboutBox->skbutton1->SkinIndex(), 0);
  ExpectBounds(F_Main->skstatusbar1, {0, 551, 966, 23});
  ExpectBounds(F_Main->skstatuspanel1, {0, 1, 120, 22});
}

// Real mouse input. The cursor is put and waited for until the platform reports it there, and
// every button event carries its position: under load a late motion event of an earlier move can
// put the cursor back for a moment, and a button event without a position lands wherever the
// cursor was then (a release meant to be outside the button counted as a click).
void MoveCursor(int x, int y) { wine_test::MoveCursor({x, y}); }

void Mouse(int x, int y, DWORD flags) { wine_test::SendMouse({x, y}, {flags}); }

void Keys(std::initializer_list<std::pair<WORD, bool>> keys) {
  for (auto [vk, up] : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
  }
}

// The message loop as the program runs it (dialog keys and accelerators go through it).
bool RunUntil(const std::function<bool()>& done, int ms) {
  return wine_test::PumpAppUntil(*ui::Application, done, ms);
}

TEST_F(Controls, AboutBoxButton) {
  skin::TskSkinButton* ok = AboutBox->skbutton1;
  EXPECT_EQ(ok->Width(), 75);
  EXPECT_EQ(ok->Height(), 22) << "the skin's height";
  EXPECT_GE(ok->SkinIndex(), 0);
  int clicks = 0;
  ok->OnClick = [&](ui::TObject* s) {
    ++clicks;
    AboutBox->skbutton1Click(s);
  };
  auto show = [&] {
    AboutBox->Show();
    SetForegroundWindow(AboutBox->Handle());
    EXPECT_TRUE(RunUntil([] { return GetForegroundWindow() == AboutBox->Handle(); }, 3000));
    RunUntil([] { return false; }, 100);
  };
  show();
  SaveShot(AboutBox->Handle(), "about box");
  {
    // The transparent labels show the skinned client background around their text: right of
    // "栎岚桌面电影院" inside the label the screen is what it is just right of the label.
    const SkinPicture client = Grab(AboutBox->Handle());
    RECT l;
    GetWindowRect(AboutBox->lbl1->WindowHandle(), &l);
    MapWindowPoints(nullptr, AboutBox->Handle(), reinterpret_cast<POINT*>(&l), 2);
    for (int y = l.top; y < l.bottom; y += 4)
      EXPECT_EQ(client.Pixel(l.right - 1, y), client.Pixel(l.right + 1, y)) << "row " << y - l.top << " of lbl1";
  }
  RECT b;
  GetWindowRect(ok->WindowHandle(), &b);
  EXPECT_EQ(b.right - b.left, 75);
  EXPECT_EQ(b.bottom - b.top, 22);

  // Away from the button, then onto it: the fade reaches the hot image after its five steps.
  MoveCursor(b.left - 60, b.top - 40);
  RunUntil([] { return false; }, 100);
  wine_test::PutCursor({b.left + 10, b.top + 5});  // at once: the fade that follows is watched
  EXPECT_TRUE(RunUntil([&] { return ok->Model().Hovered(); }, 3000));
  bool sawFade = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        sawFade = sawFade || ok->CurrentImage() == skin::ButtonImage::Morph;
        return !ok->Model().MorphRunning();
      },
      3000));
  EXPECT_TRUE(sawFade);
  EXPECT_EQ(ok->Model().MorphStep(), skin::kMorphSteps);
  EXPECT_EQ(ok->CurrentImage(), skin::ButtonImage::Hot);
  RunUntil([] { return false; }, 100);
  SkinPicture hot(75, 22);
  skin::DrawButtonImage(hot, ok->Skin(), skin::ButtonImage::Hot, 0);
  // The edges, away from the caption.
  ExpectDrawnAsPortable(ok->WindowHandle(), hot, {0, 0, 75, 3}, "hot image, top");
  ExpectDrawnAsPortable(ok->WindowHandle(), hot, {0, 19, 75, 22}, "hot image, bottom");
  ExpectDrawnAsPortable(ok->WindowHandle(), hot, {0, 0, 6, 22}, "hot image, left");

  // Pressed and released outside: no click, not left pressed. (The cursor is put again first: a
  // late motion event of a loaded machine may have moved it.)
  MoveCursor(b.left + 10, b.top + 5);
  Mouse(b.left + 10, b.top + 5, MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(RunUntil([&] { return ok->Down(); }, 3000)) << "the press reached the button";
  EXPECT_EQ(ok->CurrentImage(), skin::ButtonImage::Pressed);
  MoveCursor(b.left - 60, b.top - 40);
  RunUntil([&] { return !ok->Model().Hovered(); }, 3000);
  Mouse(b.left - 60, b.top - 40, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(RunUntil([&] { return !ok->Model().Pressing(); }, 3000));
  RunUntil([] { return false; }, 100);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ok->Down());
  EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));

  // Pressed and released on it: a click, which hides the box.
  MoveCursor(b.left + 10, b.top + 5);
  Mouse(b.left + 10, b.top + 5, MOUSEEVENTF_LEFTDOWN);
  Mouse(b.left + 10, b.top + 5, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(RunUntil([&] { return clicks == 1; }, 3000));
  EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
  EXPECT_EQ(AboutBox->ModalResult, 0) << "the button's ModalResult";

  // Escape: the button is no Cancel button, nothing happens.
  MoveCursor(b.left - 60, b.top - 40);
  show();
  Keys({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));

  // Alt+O: focuses and clicks.
  Keys({{VK_MENU, false}, {'O', false}, {'O', true}, {VK_MENU, true}});
  EXPECT_TRUE(RunUntil([&] { return clicks == 2; }, 3000));
  EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));

  // Enter on the focused button clicks.
  show();
  SetFocus(ok->WindowHandle());
  Keys({{VK_RETURN, false}, {VK_RETURN, true}});
  EXPECT_TRUE(RunUntil([&] { return clicks == 3; }, 3000));

  // Space down and up clicks too.
  show();
  SetFocus(ok->WindowHandle());
  Keys({{VK_SPACE, false}});
  EXPECT_TRUE(RunUntil([&] { return ok->Down(); }, 3000));
  Keys({{VK_SPACE, true}});
  EXPECT_TRUE(RunUntil([&] { return clicks == 4; }, 3000));
  EXPECT_FALSE(ok->Down());
}

TEST_F(Controls, SettingsDialogButtonAndGroupBox) {
  F_Setting->Show();
  SetForegroundWindow(F_Setting->Handle());
  Pump(300);
  SaveShot(F_Setting->Handle(), "settings dialog");
  skin::TskSkinButton* ok = F_Setting->skbutton1;
  EXPECT_EQ(ok->SkinData(), nullptr);
  EXPECT_EQ(ok->SkinIndex(), -1);
  ExpectBounds(ok, {352, 240, 75, 25});
  // The default look: a button-shadow frame filled with the face colour.
  const skin::ControlColors colors = skin::TskSkinControl::SystemColors();
  SkinPicture normal(75, 25);
  skin::DrawDefaultButton(normal, skin::DefaultButtonLook::Normal, colors);
  ExpectDrawnAsPortable(ok->WindowHandle(), normal, {0, 0, 75, 2}, "default button, top");

  skin::TskSkinGroupBox* group = F_Setting->skgroupbox1;
  EXPECT_GE(group->SkinIndex(), 0);
  ExpectBounds(group, {34, 24, 392, 201});
  EXPECT_EQ(group->CaptionRect(), (SkinRect{1, 1, 391, 14}));
  // The caption centred in its band, also after a resize: the text's pixels (those that differ from
  // the picture without text) are centred in the caption rectangle.
  for (int width : {392, 300}) {
    group->SetBounds(34, 24, width, 201);
    Pump(200);
    const SkinRect caption = group->CaptionRect();
    EXPECT_EQ(caption, (SkinRect{1, 1, width - 1, 14})) << width;
    SkinPicture drawn(width, 201);
    skin::DrawPanelImage(drawn, group->Skin(), width, 201);
    const SkinPicture screen = Grab(group->WindowHandle());
    int left = width, right = -1;
    for (int y = caption.top; y < caption.bottom; ++y)
      for (int x = caption.left; x < caption.right; ++x)
        if (screen.Pixel(x, y) != drawn.Pixel(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, left) << "the caption is drawn, width " << width;
    const int middle = (caption.left + caption.right) / 2;
    EXPECT_LE(std::abs((left + right + 1) / 2 - middle), 2) << width << ": text from " << left << " to " << right;
    // Outside the caption rectangle the screen is the portable rendering.
    std::string first;
    EXPECT_EQ(Differences(screen, drawn, {0, 14, width, 201}, &first), 0) << width << ": " << first;
  }
}

// A form of its own with one control of each kind, for the default looks and the lifetime cases.
class PlainForm : public ui::TForm {
 public:
  explicit PlainForm(ui::TComponent* owner) : ui::TForm(owner, "TPlainForm") {
    SetClientSize(400, 300);
    bar = new skin::TskSkinStatusBar(this, this);
    status = new skin::TskSkinStatusPanel(this, bar);
    status->SetAlign(ui::TAlign::alLeft);
    status->SetCaption("x");
    panel = new skin::TskSkinPanel(this, this);
    panel->SetBounds(10, 10, 200, 100);
    group = new skin::TskSkinGroupBox(this, this);
    group->SetBounds(10, 120, 200, 100);
    button = new skin::TskSkinButton(this, this);
    button->SetBounds(250, 10, 75, 25);
  }
  std::vector<skin::TskSkinControl*> All() const { return {bar, status, panel, group, button}; }
  skin::TskSkinStatusBar* bar;
  skin::TskSkinStatusPanel* status;
  skin::TskSkinPanel* panel;
  skin::TskSkinGroupBox* group;
  skin::TskSkinButton* button;
};

TEST_F(Controls, DefaultLooksWithoutASkinAndTheSkinDataGoingFirst) {
  auto* form = new PlainForm(app_);
  auto* empty = new skin::TskSkinData;
  for (skin::TskSkinControl* c : form->All()) c->SetSkinData(empty);
  form->Show();
  Pump(200);
  for (skin::TskSkinControl* c : form->All()) EXPECT_EQ(c->SkinIndex(), -1);
  EXPECT_EQ(form->bar->Height(), 21);
  EXPECT_EQ(form->button->Height(), 25);
  const skin::ControlColors colors = skin::TskSkinControl::SystemColors();
  SkinPicture panel(200, 100);
  skin::DrawDefaultPanel(panel, skin::ControlBorder::Frame, false, 22, colors);
  ExpectDrawnAsPortable(form->panel->WindowHandle(), panel, {0, 0, 200, 100}, "default panel");
  SkinPicture group(200, 100);
  skin::DrawDefaultPanel(group, skin::ControlBorder::Frame, true, 22, colors);
  ExpectDrawnAsPortable(form->group->WindowHandle(), group, {0, 30, 200, 100}, "default group box below the band");

  // The skin given and taken away: the records, the size rules, then the default looks again.
  auto* loaded = new skin::TskSkinData;
  loaded->LoadCompressed(
      std::vector<uint8_t>(F_Main->skstored1.CompressedData().begin(), F_Main->skstored1.CompressedData().end()));
  form->bar->SetSkinData(loaded);  // passed on to the status panel
  for (skin::TskSkinControl* c : form->All()) c->SetSkinData(loaded);
  EXPECT_GE(form->status->SkinIndex(), 0);
  EXPECT_EQ(form->bar->Height(), 23);
  EXPECT_EQ(form->button->Height(), 22);
  Pump(100);
  delete loaded;  // before the controls
  for (skin::TskSkinControl* c : form->All()) {
    EXPECT_EQ(c->SkinData(), nullptr);
    EXPECT_EQ(c->SkinIndex(), -1);
  }
  RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump(100);
  ExpectDrawnAsPortable(form->panel->WindowHandle(), panel, {0, 0, 200, 100}, "default panel again");
  delete empty;
  delete form;
}

TEST_F(Controls, TheDefaultActiveMarkFollowsTheFocus) {
  auto* form = new PlainForm(app_);
  auto* other = new skin::TskSkinButton(form, form);
  other->SetBounds(250, 50, 75, 25);
  other->Default = true;
  int defaultClicks = 0, cancelClicks = 0;
  other->OnClick = [&](ui::TObject*) { ++defaultClicks; };
  form->button->Cancel = true;
  form->button->OnClick = [&](ui::TObject*) { ++cancelClicks; };
  form->Show();
  SetForegroundWindow(form->Handle());
  RunUntil([] { return false; }, 100);
  SetFocus(form->button->WindowHandle());
  EXPECT_TRUE(form->button->Model().DefaultActive());
  EXPECT_FALSE(other->Model().DefaultActive());
  // The focus goes to a window that is no button: the Default button takes the mark and shows hot.
  SetFocus(form->Handle());
  EXPECT_FALSE(form->button->Model().DefaultActive());
  EXPECT_TRUE(other->Model().DefaultActive());
  EXPECT_TRUE(other->Model().ShowsHot());
  // Enter clicks the default-active button, Escape the Cancel button.
  Keys({{VK_RETURN, false}, {VK_RETURN, true}});
  EXPECT_TRUE(RunUntil([&] { return defaultClicks == 1; }, 3000));
  Keys({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
  EXPECT_TRUE(RunUntil([&] { return cancelClicks == 1; }, 3000));
  EXPECT_EQ(defaultClicks, 1);
  delete form;
}

}  // namespace
}  // namespace tavlox::app
