// Skinned controls without a screen: record lookup by name and class, layout kinds, size rules,
// client rectangles and placed caption rectangles, the pictures drawn (pixel for pixel from the
// skin picture), mask regions and the default looks; with our shipped skin and with small
// records built here.
#include <gtest/gtest.h>

#include "RasterFixtures.h"
#include "skin/SkinButtonModel.h"
#include "skin/SkinControlModel.h"

using namespace tavlox::skin;
using rastertest::At;
using rastertest::Positions;
using rastertest::Rows;

namespace {

// Loads the shipped compressed skin on the first call only, because the static is initialised
// once, and returns that same object to every later caller, so all tests here read one shared data
// set.
const TskSkinData& PortalBlue() {
  static TskSkinData* data = [] {
    auto* d = new TskSkinData;
    d->LoadCompressed(ReadFileBytes(TAVLOX_SKIN_COMPRESSED_FILE));
    return d;
  }();
  return *data;
}

// Looks a record up in the shipped skin by exact name; `needed` is the record class the caller can
// use, and the tests below show that a record of another class is found but not usable.
ControlSkin Shipped(const char* name, ControlRecordClass needed) {
  return ControlSkin::LookUp(&PortalBlue(), name, needed);
}

// The pixel of the skin picture at (x, y) of a record's skinrect.
uint32_t SkinPixel(const ControlSkin& skin, int x, int y) {
  // Offsets by the record's skinrect corner, so (0, 0) is the top-left pixel of the record's image
  // within the whole skin picture; the record must exist.
  const SkinRect& s = skin.Record()->skinrect;
  return skin.Picture()->Pixel(s.left + x, s.top + y);
}

// Each case asks for a size and checks the size the rules give back. A Horizontal record keeps its
// own height: the button asked for 75 x 25 gets 75 x 22, and the statusbar's 21 becomes 23. The
// client rectangle is then taken for that returned size.
TEST(SkinControlModel, RecordsOfTheProgramsControlsInTheShippedSkin) {
  static const struct {
    const char* name;
    ControlRecordClass needed;
    ControlLayoutKind kind;
    SkinPoint requested, size;
    SkinRect client;
  } cases[] = {
      {"statusbar", ControlRecordClass::Panel, ControlLayoutKind::Horizontal, {966, 21}, {966, 23}, {0, 1, 965, 23}},
      {"statuspanel", ControlRecordClass::Label, ControlLayoutKind::Horizontal, {120, 21}, {120, 22}, {1, 1, 117, 21}},
      {"panel", ControlRecordClass::Panel, ControlLayoutKind::Full, {745, 553}, {745, 553}, {2, 2, 743, 551}},
      {"panel", ControlRecordClass::Panel, ControlLayoutKind::Full, {743, 20}, {743, 20}, {2, 2, 741, 18}},
      {"groupbox", ControlRecordClass::Panel, ControlLayoutKind::Full, {392, 201}, {392, 201}, {1, 15, 391, 200}},
      {"button", ControlRecordClass::Button, ControlLayoutKind::Horizontal, {75, 25}, {75, 22}, {2, 2, 73, 20}},
  };
  for (const auto& c : cases) {
    const ControlSkin skin = Shipped(c.name, c.needed);
    // ASSERT ends this case here, because an unusable skin has no layout for the later checks to
    // test.
    ASSERT_TRUE(skin.Usable()) << c.name;
    EXPECT_GE(skin.Index(), 0) << c.name;
    ASSERT_NE(skin.Picture(), nullptr) << c.name;
    // None of these shipped records has a mask, so the region list is empty for each of them.
    EXPECT_EQ(skin.Mask(), nullptr) << c.name;
    EXPECT_EQ(skin.Kind(), c.kind) << c.name;
    const SkinPoint size = skin.SizeFor(c.requested.x, c.requested.y);
    EXPECT_EQ(size, c.size) << c.name;
    EXPECT_EQ(skin.ClientRectFor(size.x, size.y), c.client) << c.name;
    EXPECT_TRUE(skin.RegionRects(size.x, size.y).empty()) << c.name;
  }
}

// Lookup compares names exactly, so "Panel" misses "panel". A record found under the right name
// but of the wrong class gives Found() without Usable(). A Custom need accepts the Panel record
// behind "statusbar".
TEST(SkinControlModel, NamesAreCaseSensitiveAndTheClassMustFit) {
  static const struct {
    const char* name;
    ControlRecordClass needed;
    bool found, usable;
    const char* foundClass;
  } cases[] = {
      {"Panel", ControlRecordClass::Panel, false, false, nullptr},
      {"Statusbar", ControlRecordClass::Panel, false, false, nullptr},
      {"nosuchrecord", ControlRecordClass::Label, false, false, nullptr},
      {"statuspanel", ControlRecordClass::Panel, true, false, "TskDataSkinLabelControl"},
      {"button", ControlRecordClass::Label, true, false, "TskDataSkinButtonControl"},
      {"statusbar", ControlRecordClass::Custom, true, true, "TskDataSkinPanelControl"},
  };
  for (const auto& c : cases) {
    const ControlSkin skin = Shipped(c.name, c.needed);
    EXPECT_EQ(skin.Found() != nullptr, c.found) << c.name;
    EXPECT_EQ(skin.Usable(), c.usable) << c.name;
    if (c.foundClass) {
      EXPECT_STREQ(skin.Found()->ClassName(), c.foundClass) << c.name;
    }
    // An unusable skin applies no rules: the layout kind is None, the request comes back
    // unchanged, and the client is the whole control.
    if (!c.usable) {
      EXPECT_EQ(skin.Kind(), ControlLayoutKind::None) << c.name;
      EXPECT_EQ(skin.SizeFor(75, 25), (SkinPoint{75, 25})) << c.name << ": no size rules";
      EXPECT_EQ(skin.ClientRectFor(75, 25), (SkinRect{0, 0, 75, 25})) << c.name;
    }
  }
  // No skin data, or an empty one: nothing.
  EXPECT_FALSE(ControlSkin::LookUp(nullptr, "panel", ControlRecordClass::Panel).Usable());
  // An empty data set finds nothing and reports index -1.
  TskSkinData empty;
  EXPECT_EQ(ControlSkin::LookUp(&empty, "panel", ControlRecordClass::Panel).Index(), -1);
}

// Worked split for a width of 1194: the left 3 columns are copied as they are, the right 3
// (1191..1193) come from source columns 44..46, and the 1188 middle columns take 41-wide copies.
// That makes 28 whole copies (1148 columns) and a 29th copy cut to 40 columns.
TEST(SkinControlModel, StatusBarOf1194PixelsRepeatsItsMiddle29Times) {
  const ControlSkin skin = Shipped("statusbar", ControlRecordClass::Panel);
  const int w = 1194, h = 23;
  SkinPicture bar(w, h);
  DrawControlImage(bar, skin, w, h);
  // Left part 0..3, 41-pixel middle copies from x 3 (the 29th and last at 1,151, cut to 40), the
  // right part 1,191..1,194.
  EXPECT_EQ(3 + 28 * 41, 1151);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx;
      // This mirrors the three-part horizontal copy: the left part, the right part anchored at the
      // far edge, and the middle wrapped modulo its source width.
      if (x < 3)
        sx = x;
      else if (x >= 1191)
        sx = 44 + (x - 1191);
      else
        sx = 3 + (x - 3) % 41;
      ASSERT_EQ(bar.Pixel(x, y), SkinPixel(skin, sx, y)) << x << "," << y;
    }
  // x = 1190 is middle column 1187. 1187 - 28 * 41 = 39, so the source is column 3 + 39, the last
  // column the cut copy reaches.
  EXPECT_EQ(bar.Pixel(1190, 5), SkinPixel(skin, 3 + 39, 5)) << "the last copy ends after 40 columns";
}

