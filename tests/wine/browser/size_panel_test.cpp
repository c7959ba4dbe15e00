// The side panel on the real platform: its cursors over the bar and the hot spot, the hot spot
// collapsing and restoring the panel under real clicks, each bar style and border on the screen
// pixel for pixel as the portable rendering draws it, the width following the mouse during a
// real-time drag, the bar's side for undocked panels, the drag limits of a panel that is not at
// x 0, and the drag outline's checkerboard read off the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "browser/SizePanel.h"
#include "skin/SkinRaster.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/RealInput.h"
#include "tests/wine/util/ScreenPixels.h"
#include "ui/Application.h"
#include "ui/Forms.h"

namespace tavlox::browser {
namespace {

using skin::SkinPicture;
using tavlox::wine_test::PumpUntil;

class TestForm : public ui::TForm {
 public:
  explicit TestForm(ui::TComponent* owner) : ui::TForm(owner, "TSizePanelTestForm") { SetClientSize(400, 300); }
};

// The pixels where two pictures of one size differ (-1 when the sizes differ); the first one is
// described in `first`.
int Differences(const SkinPicture& a, const SkinPicture& b, std::string* first = nullptr) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y) && count++ == 0 && first)
        *first = std::to_string(x) + "," + std::to_string(y) + ": screen " + std::to_string(a.Pixel(x, y)) +
                 ", drawn " + std::to_string(b.Pixel(x, y));
  return count;
}

constexpr ui::TColor kLeadColor = 0x2040C0, kRightColor = 0x20A020, kFillColor = 0x996633;

// A form 400 x 300: a 50-pixel strip docked left, the panel docked left beside it (120 wide), a
// 60-pixel strip docked right and a panel filling the rest.
class SidePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = new ui::TApplication;
    form_ = new TestForm(app_);
    form_->Position = ui::TPosition::poDesigned;
    lead_ = Strip(ui::TAlign::alLeft, {0, 0, 50, 300}, kLeadColor);
    panel_ = new TSizePanel(form_, form_);
    panel_->SetBounds(50, 0, 120, 300);
    panel_->SetColor(ui::clSkyBlue);
    panel_->SetBorderColor(ui::clMenuHighlight);
    panel_->SetBorderShadow(ui::clActiveCaption);
    panel_->Loaded();
    right_ = Strip(ui::TAlign::alRight, {340, 0, 60, 300}, kRightColor);
    fill_ = Strip(ui::TAlign::alClient, {170, 0, 170, 300}, kFillColor);
  }
  void TearDown() override { delete app_; }

  ui::TWinControl* Strip(ui::TAlign align, ui::LayoutRect r, ui::TColor color) {
    auto* strip = new ui::TWinControl(form_, form_);
    strip->SetBounds(r.left, r.top, r.width, r.height);
    strip->SetAlign(align);
    strip->SetColor(color);
    return strip;
  }

  void ShowForm() {
    form_->Show();
    SetWindowPos(form_->Handle(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE);
    SetForegroundWindow(form_->Handle());
    PumpUntil([&] { return GetForegroundWindow() == form_->Handle(); }, 3000);
    Pump(200);
  }
  static void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
  }

  // A point of the panel in screen coordinates.
  POINT OnScreen(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(panel_->WindowHandle(), &p);
    return p;
  }
  // Sends a mouse message to the panel at a point of its own.
  void Mouse(UINT msg, int x, int y) {
    SendMessageA(panel_->WindowHandle(), msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
  }
  void Drag(POINT from, POINT to) {
    Mouse(WM_LBUTTONDOWN, from.x, from.y);
    Mouse(WM_MOUSEMOVE, to.x, to.y);
    Mouse(WM_LBUTTONUP, to.x, to.y);
  }

  // The panel as the portable code draws it with its current settings.
  SkinPicture Rendered() const {
    auto pixel = [](ui::TColor c) { return skin::PixelFromColorRef(ui::ColorToRGB(c)); };
    PanelLook look;
    look.edge = BarEdgeFor(panel_->Align(), panel_->Side());
    look.barWidth = EffectiveBarWidth(panel_->SizeBarWidth(), panel_->HotSpotVisible());
    look.dockSite = panel_->DockSite();
    look.style = panel_->SizeBarStyle();
    look.borderOuter = panel_->BorderOuter();
    look.borderInner = panel_->BorderInner();
    look.borderWidth = panel_->BorderWidth();
    look.hotSpotVisible = panel_->HotSpotVisible();
    look.hotSpotPercent = panel_->HotSpotSizePercent();
    look.hotSpotHighlighted = panel_->HotSpotHighlighted();
    look.collapsed = panel_->HotSpotClosed();
    const PanelColors colors{pixel(panel_->Color()), pixel(panel_->BorderColor()), pixel(panel_->BorderShadow()),
                             pixel(ui::clBtnHighlight), pixel(ui::cl3DDkShadow)};
    SkinPicture picture(panel_->Width(), panel_->Height());
    DrawSizePanel(picture, look, colors);
    return picture;
  }

  // The screen shows the portable rendering of the panel (looked at again for up to 3 s).
  void ExpectPanelAsRendered(const std::string& what) {
    const SkinPicture drawn = Rendered();
    int differences = -1;
    std::string first;
    PumpUntil(
        [&] {
          differences = Differences(wine_test::GrabClient(panel_->WindowHandle()), drawn, &first);
          return differences == 0;
        },
        3000);
    EXPECT_EQ(differences, 0) << what << ": first at " << first;
    // With TAVLOX_PANEL_SHOTS set, the form as the screen shows it goes there as WHAT.bmp.
    if (const char* dir = std::getenv("TAVLOX_PANEL_SHOTS")) {
      RECT w;
      GetWindowRect(form_->Handle(), &w);
      skin::WriteFileBytes(std::string(dir) + "/" + what + ".bmp", skin::EncodeBmp(wine_test::GrabScreen(w), 24));
    }
  }

  ui::TApplication* app_ = nullptr;
  TestForm* form_ = nullptr;
  ui::TWinControl *lead_ = nullptr, *right_ = nullptr, *fill_ = nullptr;
  TSizePanel* panel_ = nullptr;
};

