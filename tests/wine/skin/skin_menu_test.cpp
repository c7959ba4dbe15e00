// The skinned popup menu on the real platform: its window (class, styles, top-most without
// activation, region), its picture against the portable rendering, keys through the shared
// message hook, the polled mouse with real input, submenus after the hover wait, and closing
// (1228 to the opener and the form, the close event once, the hook put back).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinResource.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/RealInput.h"
#include "ui/Application.h"
#include "ui/Forms.h"

namespace tavlox::skin {
namespace {

using wine_test::Click;
using wine_test::Key;
using wine_test::PumpApp;
using wine_test::PumpAppUntil;
using wine_test::PutCursor;

// Loads the skin resource once, on the first call, into an object that lives for the rest of the
// run, so every test can hand the same skin data to the menu.
const TskSkinData& Skin() {
  static TskSkinData* data = [] {
    auto* d = new TskSkinData;
    d->LoadCompressed(ReadSkinResource());
    return d;
  }();
  return *data;
}

// A form that counts what reaches its window.
class TestForm : public ui::TForm {
 public:
  // The zero size in SetBounds only places the form at 100,100; SetClientSize then makes the
  // client 500 by 400, so the form covers the point 150,350 that the mouse test clicks, left of
  // and below a menu opened at 300,200.
  explicit TestForm(ui::TComponent* owner) : ui::TForm(owner, "TMenuTestForm") {
    SetBounds(100, 100, 0, 0);
    SetClientSize(500, 400);
  }
  // The counters are raised by WndProc. keys counts key-downs that reach the form's window, closed
  // counts menu-closed messages, and chosen counts menu-chosen messages.
  int keys = 0, closed = 0, chosen = 0;

 protected:
  // Counts first, then passes every message on to the base form so that the form still behaves
  // normally.
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override {
    if (msg == WM_KEYDOWN) ++keys;
    if (msg == kMsgSkinMenuClosed) ++closed;
    if (msg == kMsgSkinMenuChosen) ++chosen;
    return ui::TForm::WndProc(msg, wparam, lparam);
  }
};

// A plain window that counts the menu's messages, as the control that opened it.
struct Opener {
  HWND hwnd = nullptr;
  // The list is static because the window procedure is static and has no object to reach. Each
  // Opener clears it, so a test sees only the messages for its own menu.
  static inline std::vector<UINT> seen;
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == kMsgSkinMenuClosed || m == kMsgSkinMenuChosen) seen.push_back(m);
    return DefWindowProcA(h, m, w, l);
  }
  Opener() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MenuTestOpener";
    // A second registration of the same class fails, but the window below is still created from
    // the class that is already registered.
    RegisterClassA(&wc);
    // A 1-by-1 popup that is never shown; it serves only as the window the menu reports back to.
    hwnd = CreateWindowExA(0, "MenuTestOpener", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
    seen.clear();
  }
  ~Opener() { DestroyWindow(hwnd); }
};

// Each test gets its own application, a shown foreground form and a menu on that form. The items
// are the main frame's system menu, with callbacks that record which command ran.
struct Fixture {
  ui::TApplication app;
  TestForm* form = nullptr;
  TskSkinMenu* menu = nullptr;
  std::vector<std::string> ran;
  MenuItem items;
  Fixture() {
    app.CreateForm(form);
    form->Show();
    SetForegroundWindow(form->Handle());
    PumpApp(app, 100);
    // The menu is created only after the form is foreground and pumped, so the tests can check
    // that the form keeps the activation.
    menu = new TskSkinMenu(form, form);
    // A local frame model configured as the main form, used only to produce the system menu items
    // it lists.
    SkinFrameModel frame;
    frame.SetConfig(FrameConfigFor(FrameForm::Main));
    // Minimize is recorded as "minimize", Close as "close" and any other command as "other". Each
    // callback also checks that the menu is gone by the time the command runs.
    items = SystemMenuOf(frame.SystemMenuItems(), [this](FrameCommand c) {
      ran.push_back(c == FrameCommand::Minimize ? "minimize" : c == FrameCommand::Close ? "close" : "other");
      EXPECT_FALSE(menu->Visible()) << "the menu closes before the command runs";
      EXPECT_TRUE(menu->Windows().empty());
    });
  }
  // Level 0 is the top menu and level 1 its submenu. at() throws if that level is not open.
  HWND Popup(int level = 0) const { return menu->Windows().at(level)->WindowHandle(); }
  const SkinMenuPopup& Model(int level = 0) const { return menu->Windows().at(level)->Popup(); }
  // The screen point in the middle of an item.
  POINT ItemPoint(int index, int level = 0) const {
    RECT w;
    GetWindowRect(Popup(level), &w);
    const SkinRect r = Model(level).ItemRect(index);
    // For instance, a window at 300,200 with an item rect of 2..62 by 25..47 gives the screen
    // point 332,236.
    return {w.left + (r.left + r.right) / 2, w.top + (r.top + r.bottom) / 2};
  }
};