TEST(SkinControlModel, StatusPanelDrawsTwoLeftSixRightAndA30PixelMiddle) {
  const ControlSkin skin = Shipped("statuspanel", ControlRecordClass::Label);
  const int w = 153, h = 22;
  SkinPicture panel(w, h);
  DrawControlImage(panel, skin, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Example: x = 40 lies in the middle, so the source column is 2 + (38 % 30) = 10. The right
      // part is anchored at w - 6, so x = 147 maps to source column 32.
      const int sx = x < 2 ? x : x >= w - 6 ? 32 + (x - (w - 6)) : 2 + (x - 2) % 30;
      ASSERT_EQ(panel.Pixel(x, y), SkinPixel(skin, sx, y)) << x << "," << y;
    }
}

// With a height of 20, the top and bottom pieces keep their full 2 rows. The side pieces get the
// 16 rows left over (20 - 2 - 2), each 2 wide.
TEST(SkinControlModel, PanelTwentyHighKeepsTwoPixelTopAndBottomPieces) {
  const ControlSkin skin = Shipped("panel", ControlRecordClass::Panel);
  const int w = 743, h = 20;
  const FramePieces pieces = BuildPanelPieces(skin, w, h);
  EXPECT_EQ(pieces.top.Height(), 2);
  EXPECT_EQ(pieces.bottom.Height(), 2);
  EXPECT_EQ(pieces.left.Height(), 16);
  EXPECT_EQ(pieces.right.Height(), 16);
  EXPECT_EQ(pieces.left.Width(), 2);
  EXPECT_EQ(pieces.right.Width(), 2);
  SkinPicture panel(w, h);
  DrawPanelImage(panel, skin, w, h);
  // Rows 0-1 from the skin's top rows, 18-19 from its bottom rows, the client band 2..18 filled
  // from clientrect (2,2,57,50), repeated from (2,2).
  for (int x : {0, 1, 4}) {
    EXPECT_EQ(panel.Pixel(x, 0), SkinPixel(skin, x, 0)) << x;
    // Output row 19 comes from source row 51, the last row of the bottom piece, not from row 19 of
    // the source.
    EXPECT_EQ(panel.Pixel(x, 19), SkinPixel(skin, x, 51)) << x;
  }
  // The client band is 55 columns wide (57 - 2) and wraps modulo 55. Its 16 rows are fewer than
  // the 48 rows of clientrect, so rows map one to one.
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < w - 2; ++x) ASSERT_EQ(panel.Pixel(x, y), SkinPixel(skin, 2 + (x - 2) % 55, y)) << x << "," << y;
  // The split paint (pieces apart, the client filled straight onto the target) gives the same.
  SkinPicture split(w, h);
  // The client is filled straight onto the target first, and then the separately built pieces are
  // drawn at the places PlaceFramePieces gives. Rows compares every pixel, so any difference from
  // DrawPanelImage shows.
  FillPanelClient(split, skin, w, h, {});
  DrawFramePieces(split, pieces, PlaceFramePieces(skin.Layout(), w, h));
  EXPECT_EQ(Rows(split), Rows(panel));
}