HCURSOR CurrentCursor() {
  CURSORINFO info{sizeof info};
  GetCursorInfo(&info);
  return info.hCursor;
}

// Moves the mouse onto `p` from the neighbouring pixel `p + step` (a real move into the point
// every time) and waits for the cursor `want`; a few tries, as a loaded machine may lose a move.
HCURSOR CursorAfterMovingTo(POINT p, POINT step, HCURSOR want) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    wine_test::MoveCursor({p.x + step.x, p.y + step.y});
    wine_test::MoveCursor(p);
    if (PumpUntil([&] { return CurrentCursor() == want; }, 2000)) break;
  }
  return CurrentCursor();
}

TEST_F(SidePanel, CursorsOverTheBarAndTheHotSpot) {
  panel_->SetSizeBarWidth(1);
  panel_->SetHotSpotVisible(true);  // the bar becomes 7 wide: x 113..119; the hot spot y 90..209
  ShowForm();
  HINSTANCE self = GetModuleHandleA(nullptr);
  const HCURSOR horz = LoadCursorA(self, "SPLIT_HORZ"), hotSpot = LoadCursorA(self, "SPLIT_HORZHOTSPOT");
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  ASSERT_TRUE(horz && hotSpot) << "the test carries the program's cursors";
  ASSERT_NE(horz, hotSpot);
  static const struct {
    const char* name;
    bool lockBar;
    int x, y;
    int expected;  // 0 arrow, 1 bar, 2 hot spot
  } tests[] = {
      {"on the bar", false, 116, 20, 1},       {"on the hot spot", false, 116, 150, 2},
      {"on the gap", false, 112, 20, 0},       {"the bar's last column", false, 119, 280, 1},
      {"inside the panel", false, 60, 150, 0}, {"the hot spot's edge", false, 113, 90, 2},
      {"locked: the bar", true, 116, 40, 0},   {"locked: the hot spot", true, 117, 160, 2},
  };
  for (const auto& t : tests) {
    panel_->LockBar = t.lockBar;
    const HCURSOR want = t.expected == 2 ? hotSpot : t.expected == 1 ? horz : arrow;
    EXPECT_EQ(CursorAfterMovingTo(OnScreen(t.x, t.y), {0, 1}, want), want) << t.name;
  }
  // A top-docked panel's bar runs along its width: the other pair of cursors.
  panel_->LockBar = false;
  panel_->SetAlign(ui::TAlign::alTop);
  panel_->SetBounds(0, 0, 400, 100);
  ASSERT_EQ(panel_->BoundsRect(), (ui::LayoutRect{0, 0, 400, 100}));
  const HCURSOR vert = LoadCursorA(self, "SPLIT_VERT"), vertHotSpot = LoadCursorA(self, "SPLIT_VERTHOTSPOT");
  ASSERT_TRUE(vert && vertHotSpot && vert != vertHotSpot);
  // The bar: y 93..99; the hot spot: 40 % of 400 in the middle, x 120..279.
  const struct {
    int x, y;
    HCURSOR want;
  } horizontal[] = {{20, 96, vert}, {200, 96, vertHotSpot}, {20, 92, arrow}};
  for (const auto& t : horizontal) {
    EXPECT_EQ(CursorAfterMovingTo(OnScreen(t.x, t.y), {1, 0}, t.want), t.want) << t.x << "," << t.y;
  }
}