TEST(SkinMenu, WindowIsATopMostToolWindowThatNeverTakesActivation) {
  Fixture f;
  // The anchor rectangle has no size, so the menu's top-left lands exactly on 300,200.
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  ASSERT_EQ(f.menu->Windows().size(), 1u);
  const HWND popup = f.Popup();
  char cls[64] = {};
  GetClassNameA(popup, cls, sizeof cls);
  EXPECT_STREQ(cls, "TskSkinPopupWindow");
  // Masking with both bits and comparing against both checks that the two class styles are set
  // together.
  EXPECT_EQ(GetClassLongPtrA(popup, GCL_STYLE) & (CS_SAVEBITS | CS_DROPSHADOW),
            static_cast<ULONG_PTR>(CS_SAVEBITS | CS_DROPSHADOW));
  EXPECT_TRUE(GetWindowLongPtrA(popup, GWL_STYLE) & WS_POPUP);
  const LONG_PTR ex = GetWindowLongPtrA(popup, GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_TRUE(IsWindowVisible(popup));
  EXPECT_EQ(GetWindow(popup, GW_OWNER), f.form->Handle());
  RECT r;
  GetWindowRect(popup, &r);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 200);
  EXPECT_EQ(r.bottom - r.top, 49) << "22 + 3 + 22 + 2";
  // The width follows the widest caption: the text width plus 64 pixels.
  EXPECT_EQ(r.right - r.left, f.Model().WidestText() + 64);
  EXPECT_EQ(f.Model().Selected(), 0) << "最小化 selected";
  EXPECT_EQ(GetForegroundWindow(), f.form->Handle()) << "the form keeps the activation";
  // Answering MA_NOACTIVATE means a click on the menu does not take the activation away from the
  // form.
  EXPECT_EQ(SendMessageA(popup, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(f.form->Handle()),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  // The mask cuts the corners.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(popup, region), ERROR);
  // The corner pixel lies outside the mask, while 60,24 lies inside the items.
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_TRUE(PtInRegion(region, 60, 24));
  DeleteObject(region);

  // Opening again closes the first menu; an item without children opens nothing.
  MenuItem none;
  // Popup returns false for an item with no children, but it still closes the open menu. IsWindow
  // being false shows that the old popup was destroyed, not just hidden.
  EXPECT_FALSE(f.menu->Popup(none, {10, 10, 10, 10}, &Skin()));
  EXPECT_FALSE(f.menu->Visible());
  EXPECT_FALSE(IsWindow(popup));

  // Without skin data: the default look with 20-pixel items.
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, nullptr));
  GetWindowRect(f.Popup(), &r);
  // Without skin data the items are 20 pixels high, so 20 + 4 + 20 + 6 gives 50.
  EXPECT_EQ(r.bottom - r.top, 20 + 4 + 20 + 6);
  // Closed here so that no popup outlives the fixture's form and application.
  f.menu->CloseAll();
}

TEST(SkinMenu, DrawsThePortablePictureWithTheTexts) {
  Fixture f;
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  PumpApp(f.app, 200);
  const SkinMenuPopup& model = f.Model();
  const MenuColors colors = SystemMenuColors();
  const SkinPicture expected = model.Render(colors);
  RECT w;
  GetWindowRect(f.Popup(), &w);
  HDC screen = GetDC(nullptr);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // The region is read so that pixels cut away by the mask, which show whatever lies behind, are
  // skipped.
  GetWindowRgn(f.Popup(), region);
  int compared = 0, differ = 0, textInk = 0;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) {
      if (!PtInRegion(region, x, y)) continue;
      // Caption and shortcut rectangles are left out of the comparison; their differing pixels are
      // counted as textInk instead.
      bool inText = false;
      for (int i = 0; i < model.Count(); ++i) {
        if (model.Items()[i]->IsSeparator()) continue;
        const MenuItemText t = model.TextOf(i, colors);
        for (const SkinRect& tr : {t.captionRect, t.shortcutRect})
          if (x >= tr.left && x < tr.right && y >= tr.top && y < tr.bottom) inText = true;
      }
      // Converts the screen's colour value into the pixel format the portable picture uses, so the
      // two can be compared.
      const uint32_t shown = PixelFromColorRef(GetPixel(screen, w.left + x, w.top + y));
      if (inText) {
        if (shown != expected.Pixel(x, y)) ++textInk;
        continue;
      }
      ++compared;
      if (shown != expected.Pixel(x, y)) ++differ;
    }
  DeleteObject(region);
  ReleaseDC(nullptr, screen);
  // This floor keeps the test from passing when almost nothing was compared.
  EXPECT_GT(compared, 1000);
  EXPECT_EQ(differ, 0) << "pixels outside the texts differ from the portable picture";
  EXPECT_GT(textInk, 20) << "the texts are drawn";
  f.menu->CloseAll();
}