TEST(SkinControlModel, GroupBoxCaptionRectangleGrowsWithTheWidth) {
  const ControlSkin skin = Shipped("groupbox", ControlRecordClass::Panel);
  const auto* record = skin.RecordAs<TskDataSkinPanelControl>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->captionrect, (SkinRect{1, 1, 58, 14}));
  EXPECT_EQ(record->fontcolor, 11168318);
  // captionrect's right edge moves by the change in width from 59: at w = 392 it becomes 58 + 333
  // = 391, and at w = 59 it stays unchanged.
  for (int w : {392, 59, 500}) {
    const int dw = w - 59;
    EXPECT_EQ(skin.PlaceRect(record->captionrect, w, 201), (SkinRect{1, 1, 58 + dw, 14})) << w;
  }
  // The text centred in it, whatever the width.
  EXPECT_EQ(PlaceText({1, 1, 391, 14}, {56, 14}, SkinAlignment::Center), (SkinPoint{168, 1}));
  EXPECT_EQ(PlaceText({1, 1, 391, 14}, {56, 12}, SkinAlignment::LeftJustify), (SkinPoint{1, 1}));
  EXPECT_EQ(PlaceText({1, 1, 391, 14}, {56, 12}, SkinAlignment::RightJustify), (SkinPoint{335, 1}));
}

