// The frame model with our shipped skin (Portal_Blue, as the build makes it) and with small skins
// built here: geometry, object places, caption buttons, hit tests, size limits, window states,
// the system menu, caption text and the pictures drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "PortalBlueSkin.h"
#include "RasterFixtures.h"
#include "skin/SkinFrameModel.h"

using namespace tavlox::skin;

namespace {

// Config and skin data are set before the size, the order every test here follows.
SkinFrameModel Model(FrameForm form, int w, int h, const TskSkinData* data = &PortalBlue()) {
  SkinFrameModel m;
  m.SetConfig(FrameConfigFor(form));
  m.SetSkinData(data);
  m.SetSize(w, h);
  return m;
}

// The first object of the model whose record has this name (or, for the default frame, this
// command), or null.
const FrameObject* Named(const SkinFrameModel& m, const char* name) {
  // Linear scan that returns the first match and skips objects without a record.
  for (const FrameObject& o : m.Objects())
    if (o.record && o.record->name == name) return &o;
  return nullptr;
}
int IndexOf(const SkinFrameModel& m, const char* name) {
  const FrameObject* o = Named(m, name);
  // The index comes from the pointer's distance into Objects(); -1 when the name is absent.
  return o ? static_cast<int>(o - m.Objects().data()) : -1;
}

// Cells of a 3-column grid of 21 x 21 images, 27 apart across and 22 down; Cell(4) is {27, 22, 48,
// 43}. ButtonImagesByState uses cell 0 for normal, 1 for hovered, 2 for pressed and 3 for an
// inactive window.
SkinRect Cell(int i) { return {(i % 3) * 27, (i / 3) * 22, (i % 3) * 27 + 21, (i / 3) * 22 + 21}; }

TEST(SkinFrameModel, GeometryOfThePortalBlueFrame) {
  const SkinFrameModel m = Model(FrameForm::Main, 972, 607);
  EXPECT_TRUE(m.Skinned());
  // The insets are the client rectangle's distance to each window edge: 972 - 969 = 3 on the right
  // and 607 - 603 = 4 at the bottom.
  EXPECT_EQ(m.Insets(), (FrameInsets{3, 29, 3, 4}));
  const FrameGeometry& g = m.Geometry();
  EXPECT_EQ(g.clientRect, (SkinRect{3, 29, 969, 603}));
  EXPECT_EQ(g.captionRect, (SkinRect{3, 5, 969, 24}));
  EXPECT_EQ(g.maskArea, (SkinRect{3, 3, 969, 604}));
  EXPECT_EQ(g.rightTop, (SkinPoint{967, 30}));
  EXPECT_EQ(g.leftBottom, (SkinPoint{6, 600}));
  EXPECT_EQ(g.rightBottom, (SkinPoint{964, 600}));
  EXPECT_EQ(g.hitLeftTop, (SkinPoint{7, 6}));
  EXPECT_EQ(g.hitRightTop, (SkinPoint{966, 8}));
  EXPECT_EQ(g.hitLeftBottom, (SkinPoint{9, 599}));
  EXPECT_EQ(g.hitRightBottom, (SkinPoint{963, 600}));
}

TEST(SkinFrameModel, CaptionButtonsOfTheMainWindowAtAnyWidth) {
  for (int w : {972, 640, 285, 200}) {
    const SkinFrameModel m = Model(FrameForm::Main, w, 300);
    const FrameObject* close = Named(m, "closebutton");
    const FrameObject* min = Named(m, "minbutton");
    const FrameObject* sys = Named(m, "sysmenubutton");
    const FrameObject* caption = Named(m, "caption");
    ASSERT_TRUE(close && min && sys && caption);
    // Buttons are pinned to the right edge: close starts 24 in, and minimise sits 23 further left
    // (21 wide, 2 apart). The caption fills the gap from the icon's right edge (19) to minimise's
    // left edge.
    EXPECT_EQ(close->rect, (SkinRect{w - 24, 5, w - 3, 26})) << w;
    EXPECT_EQ(min->rect, (SkinRect{w - 47, 5, w - 26, 26})) << w;
    EXPECT_TRUE(sys->showsIcon);
    EXPECT_EQ(sys->rect, (SkinRect{3, 6, 19, 22})) << w << ": a 16 x 16 small icon";
    EXPECT_EQ(caption->rect, (SkinRect{19, 4, w - 47, 24})) << w;
    for (const char* hidden : {"maxbutton", "rollupbutton", "traybutton"}) {
      EXPECT_FALSE(Named(m, hidden)->visible) << hidden;
      EXPECT_FALSE(Named(m, hidden)->enabled) << hidden;
    }
    // The minimum size is the same at every width, even when the window is already 200 wide.
    EXPECT_EQ(m.MinTrackSize(), (SkinPoint{200, 33}));
  }
  const SkinFrameModel m = Model(FrameForm::Main, 972, 607);
  EXPECT_EQ(Named(m, "closebutton")->rect.left, 948);
  EXPECT_EQ(Named(m, "minbutton")->rect.left, 925);
  // Objects of menus take no part in the frame.
  EXPECT_EQ(Named(m, "menuitem"), nullptr);
  EXPECT_EQ(Named(m, "menubarclosebutton"), nullptr);
  EXPECT_EQ(Named(m, "mainmenubaritem"), nullptr);
}

TEST(SkinFrameModel, CaptionButtonsOfEachForm) {
  static const struct {
    FrameForm form;
    std::map<std::string, SkinRect> shown;  // visible buttons and their places at width 500
    SkinRect caption;
  } tests[] = {
      {FrameForm::About, {{"closebutton", {476, 5, 497, 26}}, {"sysmenubutton", {3, 4, 24, 25}}}, {24, 4, 476, 24}},
      {FrameForm::Download, {{"closebutton", {476, 5, 497, 26}}, {"sysmenubutton", {3, 4, 24, 25}}}, {24, 4, 476, 24}},
      {FrameForm::Settings,
       {{"closebutton", {476, 5, 497, 26}},
        {"maxbutton", {453, 5, 474, 26}},
        {"minbutton", {430, 5, 451, 26}},
        {"rollupbutton", {407, 5, 428, 26}},
        {"sysmenubutton", {3, 4, 24, 25}}},
       {24, 4, 407, 24}},
  };
  // Only standard buttons are checked. Each visible one must sit at its listed place, and every
  // other must be hidden. The caption always ends at the left edge of the leftmost visible button
  // (407 for the settings window).
  for (const auto& t : tests) {
    const SkinFrameModel m = Model(t.form, 500, 300);
    for (const FrameObject& o : m.Objects()) {
      if (o.kind != FrameObjectKind::StdButton) continue;
      auto it = t.shown.find(o.record->name);
      EXPECT_EQ(o.visible, it != t.shown.end()) << static_cast<int>(t.form) << " " << o.record->name;
      if (it != t.shown.end()) EXPECT_EQ(o.rect, it->second) << static_cast<int>(t.form) << " " << o.record->name;
      EXPECT_FALSE(o.showsIcon) << "ShowIcon is off on the dialogs";
    }
    EXPECT_EQ(Named(m, "caption")->rect, t.caption) << static_cast<int>(t.form);
  }
}

TEST(SkinFrameModel, HidingTheCaptionButtons) {
  FrameConfig c = FrameConfigFor(FrameForm::Settings);
  c.hideCaptionButtons = true;
  SkinFrameModel m;
  m.SetConfig(c);
  m.SetSkinData(&PortalBlue());
  m.SetSize(500, 300);
  for (const FrameObject& o : m.Objects())
    if (o.kind == FrameObjectKind::StdButton) EXPECT_FALSE(o.visible) << o.record->name;
  // The caption keeps its left edge; its right edge is the buttons' start plus their gap.
  EXPECT_EQ(Named(m, "caption")->rect, (SkinRect{5, 4, 497 + 2, 24}));
}

TEST(SkinFrameModel, HitTestsOfTheMainWindow) {
  SkinFrameModel m = Model(FrameForm::Main, 972, 607);
  const int close = IndexOf(m, "closebutton");
  static const struct {
    SkinPoint p;
    int hovered;  // -1 none, 1 the close button
    FrameHit expected;
  } tests[] = {
      {{500, 300}, -1, FrameHit::Client},
      {{500, 12}, -1, FrameHit::Caption},
      {{960, 12}, -1, FrameHit::Object},   // close button
      {{935, 12}, -1, FrameHit::Object},   // minimise button
      {{10, 12}, -1, FrameHit::Object},    // the icon
      {{960, 12}, 1, FrameHit::Object},
      {{0, 300}, -1, FrameHit::Left},
      {{2, 300}, -1, FrameHit::Left},
      {{971, 300}, -1, FrameHit::Right},
      {{969, 300}, -1, FrameHit::Right},
      {{500, 0}, -1, FrameHit::Top},
      {{500, 2}, -1, FrameHit::Top},
      {{500, 606}, -1, FrameHit::Bottom},
      {{500, 604}, -1, FrameHit::Bottom},
      {{2, 5}, -1, FrameHit::TopLeft},
      {{969, 5}, -1, FrameHit::TopRight},
      {{0, 606}, -1, FrameHit::BottomLeft},
      {{971, 606}, -1, FrameHit::BottomRight},
      {{3, 300}, -1, FrameHit::Client},
      {{500, 28}, -1, FrameHit::Object},   // below the caption object, above the client
  };
  // The expected hit is compared by name so a failure prints something readable. Only rows with
  // hovered 1 pass the close button's index.
  for (const auto& t : tests)
    EXPECT_EQ(FrameHitName(m.HitTest(t.p, t.hovered == 1 ? close : -1, false)), std::string(FrameHitName(t.expected)))
        << t.p.x << "," << t.p.y;

  // A maximised window offers no sizing, so the left edge becomes part of an object.
  m.SetState(FrameWindowState::Maximized);
  EXPECT_EQ(m.HitTest({0, 300}, -1, false), FrameHit::Object) << "no sizing while maximised";
  m.SetState(FrameWindowState::Normal);
  // Once rolled up, the caption still drags, but the former client area belongs to an object.
  m.SetRolledUp(true);
  EXPECT_EQ(m.HitTest({500, 12}, -1, false), FrameHit::Caption);
  EXPECT_EQ(m.HitTest({500, 300}, -1, false), FrameHit::Object);
}

TEST(SkinFrameModel, RegionOfTheShippedMask) {
  const SkinFrameModel m = Model(FrameForm::Main, 972, 607);
  ASSERT_TRUE(m.HasShapedRegion());
  const std::vector<SkinRect>& region = m.RegionRects();
  ASSERT_FALSE(region.empty());
  // The first rectangle of the region is the mask area found in GeometryOfThePortalBlueFrame.
  EXPECT_EQ(region[0], (SkinRect{3, 3, 969, 604}));
  // Rectangles are half-open: right and bottom are outside.
  auto in = [&region](int x, int y) {
    return std::any_of(region.begin(), region.end(),
                       [x, y](const SkinRect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
  };
  EXPECT_FALSE(in(0, 0)) << "the top corners are round";
  EXPECT_FALSE(in(971, 0));
  EXPECT_TRUE(in(0, 300));
  EXPECT_TRUE(in(500, 0));
  EXPECT_TRUE(in(0, 606));
  EXPECT_TRUE(in(971, 606));
  for (const SkinRect& r : region) {
    // No region rectangle may reach beyond the 972 x 607 window.
    ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 972 && r.bottom <= 607);
  }
}

TEST(SkinFrameModel, SizeLimits) {
  static const struct {
    const char* name;
    int minWidth, minHeight;
    bool rolledUp;
    FrameWindowState state;
    SkinPoint expected;
  } tests[] = {
      {"skin's own", 0, 0, false, FrameWindowState::Normal, {200, 33}},
      {"MinWidth wider than the picture", 300, 0, false, FrameWindowState::Normal, {300, 33}},
      {"MinWidth narrower than the picture", 250, 0, false, FrameWindowState::Normal, {200, 33}},
      {"MinWidth while minimised", 300, 0, false, FrameWindowState::Minimized, {200, 33}},
      {"MinHeight", 0, 100, false, FrameWindowState::Normal, {200, 100}},
      {"MinHeight while rolled up", 0, 100, true, FrameWindowState::Normal, {200, 33}},
  };
  // Per the table, minWidth only raises the skin's 200 and is ignored while minimised, and
  // minHeight is ignored while rolled up.
  for (const auto& t : tests) {
    FrameConfig c = FrameConfigFor(FrameForm::Settings);
    c.minWidth = t.minWidth;
    c.minHeight = t.minHeight;
    SkinFrameModel m;
    m.SetConfig(c);
    m.SetSkinData(&PortalBlue());
    m.SetState(t.state);
    m.SetRolledUp(t.rolledUp);
    m.SetSize(500, 300);
    EXPECT_EQ(m.MinTrackSize(), t.expected) << t.name;
  }
  SkinFrameModel m = Model(FrameForm::Main, 500, 300);
  // The maximum size is the work area, or the whole monitor when the third argument is true.
  EXPECT_EQ(m.MaxTrackSize({0, 0, 1024, 740}, {0, 0, 1024, 768}), (SkinPoint{1024, 740}));
  EXPECT_EQ(m.MaxTrackSize({0, 0, 1024, 740}, {0, 0, 1024, 768}, true), (SkinPoint{1024, 768}));
  FrameConfig capped = FrameConfigFor(FrameForm::Main);
  capped.maxWidth = 800;
  m.SetConfig(capped);
  // maxWidth caps only the width.
  EXPECT_EQ(m.MaxTrackSize({0, 0, 1024, 740}, {0, 0, 1024, 768}), (SkinPoint{800, 740}));
  // The frame without a skin has its own minimum of 130 x 25.
  EXPECT_EQ(Model(FrameForm::Main, 500, 300, nullptr).MinTrackSize(), (SkinPoint{130, 25})) << "no skin";
}

TEST(SkinFrameModel, CaptionDoubleClick) {
  const unsigned main = FrameConfigFor(FrameForm::Main).borderIcons;
  const unsigned settings = FrameConfigFor(FrameForm::Settings).borderIcons;
  static const struct {
    const char* name;
    unsigned icons;
    bool sizeable;
    FrameWindowState state;
    bool rolledUp;
    FrameCommand expected;
  } tests[] = {
      {"main window: nothing", main, true, FrameWindowState::Normal, false, FrameCommand::None},
      {"settings: maximise", settings, true, FrameWindowState::Normal, false, FrameCommand::Maximize},
      {"settings maximised: restore", settings, true, FrameWindowState::Maximized, false, FrameCommand::Restore},
      {"minimised: restore", main, true, FrameWindowState::Minimized, false, FrameCommand::Restore},
      {"rolled up: roll down", settings, true, FrameWindowState::Normal, true, FrameCommand::RollDown},
      {"not sizeable: roll up", settings, false, FrameWindowState::Normal, false, FrameCommand::RollUp},
      {"not sizeable, no roll-up", biSystemMenu | biMaximize, false, FrameWindowState::Normal, false,
       FrameCommand::None},
  };
  // CaptionDoubleClick uses no model, only the arguments. Per the table: minimised restores,
  // rolled up rolls down, sizeable maximises or restores when the icons allow it, and a fixed-size
  // window rolls up when it has the roll-up icon, otherwise does nothing.
  for (const auto& t : tests) EXPECT_EQ(CaptionDoubleClick(t.sizeable, t.state, t.rolledUp, t.icons), t.expected) << t.name;
}

TEST(SkinFrameModel, ButtonCommands) {
  SkinFrameModel m = Model(FrameForm::Settings, 500, 300);
  // Releasing a button maps its object index to a command; the caption and -1 give None.
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "closebutton")), FrameCommand::Close);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "maxbutton")), FrameCommand::Maximize);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "minbutton")), FrameCommand::Minimize);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "rollupbutton")), FrameCommand::RollUp);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "caption")), FrameCommand::None);
  EXPECT_EQ(m.ReleaseCommand(-1), FrameCommand::None);
  // The command depends on the state: maximise turns into restore when maximised, roll-up into
  // roll-down when rolled up, and minimise into restore when minimised.
  m.SetState(FrameWindowState::Maximized);
  m.SetRolledUp(true);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "maxbutton")), FrameCommand::Restore);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "rollupbutton")), FrameCommand::RollDown);
  m.SetState(FrameWindowState::Minimized);
  EXPECT_EQ(m.ReleaseCommand(IndexOf(m, "minbutton")), FrameCommand::Restore);
}