TEST(SkinMenu, KeysGoToTheMenuThroughTheSharedHook) {
  Fixture f;
  // The main pane's keyboard filter is there first.
  int filtered = 0;
  // The filter is installed before the menu opens, so the menu's hook must go in front of it and
  // then give it back.
  auto filter = f.app.MessageHooks().Install([&](MSG& m, bool&) {
    if (m.message == WM_KEYDOWN) ++filtered;
  });
  Opener opener;
  int closeEvents = 0;
  f.menu->OnClose = [&](ui::TObject*) { ++closeEvents; };
  // The fourth argument makes the opener window receive the closed and chosen messages.
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin(), opener.hwnd));
  SetFocus(f.form->Handle());
  Key(VK_DOWN);
  // From item 0, Down passes the separator at 1 and lands on 2.
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.Model().Selected() == 2; })) << "Down skips the separator";
  EXPECT_EQ(f.form->keys, 0) << "keys go to the menu, not to the window";
  EXPECT_EQ(filtered, 0) << "the kept handler is not called meanwhile";
  Key(VK_RETURN);
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return !f.ran.empty(); }));
  EXPECT_EQ(f.ran, std::vector<std::string>{"close"});
  EXPECT_FALSE(f.menu->Visible());
  EXPECT_EQ(closeEvents, 1);
  EXPECT_EQ(f.form->closed, 1) << "1228 to the form";
  // The opener hears the close before the choice.
  EXPECT_EQ(Opener::seen, (std::vector<UINT>{kMsgSkinMenuClosed, kMsgSkinMenuChosen}));
  // The filter has the keys again.
  Key('A');
  // Once the menu has closed, the filter is reached again by a plain key.
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return filtered == 1; }));

  // Escape closes without action; the close event, once set, fires once.
  f.menu->OnClose = [&](ui::TObject*) { ++closeEvents; };
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  Key(VK_ESCAPE);
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return !f.menu->Visible(); }));
  EXPECT_EQ(f.ran.size(), 1u);
  // OnClose was set again before this popup, so Escape raises the count from 1 to 2.
  EXPECT_EQ(closeEvents, 2);
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  f.menu->CloseAll();
  EXPECT_EQ(closeEvents, 2) << "the event was cleared after firing";
  // One close message reaches the form for each closing so far: Return, Escape and CloseAll.
  EXPECT_EQ(f.form->closed, 3);

  // The filter installed while the menu is open: after the menu closes it has the keys.
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  // Removes the first filter while the menu's hook is still installed.
  filter.Reset();
  int later = 0;
  auto second = f.app.MessageHooks().Install([&](MSG& m, bool&) {
    if (m.message == WM_KEYDOWN) ++later;
  });
  Key(VK_DOWN);
  PumpApp(f.app, 100);
  EXPECT_EQ(later, 1) << "installed last, it is in front of the menu";
  // With the later handler in front, the menu's selection stays at 0.
  EXPECT_EQ(f.Model().Selected(), 0);
  second.Reset();
  Key(VK_DOWN);
  // After that handler is removed, the menu gets Down again and moves to item 2.
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.Model().Selected() == 2; }));
  f.menu->CloseAll();
  // Empty means the menu removed its own hook when it closed.
  EXPECT_TRUE(f.app.MessageHooks().Empty());
}