// Small records on a picture whose pixels name their positions.
TskDataSkinCustomControl Record(SkinRect skinrect, SkinPoint lt, SkinPoint rt, SkinPoint lb, SkinPoint rb,
                                SkinRect client) {
  // Builds a custom record named "x" from the four corner points and the client rectangle; the
  // remaining fields are left as the record's constructor sets them.
  TskDataSkinCustomControl r("x");
  r.skinrect = skinrect;
  r.lefttoppoint = lt;
  r.righttoppoint = rt;
  r.leftbottompoint = lb;
  r.rightbottompoint = rb;
  r.clientrect = client;
  return r;
}

// The kind follows from which points are set. An all-zero skinrect gives None whatever the points
// are, all-zero points give Fixed, all four give Full, only the top pair gives Horizontal, and
// only the left pair gives Vertical. The last row has a non-zero bottom-left point yet still gives
// Horizontal, because its right-bottom point has y 0.
TEST(SkinControlModel, LayoutKindsAndSizeRules) {
  static const struct {
    SkinRect skinrect;
    SkinPoint lt, rt, lb, rb;
    ControlLayoutKind kind;
    SkinPoint size;  // for a request of 30 x 40
    SkinRect client;
  } cases[] = {
      {{0, 0, 0, 0}, {1, 1}, {2, 1}, {0, 0}, {0, 0}, ControlLayoutKind::None, {30, 40}, {0, 0, 30, 40}},
      {{0, 0, 10, 8}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, ControlLayoutKind::Fixed, {10, 8}, {1, 1, 9, 7}},
      {{0, 0, 10, 8}, {2, 2}, {8, 2}, {2, 6}, {8, 6}, ControlLayoutKind::Full, {30, 40}, {1, 1, 29, 39}},
      {{0, 0, 10, 8}, {2, 2}, {8, 2}, {0, 0}, {0, 0}, ControlLayoutKind::Horizontal, {30, 8}, {1, 1, 29, 7}},
      {{0, 0, 10, 8}, {2, 2}, {0, 0}, {2, 6}, {0, 0}, ControlLayoutKind::Vertical, {10, 40}, {1, 1, 9, 39}},
      {{0, 0, 10, 8}, {2, 2}, {8, 2}, {2, 6}, {8, 0}, ControlLayoutKind::Horizontal, {30, 8}, {1, 1, 29, 7}},
  };
  // Each source pixel encodes its own position, so a drawn pixel names exactly where it was copied
  // from.
  const SkinPicture picture = Positions(16, 16);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const TskDataSkinCustomControl r = Record(c.skinrect, c.lt, c.rt, c.lb, c.rb, {1, 1, 9, 7});
    EXPECT_EQ(LayoutKindOf(r), c.kind) << "row " << i;
    // A skin built directly from the record, index 0, the position picture and no mask, bypassing
    // lookup.
    const ControlSkin skin(&r, 0, ControlRecordClass::Custom, &picture, nullptr);
    const SkinPoint size = skin.SizeFor(30, 40);
    EXPECT_EQ(size, c.size) << "row " << i;
    EXPECT_EQ(skin.ClientRectFor(size.x, size.y), c.client) << "row " << i;
  }
  EXPECT_STREQ(LayoutKindName(ControlLayoutKind::Horizontal), "horizontal");
  EXPECT_STREQ(LayoutKindName(ControlLayoutKind::None), "none");
}

TEST(SkinControlModel, VerticalAndFixedLayoutsDrawFromTheirPicture) {
  const SkinPicture picture = Positions(16, 16);
  // Vertical: 2 rows at the top, 2 at the bottom (8 - 6), the 4 middle rows repeated.
  const TskDataSkinCustomControl v = Record({3, 4, 7, 12}, {0, 2}, {0, 0}, {0, 6}, {0, 0}, {0, 0, 4, 8});
  const ControlSkin vs(&v, 0, ControlRecordClass::Custom, &picture, nullptr);
  SkinPicture tall(4, 13);
  DrawControlImage(tall, vs, 4, 13);
  const int rows[13] = {4, 5, 6, 7, 8, 9, 6, 7, 8, 9, 6, 10, 11};
  for (int y = 0; y < 13; ++y) EXPECT_EQ(tall.Pixel(1, y), At(4, rows[y])) << y;
  // Fixed: copied unscaled at the origin.
  const TskDataSkinCustomControl f = Record({5, 5, 8, 7}, {}, {}, {}, {}, {0, 0, 3, 2});
  const ControlSkin fs(&f, 0, ControlRecordClass::Custom, &picture, nullptr);
  SkinPicture small(3, 2);
  DrawControlImage(small, fs, 3, 2);
  EXPECT_EQ(small.Pixel(0, 0), At(5, 5));
  EXPECT_EQ(small.Pixel(2, 1), At(7, 6));
}

