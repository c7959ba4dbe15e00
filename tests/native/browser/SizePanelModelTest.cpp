/*
 * Checks the geometry and painting of a panel with a sizing bar: the edge the bar takes, the bar,
 * client, hot-spot and outline rectangles, and how far the bar may be dragged within the room the
 * parent's docked children leave. It also checks how frames, grip marks, the group-bar gradient
 * and the hot-spot arrows are painted. The drawing tests paint into a Blank picture with
 * PanelColors whose five colours are the letters 'c', 'l', 's', 'h' and 'd'. Rows then reads the
 * picture back as text, so each expected picture is a grid of letters, with 'c' as the panel's own
 * fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RasterFixtures.h"
#include "browser/SizePanelModel.h"
#include "skin/SkinRaster.h"

namespace tavlox::browser {
namespace {

using rastertest::Blank;
using rastertest::Rows;
using skin::Rgb;
using ui::LayoutRect;
using ui::TAlign;
using Grid = std::vector<std::string>;

// Each colour a letter, so that drawn pictures read as rows of text.
const PanelColors kLetters{'c', 'l', 's', 'h', 'd'};

// Each docked alignment puts the bar on the edge that faces the parent's remaining room, whatever
// the side says: alLeft gives Right even with sdBottom. alClient fills the parent and has no bar.
// Only alNone and alCustom read the side, and they put the bar on the opposite edge: sdLeft gives
// Right and sdTop gives Bottom.
TEST(SizePanelModel, BarEdgeFollowsAlignmentOrSide) {
  static const struct {
    TAlign align;
    TSide side;
    BarEdge edge;
  } tests[] = {
      {TAlign::alLeft, TSide::sdBottom, BarEdge::Right}, {TAlign::alRight, TSide::sdLeft, BarEdge::Left},
      {TAlign::alTop, TSide::sdLeft, BarEdge::Bottom},   {TAlign::alBottom, TSide::sdLeft, BarEdge::Top},
      {TAlign::alClient, TSide::sdLeft, BarEdge::None},  {TAlign::alNone, TSide::sdLeft, BarEdge::Right},
      {TAlign::alNone, TSide::sdTop, BarEdge::Bottom},   {TAlign::alNone, TSide::sdRight, BarEdge::Left},
      {TAlign::alNone, TSide::sdBottom, BarEdge::Top},   {TAlign::alCustom, TSide::sdRight, BarEdge::Left},
      {TAlign::alCustom, TSide::sdBottom, BarEdge::Top},
  };
  for (const auto& t : tests)
    EXPECT_EQ(BarEdgeFor(t.align, t.side), t.edge) << static_cast<int>(t.align) << "/" << static_cast<int>(t.side);
  // Bars on the top or bottom edge run across the panel, so their grip marks, gradient steps and
  // hot spot are laid out horizontally.
  EXPECT_TRUE(BarIsHorizontal(BarEdge::Top));
  EXPECT_TRUE(BarIsHorizontal(BarEdge::Bottom));
  EXPECT_FALSE(BarIsHorizontal(BarEdge::Left));
  EXPECT_FALSE(BarIsHorizontal(BarEdge::Right));
}

// Expected rectangles are left, top, right, bottom. The client rectangle leaves a one-pixel gap
// before the bar: a panel 221 wide with a 1-wide bar has its bar at 220..221 and its client ending
// at 219. As a dock site the bar widens over that gap to 219..221. On the bar side the client is
// pulled in by whichever is larger, the bar plus one or the inset: 40 - max(4 + 1, 3) = 35 and 40
// - max(1 + 1, 3) = 37.
TEST(SizePanelModel, BarAndClientRectangles) {
  static const struct {
    const char* name;
    BarEdge edge;
    int width, height, bar, inset;
    bool dockSite;
    SkinRect barRect, client;
  } tests[] = {
      {"the menu panel", BarEdge::Right, 221, 553, 1, 0, false, {220, 0, 221, 553}, {0, 0, 219, 553}},
      {"dock site", BarEdge::Right, 221, 553, 1, 0, true, {219, 0, 221, 553}, {0, 0, 219, 553}},
      {"right-docked", BarEdge::Left, 100, 50, 4, 0, false, {0, 0, 4, 50}, {5, 0, 100, 50}},
      {"top-docked", BarEdge::Bottom, 100, 50, 4, 0, false, {0, 46, 100, 50}, {0, 0, 100, 45}},
      {"bottom-docked", BarEdge::Top, 100, 50, 4, 0, false, {0, 0, 100, 4}, {0, 5, 100, 50}},
      {"filling: no bar", BarEdge::None, 100, 50, 4, 0, false, {}, {0, 0, 100, 50}},
      {"borders inside, bar side short of the bar",
       BarEdge::Right,
       40,
       30,
       4,
       3,
       false,
       {36, 0, 40, 30},
       {3, 3, 35, 27}},
      {"borders wider than the gap", BarEdge::Right, 40, 30, 1, 3, false, {39, 0, 40, 30}, {3, 3, 37, 27}},
      {"narrower than bar and gap", BarEdge::Right, 2, 30, 4, 0, false, {-2, 0, 2, 30}, {0, 0, 0, 30}},
  };
  // A panel narrower than the bar gets a bar that starts at a negative x, here -2. Its client
  // rectangle is clamped to zero width and never turned inside out.
  for (const auto& t : tests) {
    EXPECT_EQ(SizeBarRect(t.edge, t.width, t.height, t.bar, t.dockSite), t.barRect) << t.name;
    EXPECT_EQ(PanelClientRect(t.edge, t.width, t.height, t.bar, t.inset), t.client) << t.name;
  }
}

// When the flag is set, a bar narrower than 7 is widened to 7, and a negative width becomes 0. The
// inset adds the outer frame, the inner frame and the border width, with a negative width counting
// as 0. Raised (1) plus groove (2) plus 2 gives 5, and button-up (2) plus flat (1) plus 0 gives 3,
// which match the insides that DrawFrameStyle returns below.
TEST(SizePanelModel, BarWidthAndBorderInset) {
  EXPECT_EQ(EffectiveBarWidth(1, false), 1);
  EXPECT_EQ(EffectiveBarWidth(1, true), 7);
  EXPECT_EQ(EffectiveBarWidth(9, true), 9);
  EXPECT_EQ(EffectiveBarWidth(-3, false), 0);
  EXPECT_EQ(BorderInset(TFrameStyleEx::fsNone, TFrameStyleEx::fsNone, 0), 0);
  EXPECT_EQ(BorderInset(TFrameStyleEx::fsRaised, TFrameStyleEx::fsGroove, 2), 5);
  EXPECT_EQ(BorderInset(TFrameStyleEx::fsButtonUp, TFrameStyleEx::fsFlat, -4), 3);
}

// The spot's length is the percent of the bar's length, rounded half up, then cut down to an even
// number and centred. For the 553 bar, 10 % gives 54, and (553 - 54) / 2 = 249 places the spot at
// 249..303. A 21 bar at 100 % gives 20 and starts at 0. The percent is clamped to 0..100, so -5
// gives an empty spot at the middle, and an empty bar gives an empty spot.
TEST(SizePanelModel, HotSpotCentredOnTheBar) {
  static const struct {
    const char* name;
    SkinRect bar;
    bool horizontal;
    int percent;
    SkinRect spot;
  } tests[] = {
      // 553 * 10 % = 55.3: 55, made even: 54.
      {"the menu panel's bar at 10 %", {220, 0, 221, 553}, false, 10, {220, 249, 221, 303}},
      {"40 % of 100", {0, 0, 7, 100}, false, 40, {0, 30, 7, 70}},
      // 2.5 rounds to 3, made even: 2.
      {"a half rounds up, then made even", {0, 0, 7, 25}, false, 10, {0, 11, 7, 13}},
      {"horizontal", {0, 40, 200, 46}, true, 25, {75, 40, 125, 46}},
      {"all of it", {0, 0, 7, 21}, false, 100, {0, 0, 7, 20}},
      {"above 100 % is all of it", {0, 0, 7, 20}, false, 250, {0, 0, 7, 20}},
      {"below 0 is nothing", {0, 0, 7, 20}, false, -5, {0, 10, 7, 10}},
      {"no bar", {}, false, 40, {}},
  };
  for (const auto& t : tests) EXPECT_EQ(HotSpotRect(t.bar, t.horizontal, t.percent), t.spot) << t.name;
}

// Each docked child takes its width or height off the parent's edge on its own side. This is
// measured from the parent's rectangle, not from the child's coordinates: the parent at x 2 with a
// 100 left strip gives a room that starts at 102. alClient, alNone and alCustom children take
// nothing. Neither does a child whose third field is false: the 40-wide left strip would otherwise
// move the room's left edge to 142.
TEST(SizePanelModel, RoomInParentFromTheDockedChildren) {
  const std::vector<AlignedChild> mainWindow = {
      {TAlign::alBottom, {0, 551, 966, 23}},
      {TAlign::alLeft, {0, 0, 221, 551}},
      {TAlign::alClient, {221, 0, 745, 551}},
  };
  EXPECT_EQ(RoomInParent({0, 0, 966, 574}, mainWindow), (SkinRect{221, 0, 966, 551}));
  const std::vector<AlignedChild> mixed = {
      {TAlign::alLeft, {0, 0, 100, 300}}, {TAlign::alRight, {680, 0, 120, 300}},
      {TAlign::alTop, {0, 0, 800, 30}},   {TAlign::alNone, {300, 40, 50, 50}},
      {TAlign::alCustom, {10, 10, 5, 5}}, {TAlign::alLeft, {0, 0, 40, 300}, false},
  };
  EXPECT_EQ(RoomInParent({2, 2, 800, 600}, mixed), (SkinRect{102, 32, 682, 602}));
}

// The position is the panel's new width or height, measured from its fixed edge, not a coordinate.
// The upper limit runs from that edge to the room's far edge, less marginMax: a panel at x 100
// with the room ending at 680 gives 580. A right-docked panel ending at 800 with the room starting
// at 100 gives 700, less 10, which is 690. The lower limit is the bar, plus one, plus marginMin: 1
// + 1 + 30 = 32. When the limits cross (502 against 300), the lower one wins.
TEST(SizePanelModel, ClampUsesThePanelsOwnEdgeAndTheRoomsFarEdge) {
  // The parent: 800 x 600; a left-docked strip of 100, a right-docked strip of 120.
  const LayoutRect client{0, 0, 800, 600};
  static const struct {
    const char* name;
    std::vector<AlignedChild> children;
    BarEdge edge;
    LayoutRect panel;
    int barWidth, marginMin, marginMax;
    int position, clamped;
  } tests[] = {
      {"the menu panel: the client width",
       {{TAlign::alLeft, {0, 0, 221, 600}}},
       BarEdge::Right,
       {0, 0, 221, 600},
       1,
       0,
       0,
       5000,
       800},
      {"the menu panel: bar and gap",
       {{TAlign::alLeft, {0, 0, 221, 600}}},
       BarEdge::Right,
       {0, 0, 221, 600},
       1,
       0,
       0,
       -500,
       2},
      {"inside the limits", {{TAlign::alLeft, {0, 0, 221, 600}}}, BarEdge::Right, {0, 0, 221, 600}, 1, 0, 0, 300, 300},
      {"docked after another left strip, a right strip beside",
       {{TAlign::alLeft, {0, 0, 100, 600}},
        {TAlign::alLeft, {100, 0, 150, 600}},
        {TAlign::alRight, {680, 0, 120, 600}}},
       BarEdge::Right,
       {100, 0, 150, 600},
       1,
       0,
       0,
       5000,
       580},
      // A left-docked strip to the right of the panel takes nothing from its room.
      {"a left strip after the panel",
       {{TAlign::alLeft, {0, 0, 150, 600}},
        {TAlign::alLeft, {150, 0, 100, 600}},
        {TAlign::alRight, {680, 0, 120, 600}}},
       BarEdge::Right,
       {0, 0, 150, 600},
       1,
       0,
       0,
       5000,
       680},
      {"an undocked panel at x 300, bar on its right",
       {{TAlign::alLeft, {0, 0, 100, 600}},
        {TAlign::alNone, {300, 50, 150, 200}},
        {TAlign::alRight, {680, 0, 120, 600}}},
       BarEdge::Right,
       {300, 50, 150, 200},
       4,
       0,
       0,
       5000,
       380},
      {"margins", {{TAlign::alLeft, {0, 0, 221, 600}}}, BarEdge::Right, {0, 0, 221, 600}, 1, 30, 40, 5000, 760},
      {"margins, low side", {{TAlign::alLeft, {0, 0, 221, 600}}}, BarEdge::Right, {0, 0, 221, 600}, 1, 30, 40, 0, 32},
      {"right-docked: the room's left edge",
       {{TAlign::alLeft, {0, 0, 100, 600}}, {TAlign::alRight, {650, 0, 150, 600}}},
       BarEdge::Left,
       {650, 0, 150, 600},
       4,
       0,
       10,
       5000,
       690},
      {"top-docked under a top strip",
       {{TAlign::alTop, {0, 0, 800, 50}}, {TAlign::alTop, {0, 50, 800, 100}}, {TAlign::alBottom, {0, 570, 800, 30}}},
       BarEdge::Bottom,
       {0, 50, 800, 100},
       4,
       0,
       0,
       5000,
       520},
      {"bottom-docked",
       {{TAlign::alTop, {0, 0, 800, 50}}, {TAlign::alBottom, {0, 500, 800, 100}}},
       BarEdge::Top,
       {0, 500, 800, 100},
       4,
       0,
       0,
       5000,
       550},
      {"limits crossed: the low one wins",
       {{TAlign::alLeft, {0, 0, 221, 600}}},
       BarEdge::Right,
       {0, 0, 221, 600},
       1,
       500,
       500,
       300,
       502},
  };
  // The room is rebuilt from each row's own children, the panel among them. Only the room's far
  // edge enters the clamp, so strips on the panel's own side change nothing, even when they lie
  // after it.
  for (const auto& t : tests) {
    const SkinRect room = RoomInParent(client, t.children);
    EXPECT_EQ(ClampBarPosition(t.position, t.edge, t.panel, room, t.barWidth, t.marginMin, t.marginMax), t.clamped)
        << t.name;
  }
}

// A margin is reduced so that it, the other margin, the bar and a one-pixel gap fit the room: 966
// - 64 - 1 - 1 = 900. Negative results, as with no room at all (0 - 0 - 2), become 0.
TEST(SizePanelModel, MarginSetterRules) {
  static const struct {
    const char* name;
    int value, other, extentRoom, barWidth, kept;
  } tests[] = {
      {"kept", 50, 0, 966, 1, 50},
      {"negative becomes 0", -5, 0, 966, 1, 0},
      {"both fit exactly", 900, 64, 966, 1, 900},
      {"reduced to fit beside the other", 950, 64, 966, 1, 900},
      {"the other takes it all", 10, 964, 966, 1, 0},
      {"no room at all", 10, 0, 0, 1, 0},
  };
  for (const auto& t : tests) EXPECT_EQ(FitMargin(t.value, t.other, t.extentRoom, t.barWidth), t.kept) << t.name;
}

// The collapsed extent is the bar width plus one, plus the second value unless the flag is set: 7
// + 1 + 20 = 28, while the flag gives 8.
TEST(SizePanelModel, CollapsedExtent) {
  EXPECT_EQ(CollapsedExtent(7, 0, false), 8);
  EXPECT_EQ(CollapsedExtent(7, 20, false), 28);
  EXPECT_EQ(CollapsedExtent(7, 20, true), 8);
}

// The pattern rows alternate 0xAA and 0x55, a checkerboard that repeats every two pixels in both
// directions. A pixel is black where x + y is odd.
TEST(SizePanelModel, OutlinePatternIsWhiteWithBlackWhereTheSumIsOdd) {
  for (int y = 0; y < 8; ++y) EXPECT_EQ(OutlinePatternRow(y), y % 2 ? 0x55 : 0xAA) << y;
  EXPECT_FALSE(OutlinePatternBlack(0, 0));
  EXPECT_TRUE(OutlinePatternBlack(1, 0));
  EXPECT_TRUE(OutlinePatternBlack(0, 1));
  EXPECT_FALSE(OutlinePatternBlack(7, 7));
  // In invert mode the white pixels invert; twice gives the screen back.
  static const struct {
    const char* name;
    int originX, originY;
    Grid expected;
  } tests[] = {
      // (1, 0): 1 + 0 is odd, black: the screen stays.
      {"origin at the picture's corner", 0, 0, {"-BAB-", "-ABA-", "-BAB-"}},
      {"origin moved by one", 1, 0, {"-ABA-", "-BAB-", "-ABA-"}},
      {"origin moved both ways", 1, 1, {"-BAB-", "-ABA-", "-BAB-"}},
  };
  for (const auto& t : tests) {
    SkinPicture screen(5, 3);
    for (uint32_t& px : screen.Pixels()) px = 0x0000FF;
    // Only the rectangle from column 1 to column 4 (right edge exclusive) is touched, so the outer
    // columns must stay the original blue. The pattern is placed relative to the origin: shifting
    // the origin by one flips the parity, and shifting it in both directions keeps it. Each white
    // pixel turns blue 0x0000FF into 0xFFFF00.
    InvertWithOutlinePattern(screen, {1, 0, 4, 3}, t.originX, t.originY);
    Grid rows;
    for (int y = 0; y < 3; ++y) {
      std::string row;
      for (int x = 0; x < 5; ++x) {
        const uint32_t px = screen.Pixel(x, y);
        row += x == 0 || x == 4 ? (px == 0x0000FF ? '-' : '?') : px == 0xFFFF00 ? 'A' : px == 0x0000FF ? 'B' : '?';
      }
      rows.push_back(row);
    }
    EXPECT_EQ(rows, t.expected) << t.name;
    // Inverting is its own undo, so a second pass with the same origin must restore every pixel.
    InvertWithOutlinePattern(screen, {1, 0, 4, 3}, t.originX, t.originY);
    for (uint32_t px : screen.Pixels()) EXPECT_EQ(px, 0x0000FFu) << t.name;
  }
}

// The outline is one bar wide. For Right and Bottom it ends at the position, measured from the
// panel's left or top: 301 gives 300..301. For Left and Top it is measured back from the far side:
// 221 - 80 = 141 and 553 - 60 = 493.
TEST(SizePanelModel, OutlineRectAtAPosition) {
  static const struct {
    BarEdge edge;
    int position;
    SkinRect rect;
  } tests[] = {
      {BarEdge::Right, 301, {300, 0, 301, 553}},
      {BarEdge::Left, 80, {141, 0, 142, 553}},
      {BarEdge::Bottom, 60, {0, 59, 221, 60}},
      {BarEdge::Top, 60, {0, 493, 221, 494}},
  };
  for (const auto& t : tests) EXPECT_EQ(OutlineRect(t.edge, 221, 553, 1, t.position), t.rect) << int(t.edge);
}

// Single-line styles take 1 pixel per side and double ones take 2, as the returned inside shows.
// In lowered frames 's' is on the top and left and 'h' on the bottom and right; raised frames swap
// these. The bottom and right lines take the two corners they share with the top and left. Groove
// is a lowered ring around a raised one, and bump is the reverse. Button-down adds a 'd'/'l' inner
// ring, and button-up uses an 'l'/'d' outer ring.
TEST(SizePanelModel, FrameStyles) {
  static const struct {
    TFrameStyleEx style;
    Grid expected;
    SkinRect inside;
  } tests[] = {
      {TFrameStyleEx::fsNone, {"------", "------", "------", "------", "------"}, {0, 0, 6, 5}},
      {TFrameStyleEx::fsFlat, {"ssssss", "s----s", "s----s", "s----s", "ssssss"}, {1, 1, 5, 4}},
      {TFrameStyleEx::fsFlatBold, {"ssssss", "ssssss", "ss--ss", "ssssss", "ssssss"}, {2, 2, 4, 3}},
      {TFrameStyleEx::fsLowered, {"sssssh", "s----h", "s----h", "s----h", "hhhhhh"}, {1, 1, 5, 4}},
      {TFrameStyleEx::fsRaised, {"hhhhhs", "h----s", "h----s", "h----s", "ssssss"}, {1, 1, 5, 4}},
      {TFrameStyleEx::fsGroove, {"sssssh", "shhhsh", "sh--sh", "sssssh", "hhhhhh"}, {2, 2, 4, 3}},
      {TFrameStyleEx::fsBump, {"hhhhhs", "hssshs", "hs--hs", "hhhhhs", "ssssss"}, {2, 2, 4, 3}},
      {TFrameStyleEx::fsButtonDown, {"sssssh", "sdddlh", "sd--lh", "sllllh", "hhhhhh"}, {2, 2, 4, 3}},
      {TFrameStyleEx::fsButtonUp, {"llllld", "lhhhsd", "lh--sd", "lssssd", "dddddd"}, {2, 2, 4, 3}},
  };
  for (const auto& t : tests) {
    SkinPicture picture = Blank(6, 5);
    EXPECT_EQ(DrawFrameStyle(picture, {0, 0, 6, 5}, t.style, kLetters), t.inside) << int(t.style);
    EXPECT_EQ(Rows(picture), t.expected) << int(t.style);
  }
}

// Without frames the bar takes the panel colour, so the menu panel is all 'c'. The frames are
// drawn over the whole width first: a flat ring, a 1-wide ring in 'l', then a raised ring. The bar
// column is then painted over them in 'c', which is why the right column shows no border.
TEST(SizePanelModel, PanelWithBordersAndBar) {
  static const struct {
    const char* name;
    PanelLook look;
    int width, height;
    Grid expected;
  } tests[] = {
      {"the menu panel: all its colour", {BarEdge::Right, 1}, 6, 3, {"cccccc", "cccccc", "cccccc"}},
      {"outer flat, width ring, inner raised, bar over the border",
       {BarEdge::Right, 1, false, TSplitterStyle::ssStandard, TFrameStyleEx::fsFlat, TFrameStyleEx::fsRaised, 1},
       9,
       7,
       {"ssssssssc", "slllllllc", "slhhhhslc", "slhcccslc", "slssssslc", "slllllllc", "ssssssssc"}},
      {"no bar when filling",
       {BarEdge::None, 4, false, TSplitterStyle::ssStandard, TFrameStyleEx::fsFlat},
       4,
       3,
       {"ssss", "sccs", "ssss"}},
  };
  for (const auto& t : tests) {
    SkinPicture picture = Blank(t.width, t.height);
    DrawSizePanel(picture, t.look, kLetters);
    EXPECT_EQ(Rows(picture), t.expected) << t.name;
  }
}

// The marks start at the bar's first row or column: two 'h'/'s' pairs, a 'c' between them in the
// groove, then another pair. In these pictures they run 16 pixels along the bar and are centred,
// (20 - 16) / 2 = 2 and (18 - 16) / 2 = 1. A shorter bar clips them to its length, as the 4-wide
// top bar shows.
TEST(SizePanelModel, GripMarksInTheMiddleOfTheBar) {
  static const struct {
    const char* name;
    BarEdge edge;
    TSplitterStyle style;
    int width, height;
    Grid expected;
  } tests[] = {
      {"bump on a vertical bar",
       BarEdge::Right,
       TSplitterStyle::ssBump,
       8,
       20,
       {"cccccccc", "cccccccc", "cchschsc", "cchschsc", "cchschsc", "cchschsc", "cchschsc",
        "cchschsc", "cchschsc", "cchschsc", "cchschsc", "cchschsc", "cchschsc", "cchschsc",
        "cchschsc", "cchschsc", "cchschsc", "cchschsc", "cccccccc", "cccccccc"}},
      {"groove on a vertical bar",
       BarEdge::Left,
       TSplitterStyle::ssGroove,
       8,
       18,
       {"cccccccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc",
        "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "shcshccc", "cccccccc"}},
      {"bump on a horizontal bar",
       BarEdge::Bottom,
       TSplitterStyle::ssBump,
       20,
       8,
       {"cccccccccccccccccccc", "cccccccccccccccccccc", "cchhhhhhhhhhhhhhhhcc", "ccsssssssssssssssscc",
        "cccccccccccccccccccc", "cchhhhhhhhhhhhhhhhcc", "ccsssssssssssssssscc", "cccccccccccccccccccc"}},
      {"a bar shorter than the marks",
       BarEdge::Top,
       TSplitterStyle::ssGroove,
       4,
       8,
       {"ssss", "hhhh", "cccc", "ssss", "hhhh", "cccc", "cccc", "cccc"}},
  };
  for (const auto& t : tests) {
    SkinPicture picture = Blank(t.width, t.height);
    DrawSizePanel(picture, {t.edge, 6, false, t.style}, kLetters);
    EXPECT_EQ(Rows(picture), t.expected) << t.name;
  }
}

// The gradient starts at the panel colour on the bar's inner side and darkens by 60 thousandths
// per pixel outwards. For example, 166 × 0.94 = 156.04, which rounds to 156, and 240 × 0.88 =
// 211.2, which rounds to 211. Each column or row across the bar is uniform along its length.
TEST(SizePanelModel, GroupBarGradientAcrossTheBar) {
  const uint32_t sky = Rgb(166, 202, 240);  // the menu panel's colour
  const PanelColors colors{sky, 0, 0, 0xFFFFFF, 0};
  static const struct {
    BarEdge edge;
    int width, height;
    int x0, y0, dx, dy;  // the bar's inner side and the step outwards
  } tests[] = {
      {BarEdge::Right, 10, 4, 4, 0, 1, 0},
      {BarEdge::Left, 10, 4, 5, 0, -1, 0},
      {BarEdge::Bottom, 4, 10, 0, 4, 0, 1},
      {BarEdge::Top, 4, 10, 0, 5, 0, -1},
  };
  // 0, 60, 120, 180, 240, 300 thousandths darker.
  const uint32_t steps[6] = {
      sky, Rgb(156, 190, 226), Rgb(146, 178, 211), Rgb(136, 166, 197), Rgb(126, 154, 182), Rgb(116, 141, 168)};
  for (const auto& t : tests) {
    SkinPicture picture(t.width, t.height);
    DrawSizePanel(picture, {t.edge, 6, false, TSplitterStyle::ssGroupBar}, colors);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(picture.Pixel(t.x0 + i * t.dx, t.y0 + i * t.dy), steps[i]) << int(t.edge) << " step " << i;
      // Further along the bar: the same.
      EXPECT_EQ(picture.Pixel(t.x0 + i * t.dx + (t.dy ? 3 : 0), t.y0 + i * t.dy + (t.dx ? 3 : 0)), steps[i])
          << int(t.edge);
    }
    // The pixel just inside the panel keeps the fill, so the gradient covers only the bar.
    EXPECT_EQ(picture.Pixel(t.x0 - t.dx, t.y0 - t.dy), sky) << int(t.edge) << ": the panel beside the bar";
  }
}

TEST(SizePanelModel, HotSpotPlainHighlightedAndCollapsed) {
  // A vertical bar 7 wide on a 9 x 20 panel; the hot spot is all of it.
  static const struct {
    const char* name;
    bool highlighted, collapsed;
    char fill;
    Grid arrows;  // the inner 5 columns of rows 2..6 (the first arrow)
  } tests[] = {
      {"open", false, false, 'c', {"cccdc", "ccddc", "cdddc", "ccddc", "cccdc"}},
      {"collapsed: the arrows turn", false, true, 'c', {"cdccc", "cddcc", "cdddc", "cddcc", "cdccc"}},
      // Half way from 'c' to 'h': 'f'.
      {"highlighted", true, false, 'f', {"fffdf", "ffddf", "fdddf", "ffddf", "fffdf"}},
  };
  for (const auto& t : tests) {
    PanelColors colors = kLetters;
    SkinPicture picture = Blank(9, 20);
    PanelLook look{BarEdge::Right, 7};
    look.hotSpotVisible = true;
    look.hotSpotPercent = 100;
    look.hotSpotHighlighted = t.highlighted;
    look.collapsed = t.collapsed;
    DrawSizePanel(picture, look, colors);
    const Grid rows = Rows(picture);
    EXPECT_EQ(rows[0], "cchhhhhhs") << t.name;
    EXPECT_EQ(rows[19], "ccsssssss") << t.name;
    for (int y = 1; y < 19; ++y) {
      EXPECT_EQ(rows[y][2], 'h') << t.name << " row " << y;
      EXPECT_EQ(rows[y][8], 's') << t.name << " row " << y;
    }
    Grid first, second;
    for (int y = 2; y <= 6; ++y) first.push_back(rows[y].substr(3, 5));
    for (int y = 13; y <= 17; ++y) second.push_back(rows[y].substr(3, 5));
    EXPECT_EQ(first, t.arrows) << t.name;
    EXPECT_EQ(second, t.arrows) << t.name;
    EXPECT_EQ(rows[1].substr(3, 5), std::string(5, t.fill)) << t.name;
  }
}

}  // namespace
}  // namespace tavlox::browser