// Item names in menu order, with "-" for separators.
std::vector<std::string> MenuNames(const SkinFrameModel& m) {
  std::vector<std::string> names;
  for (const SystemMenuItem& i : m.SystemMenuItems()) names.push_back(i.name);
  return names;
}

TEST(SkinFrameModel, SystemMenuByFormAndState) {
  using Names = std::vector<std::string>;
  static const struct {
    const char* name;
    FrameForm form;
    FrameWindowState state;
    bool rolledUp;
    Names expected;
  } tests[] = {
      {"main", FrameForm::Main, FrameWindowState::Normal, false, {"SKF_MINITEM", "-", "SKF_CLOSE"}},
      {"main minimised", FrameForm::Main, FrameWindowState::Minimized, false, {"SKF_RESTORE", "-", "SKF_CLOSE"}},
      {"about", FrameForm::About, FrameWindowState::Normal, false, {"SKF_CLOSE"}},
      {"settings", FrameForm::Settings, FrameWindowState::Normal, false,
       {"SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "-", "SKF_CLOSE"}},
      {"settings maximised", FrameForm::Settings, FrameWindowState::Maximized, false,
       {"SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "-", "SKF_CLOSE"}},
      {"settings rolled up", FrameForm::Settings, FrameWindowState::Normal, true,
       {"SKF_MINITEM", "SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"}},
      {"settings minimised", FrameForm::Settings, FrameWindowState::Minimized, false,
       {"SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"}},
  };
  // Per the table, the state swaps the item it has undone for SKF_RESTORE: SKF_MAXITEM when
  // maximised, SKF_ROLLUP when rolled up and SKF_MINITEM when minimised.
  for (const auto& t : tests) {
    SkinFrameModel m = Model(t.form, 500, 300);
    m.SetState(t.state);
    m.SetRolledUp(t.rolledUp);
    EXPECT_EQ(MenuNames(m), t.expected) << t.name;
  }
  const std::vector<SystemMenuItem> items = Model(FrameForm::Main, 500, 300).SystemMenuItems();
  // caption holds the multibyte bytes and captionUtf8 the same label in UTF-8; only the close item
  // has a shortcut.
  EXPECT_EQ(items[0].caption, "\xd7\xee\xd0\xa1\xbb\xaf");
  EXPECT_EQ(items[0].captionUtf8, "最小化");
  EXPECT_EQ(items[0].shortcut, "");
  EXPECT_EQ(items[2].captionUtf8, "关闭");
  EXPECT_EQ(items[2].shortcut, "Alt+F4");
  EXPECT_EQ(items[2].command, FrameCommand::Close);
}

TEST(SkinFrameModel, CaptionTextPlacement) {
  // Every byte 8 pixels wide, 16 high: the text rectangle of the main window's caption at 972 is
  // 23..924 (textrect 4,2,274,20 moved to the object 19..925 and grown by its extra width).
  const SkinFrameModel m = Model(FrameForm::Main, 972, 607);
  const auto* record = dynamic_cast<const TskDataSkinCaption*>(Named(m, "caption")->record);
  ASSERT_TRUE(record);
  const SkinRect text = CaptionTextRect(*record, Named(m, "caption")->rect);
  EXPECT_EQ(text, (SkinRect{23, 6, 924, 24}));
  EXPECT_EQ(record->alignment, SkinAlignment::LeftJustify);

  // Every byte 8 wide and 16 high, so a text of n bytes is 8n wide.
  auto measure = [](std::string_view s) { return SkinPoint{static_cast<int32_t>(8 * s.size()), 16}; };
  static const struct {
    const char* name;
    std::string text;
    SkinRect rect;
    SkinAlignment alignment;
    std::string shown;
    int x, y;
  } tests[] = {
      {"fits, left", "Tavlox", {23, 6, 924, 24}, SkinAlignment::LeftJustify, "Tavlox", 23, 7},
      {"fits, right", "Tavlox", {0, 0, 100, 20}, SkinAlignment::RightJustify, "Tavlox", 52, 2},
      {"fits, centred", "Tavlox", {0, 0, 100, 21}, SkinAlignment::Center, "Tavlox", 26, 2},
      {"shortened", "ABCDEFGHIJ", {0, 0, 64, 16}, SkinAlignment::LeftJustify, "ABCDE...", 0, 0},
      // The two bytes of a character of code page 936 go together.
      {"two-byte characters", "AB\xd7\xee\xd0\xa1", {0, 0, 40, 16}, SkinAlignment::LeftJustify, "AB...", 0, 0},
      {"two-byte characters kept whole", "A\xd7\xee\xd0\xa1" "BC", {0, 0, 55, 16}, SkinAlignment::LeftJustify,
       "A\xd7\xee...", 0, 0},
      {"down to the dots", "ABCDEFGHIJ", {0, 0, 10, 16}, SkinAlignment::LeftJustify, "...", 0, 0},
  };
  // Traces: right-justified "Tavlox" (48 wide) in 100 starts at 52. Centred it starts at (100 -
  // 48) / 2 = 26 with y (21 - 16) / 2 = 2 by integer division. "ABCDE..." is exactly the 64
  // allowed. With 55 wide, "A" plus one two-byte character plus dots uses 48, and the next
  // character would not fit. At width 10 the dots are still shown.
  for (const auto& t : tests) {
    const CaptionTextPlace p = PlaceCaptionText(t.text, t.rect, t.alignment, measure);
    EXPECT_EQ(p.text, t.shown) << t.name;
    EXPECT_EQ(p.x, t.x) << t.name;
    EXPECT_EQ(p.y, t.y) << t.name;
  }
}

TEST(SkinFrameModel, WindowStateBounds) {
  // A maximised window whose work area is the whole monitor is shrunk by 1 on every side when the
  // third argument is true.
  EXPECT_EQ(MaximizedBounds({0, 0, 1024, 768}, {0, 0, 1024, 768}, true), (SkinRect{1, 1, 1023, 767}));
  EXPECT_EQ(MaximizedBounds({0, 0, 1024, 768}, {0, 0, 1024, 768}, false), (SkinRect{0, 0, 1024, 768}));
  EXPECT_EQ(MaximizedBounds({0, 0, 1024, 740}, {0, 0, 1024, 768}, true), (SkinRect{0, 0, 1024, 740}));
  // Minimised, the window sits at the work area's bottom left at the minimum track size: 740 - 33
  // = 707.
  EXPECT_EQ(MinimizedBounds({0, 0, 1024, 740}, {200, 33}), (SkinRect{0, 707, 200, 740}));
}

TEST(SkinFrameModel, ButtonImagesByState) {
  const SkinPicture* active = PortalBlue().ActivePicture(0);
  ASSERT_TRUE(active);
  SkinFrameModel m = Model(FrameForm::Settings, 500, 300);
  const int close = IndexOf(m, "closebutton"), max = IndexOf(m, "maxbutton");
  // Each call recomputes the image from the object's current flags.
  auto image = [&](int index) { return m.ImageOf(m.Objects()[index], true); };
  EXPECT_EQ(image(close).rect, Cell(0)) << "normal";
  m.Objects()[close].active = true;
  EXPECT_EQ(image(close).rect, Cell(1)) << "hovered";
  m.Objects()[close].pressed = true;
  EXPECT_EQ(image(close).rect, Cell(2)) << "pressed with the mouse over it";
  m.Objects()[close].active = false;
  EXPECT_EQ(image(close).rect, Cell(0)) << "pressed, the mouse elsewhere";
  m.Objects()[close].pressed = false;
  // Halfway states are drawn as the normal cell blended toward the hovered cell by morph.
  m.Objects()[close].morph = 0.4;
  EXPECT_EQ(image(close).rect, Cell(0));
  EXPECT_EQ(image(close).blendRect, Cell(1));
  EXPECT_DOUBLE_EQ(image(close).blend, 0.4);
  m.Objects()[close].morph = 0;
  m.SetActive(false);
  EXPECT_EQ(image(close).rect, Cell(3)) << "inactive window";
  m.SetActive(true);
  m.SetState(FrameWindowState::Maximized);
  // While maximised, the maximise button shows its restore images, which lie lower in the same
  // picture.
  EXPECT_EQ(image(max).rect, (SkinRect{0, 176, 21, 197})) << "restore image while maximised";
  m.Objects()[max].active = true;
  EXPECT_EQ(image(max).rect, (SkinRect{27, 176, 48, 197}));
  EXPECT_EQ(image(close).picture, active);

  // The drawn frame: the close button's pixels are its image from the caption-button picture.
  m.SetState(FrameWindowState::Normal);
  m.Objects()[max].active = false;
  // With normal state and no hover, the top piece must copy the close button's cell 0 pixel for
  // pixel.
  const FramePieces pieces = RenderFramePieces(m);
  const SkinRect r = m.Objects()[close].rect;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x)
      ASSERT_EQ(pieces.top.Pixel(r.left + x, r.top + y), active->Pixel(x, y)) << x << "," << y;
}

TEST(SkinFrameModel, DefaultFrameWithoutASkin) {
  TskSkinData empty;
  // A null pointer and an empty skin data give the same default frame.
  for (const TskSkinData* data : {static_cast<const TskSkinData*>(nullptr), static_cast<const TskSkinData*>(&empty)}) {
    SkinFrameModel m = Model(FrameForm::Settings, 300, 200, data);
    EXPECT_FALSE(m.Skinned());
    EXPECT_EQ(m.Insets(), (FrameInsets{3, 22, 3, 3}));
    EXPECT_TRUE(m.RegionRects().empty());
    EXPECT_EQ(m.HitTest({150, 100}, -1, false), FrameHit::Client);
    EXPECT_EQ(m.HitTest({150, 10}, -1, false), FrameHit::Caption);
    EXPECT_EQ(m.HitTest({0, 100}, -1, false), FrameHit::Left);
    EXPECT_EQ(m.HitTest({299, 199}, -1, false), FrameHit::BottomRight);
    EXPECT_EQ(m.HitTest({150, 1}, -1, false), FrameHit::Top);
    // Close, maximise, minimise, roll-up at the right (17 x 15, 2 apart), the menu box at the left.
    std::vector<std::pair<SkinCommand, SkinRect>> buttons;
    for (const FrameObject& o : m.Objects())
      if (o.kind == FrameObjectKind::StdButton) buttons.push_back({o.command, o.rect});
    // Buttons are 17 x 15 with a 2-pixel step from the right: close ends 5 from the edge (300 - 5
    // = 295). The caption spans from the menu box's right edge plus 2 (24) to roll-up's left edge
    // minus 2 (219).
    const std::vector<std::pair<SkinCommand, SkinRect>> expected = {
        {SkinCommand::Close, {278, 5, 295, 20}},   {SkinCommand::Maximize, {259, 5, 276, 20}},
        {SkinCommand::Minimize, {240, 5, 257, 20}}, {SkinCommand::RollUp, {221, 5, 238, 20}},
        {SkinCommand::SysMenu, {5, 5, 22, 20}}};
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(m.Objects()[m.CaptionIndex()].rect, (SkinRect{24, 3, 219, 22}));
    EXPECT_EQ(m.HitTest({285, 10}, -1, false), FrameHit::Object);
  }
}

TEST(SkinFrameModel, DefaultFramePixels) {
  SkinFrameModel m = Model(FrameForm::Main, 120, 60, nullptr);
  // Colours given as letters, so each drawn pixel can be checked by the letter of its role.
  const DefaultFrameColors colors{'f', 'h', 's', 'l', 'd', 't'};
  SkinPicture window = rastertest::Blank(120, 60, '.');
  // Object 1 of the default frame is the close button, as the next line asserts.
  const int close = 1;
  ASSERT_EQ(m.Objects()[close].command, SkinCommand::Close);
  m.Objects()[close].active = true;
  DrawDefaultFrame(window, m, colors);
  // Outer and inner bevels: the letters at the top-left and bottom-right corners differ.
  EXPECT_EQ(window.Pixel(0, 0), 'l');
  EXPECT_EQ(window.Pixel(119, 59), 'd');
  EXPECT_EQ(window.Pixel(1, 1), 'h');
  EXPECT_EQ(window.Pixel(118, 58), 's');
  EXPECT_EQ(window.Pixel(2, 30), 'f');
  EXPECT_EQ(window.Pixel(60, 30), 0u) << "the client is left alone";
  // Rows 5, 6 and 7 of the caption show the stripe pattern.
  EXPECT_EQ(window.Pixel(60, 5), 's') << "stripes";
  EXPECT_EQ(window.Pixel(60, 6), 'f');
  EXPECT_EQ(window.Pixel(60, 7), 'h');
  // The hovered close button: dark-blue frame on the hot fill, its glyph from the centre - (5, 4).
  const SkinRect r = m.Objects()[close].rect;
  EXPECT_EQ(r, (SkinRect{98, 5, 115, 20}));
  EXPECT_EQ(window.Pixel(r.left, r.top), kDefaultButtonFrame);
  EXPECT_EQ(window.Pixel(r.left + 1, r.top + 1), kDefaultButtonHotFill);
  // The button's centre is (8, 7) from its corner, and the glyph starts (5, 4) before it: (101,
  // 8).
  const int gx = r.left + 8 - 5, gy = r.top + 7 - 4;
  EXPECT_EQ(window.Pixel(gx + 1, gy + 1), 't');
  EXPECT_EQ(window.Pixel(gx + 2, gy + 1), 't');
  EXPECT_EQ(window.Pixel(gx, gy), kDefaultButtonHotFill);

  SkinPoint origin;
  // The patch is the text box at the origin, grown by 2 on each side: 40 - 2 = 38 and 40 + 40 + 2
  // = 82 across, 6 - 2 = 4 and 6 + 12 + 2 = 20 down.
  const SkinRect patch = DefaultCaptionTextPatch(m, {40, 12}, &origin);
  EXPECT_EQ(origin, (SkinPoint{40, 6}));
  EXPECT_EQ(patch, (SkinRect{38, 4, 82, 20}));
}

TEST(SkinFrameModel, WholeWindowPictureAndRegionMask) {
  const SkinFrameModel m = Model(FrameForm::Main, 400, 200);
  std::vector<uint8_t> inside;
  // inside gets one byte per pixel, row by row: 0 outside the shaped region, 1 inside.
  const SkinPicture window = RenderWindow(m, {0xECEDE3, 0xFFFFFF, 0xAAC0DB, 0, 0, 0}, &inside);
  ASSERT_EQ(window.Width(), 400);
  ASSERT_EQ(inside.size(), 400u * 200u);
  EXPECT_EQ(inside[0], 0);
  EXPECT_EQ(inside[200 * 400 - 1], 1);
  // The client background repeats the main picture's client part from the client's corner.
  const TskSkinData& s = PortalBlue();
  EXPECT_EQ(window.Pixel(3, 29), s.Picture().Pixel(3, 29));
  // The client background repeats every 279 pixels across for this skin.
  EXPECT_EQ(window.Pixel(3 + 279, 29), s.Picture().Pixel(3, 29));
  EXPECT_EQ(window.Pixel(3 + 279, 29 + 1), s.Picture().Pixel(3, 30));
}

// A small skin whose user objects lie in each corner area and across them.
TEST(SkinFrameModel, ObjectsMoveAndGrowWithTheirCornerAreas) {
  // Corner points at 10 and 90 across, 10 and 70 down. At 130 x 100 the window is 30 wider and 20
  // taller, so parts right of 90 move 30 and parts below 70 move 20. A rectangle spanning a corner
  // area grows instead: b 92..98 becomes 122..128, e 5..95 becomes 5..125, and j in the middle
  // stays.
  const std::string text =
      "[PICTURES]\npicture=main.bmp\n"
      "[FORMINFO]\nlefttoppoint=10,10\nrighttoppoint=90,10\nleftbottompoint=10,70\nrightbottompoint=90,70\n"
      "clientrect=5,20,95,75\n"
      "[SKINOBJECTS]\ncount=10\n0=a:userobject\n1=b:userobject\n2=c:userobject\n3=d:userobject\n"
      "4=e:userobject\n5=f:userobject\n6=g:userobject\n7=h:userobject\n8=i:userobject\n9=j:userobject\n"
      "[a]\nskinrect=2,2,8,8\n[b]\nskinrect=92,2,98,8\n[c]\nskinrect=2,72,8,78\n[d]\nskinrect=92,72,98,78\n"
      "[e]\nskinrect=5,2,95,8\n[f]\nskinrect=2,2,8,78\n[g]\nskinrect=2,2,95,78\n[h]\nskinrect=2,72,95,78\n"
      "[i]\nskinrect=92,2,98,78\n[j]\nskinrect=40,40,50,50\n";
  const SkinPicture main = rastertest::Positions(100, 80);
  TskSkinData data;
  // Version 0 package in which every named picture is the same 100 x 80 bitmap.
  data.LoadInflated(BuildPackage(text, 0, [&](const std::string&) { return EncodeBmp(main, 24); }));
  ASSERT_FALSE(data.Empty());
  const SkinFrameModel m = Model(FrameForm::Main, 130, 100, &data);  // 30 wider, 20 higher
  static const struct {
    const char* name;
    SkinRect expected;
  } tests[] = {
      {"a", {2, 2, 8, 8}},      {"b", {122, 2, 128, 8}},   {"c", {2, 92, 8, 98}},   {"d", {122, 92, 128, 98}},
      {"e", {5, 2, 125, 8}},    {"f", {2, 2, 8, 98}},      {"g", {2, 2, 125, 98}},  {"h", {2, 92, 125, 98}},
      {"i", {122, 2, 128, 98}}, {"j", {40, 40, 50, 50}},
  };
  for (const auto& t : tests) {
    const FrameObject* o = Named(m, t.name);
    ASSERT_TRUE(o) << t.name;
    EXPECT_EQ(o->rect, t.expected) << t.name;
    EXPECT_EQ(o->kind, FrameObjectKind::Other) << t.name;
  }
  // The skin names no mask.
  EXPECT_FALSE(m.HasShapedRegion()) << "no mask: the whole window";
}

// A skin may give any numbers; whatever they are, the frame is laid out, shaped and drawn for the
// window's size without running past the integer range or building pieces beyond the picture.
TEST(SkinFrameModel, WildNumbersOfASkinStayBounded) {
  const std::string base =
      "[PICTURES]\npicture=main.bmp\nmask=mask.bmp\nactivepicturescount=1\n0=main.bmp\n"
      "[FORMINFO]\nlefttoppoint=10,10\nrighttoppoint=90,10\nleftbottompoint=10,70\nrightbottompoint=90,70\n"
      "clientrect=5,20,95,75\ncaptionrect=3,3,97,18\nbuttonsoffset=2\nborderwidth=3\nmaskrectarea=5,20,95,75\n"
      "[SKINOBJECTS]\ncount=3\n0=close:stdbutton\n1=max:stdbutton\n2=caption:caption\n"
      "[close]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=0,0,12,12\ncommand=cmclose\n"
      "[max]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=12,0,24,12\ncommand=cmmaximize\n"
      "[caption]\nskinrect=3,3,97,18\ntextrect=2,2,80,14\n";
  static const struct {
    const char* from;
    const char* to;
  } tests[] = {
      {"clientrect=5,20,95,75", "clientrect=5,100000000,95,75"},
      {"clientrect=5,20,95,75", "clientrect=5,20,95,2147483647"},
      {"clientrect=5,20,95,75", "clientrect=2147483647,20,2147483647,75"},
      {"righttoppoint=90,10", "righttoppoint=2147483647,10"},
      {"captionrect=3,3,97,18", "captionrect=3,3,2147483647,18"},
      {"buttonsoffset=2", "buttonsoffset=2147483647"},
      {"borderwidth=3", "borderwidth=-2147483648"},
      {"maskrectarea=5,20,95,75", "maskrectarea=2147483647,0,2147483647,2147483647"},
      {"skinrect=3,3,97,18", "skinrect=3,3,2147483647,2147483647"},
      {"skinrect=0,0,12,12\ncommand=cmclose",
       "skinrect=0,0,30000,30000\nactiveskinrect=0,0,30000,30000\ncommand=cmclose"},
  };
  for (const auto& t : tests) {
    std::string text = base;
    // Each case swaps one value of the base text for an extreme one.
    text.replace(text.find(t.from), std::string(t.from).size(), t.to);
    TskSkinData data;
    data.LoadInflated(BuildPackage(text, 0, [](const std::string& name) {
      SkinPicture p = rastertest::Positions(100, 80);
      // The mask is all black, the other pictures a position pattern.
      if (name == "mask.bmp")
        for (uint32_t& px : p.Pixels()) px = 0;
      return EncodeBmp(p, 24);
    }));
    ASSERT_FALSE(data.Empty()) << t.to;
    SkinFrameModel m;
    m.SetConfig(FrameConfigFor(FrameForm::Settings));
    m.SetSkinData(&data);
    ASSERT_NO_THROW(m.SetSize(130, 100)) << t.to;
    const SkinRect window{0, 0, 130, 100};
    // Every region rectangle must lie within the window.
    for (const SkinRect& r : m.RegionRects()) EXPECT_EQ(IntersectRects(r, window), r) << t.to;
    // An object lies far away when any edge exceeds four times kMaxSkinCoordinate.
    auto far = [](const SkinRect& r) {
      return std::max({std::abs(r.left), std::abs(r.top), std::abs(r.right), std::abs(r.bottom)}) >
             4 * kMaxSkinCoordinate;
    };
    for (const FrameObject& o : m.Objects()) EXPECT_FALSE(far(o.rect)) << t.to;
    EXPECT_FALSE(far(m.Geometry().clientRect)) << t.to;
    // Hit tests along the caption row must complete without throwing.
    for (int x : {0, 4, 64, 129}) m.HitTest({x, 2}, -1, false);
    const FramePieces pieces = RenderFramePieces(m);
    // No drawn piece may be larger than the window.
    for (const SkinPicture* p : {&pieces.top, &pieces.bottom, &pieces.left, &pieces.right})
      EXPECT_TRUE(p->Width() <= 130 && p->Height() <= 100) << t.to;
    std::vector<uint8_t> inside;
    EXPECT_EQ(RenderWindow(m, {}, &inside).Width(), 130) << t.to;
    // Halfway through a fade from the normal to the hot image.
    SkinPicture picture(130, 100);
    // Each object is drawn hovered and halfway through its fade, the path that blends two images.
    for (FrameObject& o : m.Objects()) {
      o.active = true;
      o.morph = 0.5;
      ASSERT_NO_THROW(DrawFrameObject(picture, {0, 0}, m, o, true)) << t.to;
    }
  }
}

}  // namespace