// The layout has 1 left column (lt.x), 1 right column (6 - 5) and a 4-column middle, stretched to
// 10. In row 0 the black mask columns 1..4 become target 1..8, giving the rect {1,0,9,1}. Row 1 is
// all black and covers the full width. Black pixels are inside the region, and each row yields its
// own rect.
TEST(SkinControlModel, MaskGivesTheRegionLaidOutLikeThePicture) {
  // A 6 x 2 horizontal mask: black except the first and last column of the first row.
  SkinPicture mask(6, 2);
  mask.SetPixel(0, 0, 0xFFFFFF);
  mask.SetPixel(5, 0, 0xFFFFFF);
  TskDataSkinCustomControl r = Record({0, 0, 6, 2}, {1, 0}, {5, 0}, {0, 0}, {0, 0}, {0, 0, 6, 2});
  const SkinPicture picture = Positions(6, 2);
  const ControlSkin skin(&r, 0, ControlRecordClass::Custom, &picture, &mask);
  EXPECT_EQ(skin.RegionRects(10, 2), (std::vector<SkinRect>{{1, 0, 9, 1}, {0, 1, 10, 2}}));
}

TEST(SkinControlModel, DefaultLooks) {
  // The colours are letters, so Rows prints which colour each pixel got: Raised puts h on the top
  // and left edges and s on the bottom and right, and Lowered swaps the two.
  const ControlColors colors{'f', 'h', 's', 't'};
  static const struct {
    ControlBorder border;
    std::vector<std::string> rows;
  } borders[] = {
      {ControlBorder::Frame, {"ssss", "sffs", "ssss"}},
      {ControlBorder::Raised, {"hhhs", "hffs", "ssss"}},
      {ControlBorder::Lowered, {"sssh", "sffh", "hhhh"}},
      {ControlBorder::None, {"ffff", "ffff", "ffff"}},
  };
  for (const auto& b : borders) {
    SkinPicture label(4, 3);
    DrawDefaultLabel(label, b.border, colors);
    EXPECT_EQ(Rows(label), b.rows) << static_cast<int>(b.border);
  }
  SkinPicture group(6, 6);
  // With a caption height of 3, the client begins at y = 4, one border row plus the 3 caption
  // rows. The frame still closes all four sides.
  DrawDefaultPanel(group, ControlBorder::Frame, true, 3, colors);
  EXPECT_EQ(Rows(group), (std::vector<std::string>{"ssssss", "shhhss", "shffss", "ssssss", "sffffs", "ssssss"}));
  EXPECT_EQ(DefaultPanelClientRect(6, 6, ControlBorder::Frame, true, 3), (SkinRect{1, 4, 5, 5}));
  EXPECT_EQ(DefaultPanelClientRect(6, 6, ControlBorder::None, false, 3), (SkinRect{0, 0, 6, 6}));

  SkinPicture button(3, 3);
  // The normal look draws the palette frame and fill. The pressed and hot looks use fixed
  // colour-reference values instead of `colors`, so they are checked through PixelFromColorRef.
  DrawDefaultButton(button, DefaultButtonLook::Normal, colors);
  EXPECT_EQ(Rows(button), (std::vector<std::string>{"sss", "sfs", "sss"}));
  DrawDefaultButton(button, DefaultButtonLook::Pressed, colors);
  // The same picture is repainted by each call, so these checks see only the last look drawn.
  EXPECT_EQ(button.Pixel(0, 0), PixelFromColorRef(8388608));
  EXPECT_EQ(button.Pixel(1, 1), PixelFromColorRef(11899781));
  DrawDefaultButton(button, DefaultButtonLook::Hot, colors);
  EXPECT_EQ(button.Pixel(2, 2), PixelFromColorRef(8388608));
  EXPECT_EQ(button.Pixel(1, 1), PixelFromColorRef(13811126));
}

}  // namespace