TEST_F(SidePanel, HotSpotCollapsesAndRestoresWithRealClicks) {
  panel_->SetSizeBarWidth(1);
  panel_->SetHotSpotVisible(true);
  std::vector<int> widthsAtClick;
  panel_->OnHotSpotClick = [&](ui::TObject* sender) {
    EXPECT_EQ(sender, panel_);
    widthsAtClick.push_back(panel_->Width());
  };
  ShowForm();
  ExpectPanelAsRendered("hot spot, plain");
  // Hovering highlights it; leaving turns it plain again.
  wine_test::MoveCursor(OnScreen(116, 150));
  EXPECT_TRUE(PumpUntil([&] { return panel_->HotSpotHighlighted(); }, 3000));
  ExpectPanelAsRendered("hot spot, highlighted");
  wine_test::MoveCursor(OnScreen(60, 150));
  EXPECT_TRUE(PumpUntil([&] { return !panel_->HotSpotHighlighted(); }, 3000));

  wine_test::Click(OnScreen(116, 150));
  ASSERT_TRUE(PumpUntil([&] { return panel_->HotSpotClosed(); }, 5000));
  EXPECT_EQ(panel_->Width(), 8) << "the bar and the gap";
  EXPECT_EQ(panel_->HotSpotPosition(), 120);
  EXPECT_EQ(fill_->Left(), 58);
  EXPECT_EQ(widthsAtClick, std::vector<int>{8});
  wine_test::MoveCursor(OnScreen(60, 150));  // off the panel: the hot spot is drawn plain
  PumpUntil([&] { return !panel_->HotSpotHighlighted(); }, 3000);
  ExpectPanelAsRendered("collapsed: the arrows turn");

  // The bar now lies at x 1..7 of the 8-pixel panel.
  wine_test::Click(OnScreen(4, 150));
  ASSERT_TRUE(PumpUntil([&] { return !panel_->HotSpotClosed(); }, 5000));
  EXPECT_EQ(panel_->Width(), 120);
  EXPECT_EQ(fill_->Left(), 170);
  EXPECT_EQ((widthsAtClick), (std::vector<int>{8, 120}));

  // Dragging a collapsed panel wider clears the collapsed state; so does turning the hot spot off.
  panel_->ToggleHotSpot();
  ASSERT_TRUE(panel_->HotSpotClosed());
  Drag({4, 20}, {34, 20});
  EXPECT_FALSE(panel_->HotSpotClosed());
  EXPECT_EQ(panel_->Width(), 38);
  panel_->ToggleHotSpot();
  ASSERT_TRUE(panel_->HotSpotClosed());
  panel_->SetHotSpotVisible(false);
  EXPECT_FALSE(panel_->HotSpotClosed());
  // A press on the hot spot that moves the bar is a drag, not a click.
  panel_->SetHotSpotVisible(true);
  const size_t clicks = widthsAtClick.size();
  Drag({4, 150}, {64, 150});
  EXPECT_EQ(widthsAtClick.size(), clicks);
  EXPECT_EQ(panel_->Width(), 68);
}