TEST(SkinMenu, MouseSelectsPollingAndChoosesOnRelease) {
  Fixture f;
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  // The cursor is moved without a click, so only the menu's polling can change the selection.
  PutCursor(f.ItemPoint(2));
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.Model().Selected() == 2; })) << "the 50 ms poll selects";
  PutCursor(f.ItemPoint(1));
  PumpApp(f.app, 150);
  // Hovering over the separator leaves the earlier selection in place.
  EXPECT_EQ(f.Model().Selected(), 2) << "the separator is never selected";
  Click(f.ItemPoint(1));
  PumpApp(f.app, 200);
  EXPECT_TRUE(f.menu->Visible()) << "a click on the separator does nothing";
  EXPECT_TRUE(f.ran.empty());
  Click(f.ItemPoint(0));
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return !f.ran.empty(); }));
  EXPECT_EQ(f.ran, std::vector<std::string>{"minimize"});
  EXPECT_FALSE(f.menu->Visible());

  // A click outside closes it without action.
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  PumpApp(f.app, 100);
  Click({150, 350});
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return !f.menu->Visible(); }));
  EXPECT_EQ(f.ran.size(), 1u);

  // So does a click on another program's window that takes the activation.
  ASSERT_TRUE(f.menu->Popup(f.items, {300, 200, 300, 200}, &Skin()));
  PumpApp(f.app, 100);
  RECT form;
  GetWindowRect(f.form->Handle(), &form);
  // The point is past the form's bottom-right corner, where another window takes the click.
  Click({form.right + 50, form.bottom + 50});
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return !f.menu->Visible(); }));
  EXPECT_EQ(f.ran.size(), 1u);
}

TEST(SkinMenu, SubmenusOpenAfterTheHoverWait) {
  Fixture f;
  std::vector<std::string> ran;
  MenuItem root;
  // Each item records its own caption, ampersand included, so clicking Beta records "&Beta".
  auto item = [&](const char* caption) {
    MenuItem i;
    i.name = i.caption = caption;
    i.onClick = [&ran, caption] { ran.push_back(caption); };
    return i;
  };
  root.items = {item("&One"), item("-"), item("&More")};
  root.items[2].items = {item("&Alpha"), item("&Beta")};
  ASSERT_TRUE(f.menu->Popup(root, {300, 200, 300, 200}, &Skin()));
  PutCursor(f.ItemPoint(2));
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.Model().Selected() == 2; }));
  const auto selectedAt = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.menu->Windows().size() == 2; }));
  // The submenu opens no sooner than 400 ms after its parent item became selected.
  EXPECT_GE(std::chrono::steady_clock::now() - selectedAt, std::chrono::milliseconds(400)) << "the wait";
  RECT parent, sub;
  GetWindowRect(f.Popup(0), &parent);
  GetWindowRect(f.Popup(1), &sub);
  // The submenu's left edge starts at the parent's right edge.
  EXPECT_EQ(sub.left, parent.right);
  EXPECT_EQ(f.Model(1).Selected(), 0);
  // Keys go to the submenu; Left closes it.
  Key(VK_LEFT);
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.menu->Windows().size() == 1; }));
  // Right reopens the submenu straight away, without waiting for the hover delay.
  Key(VK_RIGHT);
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return f.menu->Windows().size() == 2; }));
  Click(f.ItemPoint(1, 1));
  ASSERT_TRUE(PumpAppUntil(f.app, [&] { return !ran.empty(); }));
  EXPECT_EQ(ran, std::vector<std::string>{"&Beta"});
  EXPECT_FALSE(f.menu->Visible());
}

TEST(SkinMenu, LongMenusStayOnTheWorkArea) {
  Fixture f;
  MenuItem root;
  for (int i = 0; i < 200; ++i) {
    MenuItem it;
    it.name = it.caption = "item " + std::to_string(i);
    root.items.push_back(it);
  }
  ASSERT_TRUE(f.menu->Popup(root, {300, 200, 300, 200}, &Skin()));
  RECT r, work;
  GetWindowRect(f.Popup(), &r);
  // The top and bottom of the menu are checked against the primary work area.
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_GE(r.top, work.top);
  EXPECT_LE(r.bottom, work.bottom);
  EXPECT_TRUE(f.Model().Scrolling());
  // KeyDown is called directly, so the hook plays no part here; 150 presses move the selection
  // from item 0 to item 150.
  for (int i = 0; i < 150; ++i) f.menu->KeyDown(VK_DOWN);
  EXPECT_EQ(f.Model().Selected(), 150);
  // The selected item has been scrolled into the visible band of items.
  EXPECT_LE(f.Model().ItemRect(150).bottom, f.Model().ItemsBand().bottom);
  f.menu->CloseAll();
}

}  // namespace
}  // namespace tavlox::skin