TEST_F(SidePanel, EachBarStyleAndBorderOnTheScreen) {
  ShowForm();
  static const struct {
    const char* name;
    TSplitterStyle style;
    TFrameStyleEx outer, inner;
    int borderWidth;
    bool hotSpot;
    int barWidthAfter;
  } tests[] = {
      {"standard", TSplitterStyle::ssStandard, TFrameStyleEx::fsNone, TFrameStyleEx::fsNone, 0, false, 1},
      {"groove", TSplitterStyle::ssGroove, TFrameStyleEx::fsNone, TFrameStyleEx::fsNone, 0, false, 6},
      {"bump", TSplitterStyle::ssBump, TFrameStyleEx::fsNone, TFrameStyleEx::fsNone, 0, false, 6},
      {"group bar", TSplitterStyle::ssGroupBar, TFrameStyleEx::fsNone, TFrameStyleEx::fsNone, 0, false, 6},
      {"borders", TSplitterStyle::ssStandard, TFrameStyleEx::fsRaised, TFrameStyleEx::fsLowered, 2, false, 1},
      {"button borders, bump and hot spot", TSplitterStyle::ssBump, TFrameStyleEx::fsButtonUp, TFrameStyleEx::fsGroove,
       1, true, 6},
  };
  for (const auto& t : tests) {
    panel_->SetSizeBarWidth(1);
    panel_->SetSizeBarStyle(t.style);
    EXPECT_EQ(panel_->SizeBarWidth(), t.barWidthAfter) << t.name;
    panel_->SetBorderOuter(t.outer);
    panel_->SetBorderInner(t.inner);
    panel_->SetBorderWidth(t.borderWidth);
    panel_->SetHotSpotVisible(t.hotSpot);
    ExpectPanelAsRendered(t.name);
  }
}

TEST_F(SidePanel, RealTimeDragChangesTheWidthDuringTheMove) {
  panel_->RealTimeDrag = true;
  ShowForm();
  const POINT start = OnScreen(118, 150);
  wine_test::MoveCursor(start);
  wine_test::SendMouse(start, {MOUSEEVENTF_LEFTDOWN});
  ASSERT_TRUE(PumpUntil([&] { return panel_->Dragging(); }, 3000));
  wine_test::MoveCursor({start.x + 40, start.y});
  EXPECT_TRUE(PumpUntil([&] { return panel_->Width() == 160; }, 3000)) << panel_->Width();
  EXPECT_TRUE(panel_->Dragging()) << "the button is still down";
  EXPECT_EQ(fill_->Left(), 210);
  wine_test::MoveCursor({start.x + 10, start.y});
  EXPECT_TRUE(PumpUntil([&] { return panel_->Width() == 130; }, 3000)) << panel_->Width();
  wine_test::SendMouse({start.x + 10, start.y}, {MOUSEEVENTF_LEFTUP});
  EXPECT_TRUE(PumpUntil([&] { return !panel_->Dragging(); }, 3000));
  EXPECT_EQ(panel_->Width(), 130);
  // Escape (or losing the mouse) during a real-time drag puts the width back.
  Mouse(WM_LBUTTONDOWN, 128, 150);
  Mouse(WM_MOUSEMOVE, 170, 150);
  EXPECT_EQ(panel_->Width(), 172);
  SendMessageA(panel_->WindowHandle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(panel_->Dragging());
  EXPECT_EQ(panel_->Width(), 130);
}

TEST_F(SidePanel, EscapeKeyDuringARealDragKeepsTheWidth) {
  ShowForm();
  const POINT start = OnScreen(118, 150);
  wine_test::MoveCursor(start);
  wine_test::SendMouse(start, {MOUSEEVENTF_LEFTDOWN});
  ASSERT_TRUE(PumpUntil([&] { return panel_->Dragging(); }, 3000));
  EXPECT_EQ(GetFocus(), panel_->WindowHandle()) << "the panel takes the keys while the outline moves";
  wine_test::MoveCursor({start.x + 50, start.y});
  EXPECT_EQ(panel_->Width(), 120) << "the width waits for the release";
  wine_test::Key(VK_ESCAPE);
  EXPECT_TRUE(PumpUntil([&] { return !panel_->Dragging(); }, 3000));
  wine_test::SendMouse({start.x + 50, start.y}, {MOUSEEVENTF_LEFTUP});
  Pump(200);
  EXPECT_EQ(panel_->Width(), 120);
  // A drag that ends where it began sets the same width; a right-button press does nothing.
  wine_test::MoveCursor(start);
  wine_test::SendMouse(start, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
  Pump(200);
  EXPECT_FALSE(panel_->Dragging());
  EXPECT_EQ(panel_->Width(), 120);
  wine_test::RightClick(start);
  Pump(200);
  EXPECT_FALSE(panel_->Dragging());
  // A release after a real move sets the width.
  wine_test::SendMouse(start, {MOUSEEVENTF_LEFTDOWN});
  ASSERT_TRUE(PumpUntil([&] { return panel_->Dragging(); }, 3000));
  wine_test::MoveCursor({start.x - 30, start.y});
  wine_test::SendMouse({start.x - 30, start.y}, {MOUSEEVENTF_LEFTUP});
  EXPECT_TRUE(PumpUntil([&] { return !panel_->Dragging(); }, 3000));
  EXPECT_EQ(panel_->Width(), 90);
}

TEST_F(SidePanel, SideChoosesTheBarOfAnUndockedPanel) {
  static const struct {
    const char* name;
    ui::TAlign align;
    TSide side;
    RECT bar;
    POINT from, to;
    ui::LayoutRect after;
  } tests[] = {
      {"left", ui::TAlign::alNone, TSide::sdLeft, {96, 0, 100, 100}, {98, 50}, {128, 50}, {150, 40, 130, 100}},
      {"right", ui::TAlign::alNone, TSide::sdRight, {0, 0, 4, 100}, {2, 50}, {-28, 50}, {120, 40, 130, 100}},
      {"top", ui::TAlign::alNone, TSide::sdTop, {0, 96, 100, 100}, {50, 98}, {50, 128}, {150, 40, 100, 130}},
      {"bottom", ui::TAlign::alNone, TSide::sdBottom, {0, 0, 100, 4}, {50, 2}, {50, -28}, {150, 10, 100, 130}},
      {"custom, right", ui::TAlign::alCustom, TSide::sdRight, {0, 0, 4, 100}, {2, 50}, {-28, 50}, {120, 40, 130, 100}},
      // As far as it goes: 340 (the right strip's left edge) less the panel's left edge; 300 less its top.
      {"left, far", ui::TAlign::alNone, TSide::sdLeft, {96, 0, 100, 100}, {98, 50}, {5000, 50}, {150, 40, 190, 100}},
      {"top, far", ui::TAlign::alNone, TSide::sdTop, {0, 96, 100, 100}, {50, 98}, {50, 5000}, {150, 40, 100, 260}},
  };
  ShowForm();
  for (const auto& t : tests) {
    panel_->SetAlign(t.align);
    panel_->SetSide(t.side);
    panel_->SetBounds(150, 40, 100, 100);
    const RECT bar = panel_->SizeBarRect();
    EXPECT_TRUE(EqualRect(&bar, &t.bar)) << t.name << ": " << bar.left << "," << bar.top << "," << bar.right << ","
                                         << bar.bottom;
    Drag(t.from, t.to);
    EXPECT_EQ(panel_->BoundsRect(), t.after) << t.name;
  }
}

TEST_F(SidePanel, DragLimitsOfAPanelThatIsNotAtXZero) {
  // Another strip docked left after the panel takes nothing from the panel's room.
  Strip(ui::TAlign::alLeft, {170, 0, 30, 300}, kLeadColor);
  ShowForm();
  static const struct {
    const char* name;
    int marginMin, marginMax;
    int to;
    int width;
  } tests[] = {
      {"right: 340 less the panel's left edge 50", 0, 0, 5000, 290},
      {"left: the bar and the gap", 0, 0, -5000, 5},
      {"right with a margin", 0, 40, 5000, 250},
      {"left with a margin", 20, 0, -5000, 25},
      {"a margin too large is cut to fit", 0, 1000, 5000, 5},
  };
  for (const auto& t : tests) {
    panel_->SetMarginMin(0);
    panel_->SetMarginMax(0);
    panel_->SetMarginMin(t.marginMin);
    panel_->SetMarginMax(t.marginMax);
    const int bar = panel_->Width() - 2;
    Drag({bar, 100}, {bar + t.to, 100});
    EXPECT_EQ(panel_->Width(), t.width) << t.name;
  }
  EXPECT_EQ(panel_->MarginMax(), 285) << "290 less the bar, the gap";
  panel_->SetMarginMin(-7);
  EXPECT_EQ(panel_->MarginMin(), 0);
}

TEST_F(SidePanel, OutlineOnTheScreenIsTheCheckerboardInverted) {
  ShowForm();
  // The outline at width 160 covers x 156..159 of the panel's coordinates: over the fill panel.
  RECT outline{156, 0, 160, 300};
  MapWindowPoints(panel_->WindowHandle(), nullptr, reinterpret_cast<POINT*>(&outline), 2);
  const SkinPicture before = wine_test::GrabScreen(outline);
  Mouse(WM_LBUTTONDOWN, 118, 150);
  Mouse(WM_MOUSEMOVE, 158, 150);
  const SkinPicture during = wine_test::GrabScreen(outline);
  SkinPicture expected(before.Width(), before.Height());
  skin::CopyRect(expected, 0, 0, before, skin::BoundsOf(before));
  InvertWithOutlinePattern(expected, skin::BoundsOf(expected), -outline.left, -outline.top);
  EXPECT_EQ(Differences(during, expected), 0);
  // Screen pixels whose coordinates add up to an even number are inverted; the others are not.
  const int even = (outline.left + outline.top) % 2 == 0 ? 0 : 1;
  EXPECT_EQ(during.Pixel(even, 0), ~before.Pixel(even, 0) & 0xFFFFFFu);
  EXPECT_EQ(during.Pixel(1 - even, 0), before.Pixel(1 - even, 0));
  // Escape erases it and leaves the width.
  SendMessageA(panel_->WindowHandle(), WM_KEYDOWN, VK_ESCAPE, 0);
  const SkinPicture after = wine_test::GrabScreen(outline);
  EXPECT_EQ(Differences(after, before), 0);
  EXPECT_EQ(panel_->Width(), 120);
}

TEST_F(SidePanel, ResizeNotificationsAfterLoading) {
  int resizes = 0;
  auto* late = new TSizePanel(form_, form_);
  late->OnResize = [&](ui::TObject*) { ++resizes; };
  late->SetBounds(0, 0, 80, 300);  // still being set up by its form
  EXPECT_EQ(resizes, 0);
  late->Loaded();
  late->SetBounds(0, 0, 90, 300);
  EXPECT_GE(resizes, 1);
  // No parent: asking for the room fails with the designed text.
  TSizePanel orphan(nullptr, nullptr);
  try {
    orphan.ClampPosition(10);
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "No parent specified");
  }
}

}  // namespace
}  // namespace tavlox::browser
