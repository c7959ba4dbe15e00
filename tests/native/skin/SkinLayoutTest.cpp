#include <gtest/gtest.h>

#include <functional>

#include "RasterFixtures.h"
#include "skin/SkinLayout.h"

using namespace tavlox::skin;
using rastertest::At;
using rastertest::Blank;
using rastertest::Pic;
using rastertest::Positions;
using rastertest::Rows;
using rastertest::XOf;
using rastertest::YOf;

namespace {

using Grid = std::vector<std::string>;

// Checks every pixel of `p` against the source position `expected` gives for it; reports the
// first few that differ.
void ExpectFrom(const SkinPicture& p, const std::function<SkinPoint(int x, int y)>& expected, const char* what) {
  int failures = 0;
  for (int y = 0; y < p.Height() && failures < 5; ++y)
    for (int x = 0; x < p.Width() && failures < 5; ++x) {
      const SkinPoint e = expected(x, y);
      const uint32_t px = p.Pixel(x, y);
      if (px != At(e.x, e.y)) {
        ADD_FAILURE() << what << ": pixel " << x << "," << y << " comes from " << XOf(px) << "," << YOf(px)
                      << ", expected " << e.x << "," << e.y;
        ++failures;
      }
    }
}

TEST(SkinLayout, HorizontalThreePartsOfTheStatusBar) {
  // The status bar record: skinrect 318,153,365,176 (47 x 23) in the controls picture, points
  // 3,11 and 44,11: 3 columns left, 3 right, a 41-column middle. At 1,194 pixels wide: the left
  // part at 0 to 3, 29 copies of the middle from x 3, the last from 1,151 cut to 40 columns, the
  // right part at 1,191 to 1,194.
  const SkinPicture controls = Positions(564, 397);
  SkinPicture bar(1194, 23);
  DrawThreePartH(bar, BoundsOf(bar), controls, {318, 153, 365, 176}, 3, 47 - 44, false);
  ExpectFrom(bar, [](int x, int y) -> SkinPoint {
    if (x < 3) return {318 + x, 153 + y};
    if (x >= 1191) return {318 + 44 + (x - 1191), 153 + y};
    return {318 + 3 + (x - 3) % 41, 153 + y};
  }, "status bar");
  EXPECT_EQ(XOf(bar.Pixel(1151, 0)), 321) << "the 29th copy starts at 1,151";
  EXPECT_EQ(XOf(bar.Pixel(1190, 0)), 321 + 39) << "and is cut to 40 columns";
}

TEST(SkinLayout, ThreePartsInSmallPictures) {
  static const struct {
    const char* name;
    bool vertical;
    int first, last;
    bool stretch;
    SkinRect area;
    Grid expected;
  } tests[] = {
      {"across, repeated", false, 1, 1, false, {0, 0, 8, 1}, {"ABCBCBCD", "--------", "--------"}},
      {"across, stretched", false, 1, 1, true, {0, 0, 8, 1}, {"ABBBCCCD", "--------", "--------"}},
      {"across, narrower than both ends", false, 2, 2, false, {0, 0, 3, 1}, {"ACD-----", "--------", "--------"}},
      {"across, an empty middle takes one column", false, 2, 2, false, {0, 0, 6, 1}, {"ABCCCD--", "--------", "--------"}},
      {"down, repeated", true, 1, 1, false, {2, 0, 3, 3}, {"--A-----", "--B-----", "--D-----"}},
  };
  const SkinPicture strip = Pic({"ABCD"});
  const SkinPicture column = Pic({"A", "B", "C", "D"});
  for (const auto& t : tests) {
    SkinPicture dst = Blank(8, 3);
    if (t.vertical) DrawThreePartV(dst, t.area, column, BoundsOf(column), t.first, t.last, t.stretch);
    else DrawThreePartH(dst, t.area, strip, BoundsOf(strip), t.first, t.last, t.stretch);
    EXPECT_EQ(Rows(dst), t.expected) << t.name;
  }
}

// The main picture's frame with the values of our skin's [FORMINFO].
PieceLayout PortalBlueFrame() {
  PieceLayout l;
  l.skinRect = {0, 0, 285, 210};
  l.leftTop = {6, 29};
  l.rightTop = {280, 30};
  l.leftBottom = {6, 203};
  l.rightBottom = {277, 203};
  l.clientRect = {3, 29, 282, 206};
  return l;
}

TEST(SkinLayout, FramePiecesOfTheMainWindow) {
  // 972 x 607: the main window's 966 x 574 client with the 3/29/3/4 frame around it.
  const SkinPicture main = Positions(285, 210);
  const PieceLayout l = PortalBlueFrame();
  const FramePieces p = BuildFramePieces(main, l, 972, 607);
  ASSERT_EQ(p.top.Width(), 972);
  ASSERT_EQ(p.top.Height(), 29);
  ASSERT_EQ(p.bottom.Width(), 972);
  ASSERT_EQ(p.bottom.Height(), 4);
  ASSERT_EQ(p.left.Width(), 3);
  ASSERT_EQ(p.left.Height(), 574);
  ASSERT_EQ(p.right.Width(), 3);
  ASSERT_EQ(p.right.Height(), 574);
  // Top: the 274-column middle repeated from x 0, the corners 0..6 and 280..285 (at 967) over it.
  ExpectFrom(p.top, [](int x, int y) -> SkinPoint {
    if (x < 6) return {x, y};
    if (x >= 967) return {280 + x - 967, y};
    return {6 + x % 274, y};
  }, "top");
  // Bottom: the 271-column middle from x 0, corners 0..6 and 277..285 (at 964).
  ExpectFrom(p.bottom, [](int x, int y) -> SkinPoint {
    if (x < 6) return {x, 206 + y};
    if (x >= 964) return {277 + x - 964, 206 + y};
    return {6 + x % 271, 206 + y};
  }, "bottom");
  // Left: rows 29..203 repeated from y 0; its top part (rows 29..29) is empty; the bottom part,
  // rows 203..206, at 571.
  ExpectFrom(p.left, [](int x, int y) -> SkinPoint {
    if (y >= 571) return {x, 203 + y - 571};
    return {x, 29 + y % 174};
  }, "left");
  // Right: columns 282..285, rows 30..203 from y 0, row 29 at the top, rows 203..206 at 571.
  ExpectFrom(p.right, [](int x, int y) -> SkinPoint {
    if (y == 0) return {282 + x, 29};
    if (y >= 571) return {282 + x, 203 + y - 571};
    return {282 + x, 30 + y % 173};
  }, "right");

  const PiecePlaces places = PlaceFramePieces(l, 972, 607);
  EXPECT_EQ(places.top, (SkinPoint{0, 0}));
  EXPECT_EQ(places.left, (SkinPoint{0, 29}));
  EXPECT_EQ(places.right, (SkinPoint{969, 29}));
  EXPECT_EQ(places.bottom, (SkinPoint{0, 603}));
  EXPECT_EQ(MovedClientRect(l, 972, 607), (SkinRect{3, 29, 969, 603}));
}

TEST(SkinLayout, FramePiecesStretchBetweenTheMovedCornerPoints) {
  const SkinPicture src = Pic({"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"});
  PieceLayout l;
  l.skinRect = {0, 0, 5, 5};
  l.leftTop = {1, 1};
  l.rightTop = {3, 1};
  l.leftBottom = {1, 3};
  l.rightBottom = {3, 3};
  l.clientRect = {1, 1, 4, 4};
  l.topStretch = l.leftStretch = true;
  const FramePieces p = BuildFramePieces(src, l, 9, 7);
  // Top: columns 1..3 (BC) stretched over 1..(3 + 4); the right end (DE) at 7.
  EXPECT_EQ(Rows(p.top), (Grid{"ABBBCCCDE"}));
  // Bottom repeats from x 0: columns 1..3 (VW), the ends U and XY.
  EXPECT_EQ(Rows(p.bottom), (Grid{"UWVWVWVXY"}));
  // Left: rows 1..3 (F K) stretched over the piece's rows 0..(2 + 2), the bottom part (P) below.
  EXPECT_EQ(Rows(p.left), (Grid{"F", "F", "K", "K", "P"}));
  // Right: column 4, rows 1..3 (J O) repeated, the bottom part (T) below.
  EXPECT_EQ(Rows(p.right), (Grid{"J", "O", "J", "O", "T"}));
}

TEST(SkinLayout, PiecesThatCannotBeBuilt) {
  const SkinPicture src = Positions(10, 10);
  PieceLayout l;
  l.skinRect = {0, 0, 10, 10};
  l.leftTop = {3, 3};
  l.rightTop = {3, 3};  // no top middle
  l.leftBottom = {3, 7};
  l.rightBottom = {7, 7};
  l.clientRect = {0, 3, 7, 10};  // no left column, nothing below the client
  const FramePieces p = BuildFramePieces(src, l, 20, 20);
  EXPECT_TRUE(p.top.Empty());
  EXPECT_TRUE(p.bottom.Empty());
  EXPECT_TRUE(p.left.Empty());
  EXPECT_FALSE(p.right.Empty());
  EXPECT_TRUE(BuildFramePieces(src, l, 0, 20).right.Empty());
  EXPECT_TRUE(BuildFramePieces(SkinPicture(), l, 20, 20).right.Empty());
}

TEST(SkinLayout, PanelLowerThanItsPicture) {
  // The panel record (59 x 52, client 2,2,57,50) on a panel 20 high: top and bottom pieces 2
  // high, the sides 16, the client band 16.
  const SkinPicture controls = Positions(564, 397);
  PieceLayout l;
  l.skinRect = {141, 4, 200, 56};
  l.leftTop = {5, 4};
  l.rightTop = {53, 6};
  l.leftBottom = {6, 45};
  l.rightBottom = {53, 46};
  l.clientRect = {2, 2, 57, 50};
  const FramePieces p = BuildFramePieces(controls, l, 743, 20);
  EXPECT_EQ(p.top.Height(), 2);
  EXPECT_EQ(p.bottom.Height(), 2);
  EXPECT_EQ(p.left.Height(), 16);
  EXPECT_EQ(p.right.Height(), 16);
  EXPECT_EQ(MovedClientRect(l, 743, 20), (SkinRect{2, 2, 741, 18}));
  // The left piece's ends: rows 2..4 of the record at the top, rows 45..50 at 16 - 5.
  EXPECT_EQ(YOf(p.left.Pixel(0, 0)), 4 + 2);
  EXPECT_EQ(YOf(p.left.Pixel(0, 11)), 4 + 45);
  EXPECT_EQ(YOf(p.left.Pixel(0, 15)), 4 + 49);
  EXPECT_EQ(XOf(p.left.Pixel(1, 0)), 141 + 1);
}

// A skin may give any numbers for the corner points and the client rectangle; the layout keeps
// them inside the picture, so that the pieces never get larger than the picture and the target,
// and nothing runs past the integer range.
TEST(SkinLayout, PointsAndClientBeyondThePictureAreKeptInsideIt) {
  constexpr int kHuge = 2147483647;
  static const struct {
    SkinPoint rightTop;
    SkinRect clientRect;
    SkinPoint top, bottom, left, right;  // piece sizes, {0, 0} for none
    SkinRect moved;
  } tests[] = {
      {{7, 3}, {3, 3, 7, 7}, {20, 3}, {20, 3}, {3, 14}, {3, 14}, {3, 3, 17, 17}},
      {{7, 3}, {3, 100000000, 7, 8}, {20, 10}, {20, 2}, {3, 8}, {3, 8}, {3, 10, 17, 18}},
      {{7, 3}, {3, 3, 7, kHuge}, {20, 3}, {0, 0}, {3, 17}, {3, 17}, {3, 3, 17, 20}},
      {{7, 3}, {kHuge, 3, kHuge, 7}, {20, 3}, {20, 3}, {10, 14}, {0, 0}, {10, 3, 20, 17}},
      {{kHuge, 3}, {3, 3, 7, 7}, {20, 3}, {20, 3}, {3, 14}, {3, 14}, {3, 3, 17, 17}},
  };
  SkinPicture black(10, 10);
  for (const auto& t : tests) {
    PieceLayout l;
    l.skinRect = {0, 0, 10, 10};
    l.leftTop = {3, 3};
    l.rightTop = t.rightTop;
    l.leftBottom = {3, 7};
    l.rightBottom = {7, 7};
    l.clientRect = t.clientRect;
    const FramePieces p = BuildFramePieces(Positions(10, 10), l, 20, 20);
    auto size = [](const SkinPicture& piece) { return SkinPoint{piece.Width(), piece.Height()}; };
    EXPECT_EQ(size(p.top), t.top) << t.clientRect.top;
    EXPECT_EQ(size(p.bottom), t.bottom) << t.clientRect.bottom;
    EXPECT_EQ(size(p.left), t.left) << t.clientRect.left;
    EXPECT_EQ(size(p.right), t.right) << t.clientRect.right;
    EXPECT_EQ(MovedClientRect(l, 20, 20), t.moved);
    for (const SkinRect& r : MaskRegionRects(black, l, 20, 20))
      EXPECT_EQ(IntersectRects(r, {0, 0, 20, 20}), r) << "a region rectangle outside the window";
  }
}

const Grid kNine = {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"};

PieceLayout NineLayout() {
  PieceLayout l;
  l.skinRect = {0, 0, 5, 5};
  l.leftTop = {1, 1};
  l.rightTop = {4, 1};
  l.leftBottom = {1, 4};
  l.rightBottom = {4, 4};
  l.clientRect = {1, 1, 4, 4};
  return l;
}

TEST(SkinLayout, NinePartsByPiecesAndInOnePass) {
  const SkinPicture src = Pic(kNine);
  // By pieces the edges repeat from each piece's origin, in one pass from the moved start point.
  SkinPicture byPieces = Blank(7, 6);
  DrawNinePart(byPieces, BoundsOf(byPieces), src, NineLayout(), false, StretchType::Full);
  EXPECT_EQ(Rows(byPieces), (Grid{"ACDBCDE", "FGHIGHJ", "KLMNLMO", "PQRSQRT", "FGHIGHJ", "UWXVWXY"}));

  SkinPicture onePass = Blank(7, 6);
  DrawNinePartOnePass(onePass, BoundsOf(onePass), src, NineLayout(), false, StretchType::Full);
  EXPECT_EQ(Rows(onePass), (Grid{"ABCDBCE", "FGHIGHJ", "KLMNLMO", "PQRSQRT", "FGHIGHJ", "UVWXVWY"}));

  // Into a part of a larger picture, clipped.
  SkinPicture placed = Blank(9, 8);
  DrawNinePartOnePass(placed, {1, 1, 8, 7}, src, NineLayout(), false, StretchType::Full, {0, 0, 9, 3});
  EXPECT_EQ(Rows(placed), (Grid{"---------", "-ABCDBCE-", "-FGHIGHJ-", "---------", "---------", "---------",
                                "---------", "---------"}));
}

TEST(SkinLayout, OnePassEndPartsAroundTheClientAndTheEmptyCase) {
  // Corner points away from the client's corners: each of the eight end parts shows.
  const SkinPicture src = Pic({"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZabcd", "efghij"});
  PieceLayout l;
  l.skinRect = {0, 0, 6, 6};
  l.leftTop = {2, 2};
  l.rightTop = {4, 2};
  l.leftBottom = {2, 4};
  l.rightBottom = {4, 4};
  l.clientRect = {1, 1, 5, 5};
  SkinPicture p = Blank(6, 6);
  DrawNinePartOnePass(p, BoundsOf(p), src, l, false, StretchType::Full);
  EXPECT_EQ(Rows(p), Rows(src)) << "at its own size the picture comes out unchanged";

  l.rightBottom = {2, 4};  // same x as leftTop: nothing is drawn
  SkinPicture none = Blank(6, 6);
  DrawNinePartOnePass(none, BoundsOf(none), src, l, false, StretchType::Full);
  EXPECT_EQ(Rows(none), Rows(Blank(6, 6)));
}

TEST(SkinLayout, ClientFillRepeatsOrStretchesByType) {
  static const struct {
    const char* name;
    bool stretch;
    StretchType type;
    Grid expected;
  } tests[] = {
      {"repeated", false, StretchType::Full, {"ABABA", "CDCDC", "ABABA", "CDCDC"}},
      {"stretched fully", true, StretchType::Full, {"AABBB", "AABBB", "CCDDD", "CCDDD"}},
      {"horizontal type: to the height, repeated sideways", true, StretchType::Horz,
       {"ABABA", "ABABA", "CDCDC", "CDCDC"}},
      {"vertical type: to the width, repeated downwards", true, StretchType::Vert,
       {"AABBB", "CCDDD", "AABBB", "CCDDD"}},
  };
  const SkinPicture src = Pic({"AB", "CD"});
  for (const auto& t : tests) {
    SkinPicture dst = Blank(7, 5);
    FillClient(dst, {1, 1, 6, 5}, src, BoundsOf(src), t.stretch, t.type);
    Grid inner;
    for (const std::string& row : Rows(dst)) inner.push_back(row.substr(1, 5));
    inner.erase(inner.begin());
    EXPECT_EQ(inner, t.expected) << t.name;
    EXPECT_EQ(Rows(dst)[0], "-------") << t.name << ": nothing outside the area";
  }
}

TEST(SkinLayout, MaskRegionKeepsOnlyPureBlack) {
  // '.' is black; 'x' is not. Mask area 1,1,5,4; window 8 x 6 (2 wider, 1 higher).
  SkinPicture mask = Pic({".x..x.", "......", "......", "......", "x....x"});
  mask.SetPixel(0, 2, 0x000001);  // nearly black: outside
  PieceLayout l;
  l.skinRect = {0, 0, 6, 5};
  l.leftTop = {1, 1};
  l.rightTop = {5, 1};
  l.leftBottom = {1, 4};
  l.rightBottom = {5, 4};
  l.clientRect = {1, 1, 5, 4};
  l.topStretch = true;  // never used for masks
  int shaped = -1;
  const std::vector<SkinRect> region = MaskRegionRects(mask, l, 8, 6, &shaped);
  const std::vector<SkinRect> expected = {
      {1, 1, 7, 5},                                            // the moved mask area
      {0, 0, 3, 1}, {5, 0, 8, 1},                              // top: middle "x..x" repeated from 0
      {1, 5, 7, 6},                                            // bottom
      {0, 1, 1, 2}, {0, 3, 1, 4}, {0, 4, 1, 5},                // left: row 2 is the near-black pixel
      {7, 1, 8, 2}, {7, 2, 8, 3}, {7, 3, 8, 4}, {7, 4, 8, 5},  // right
  };
  EXPECT_EQ(region, expected);
  EXPECT_EQ(shaped, 4);
}

TEST(SkinLayout, PiecesWithTooManyRunsAreNotShaped) {
  static const struct {
    int width;
    bool shaped;
    size_t rects;
  } tests[] = {
      {19999, true, 10000},
      {20000, true, 10000},
      {20001, false, 1},
  };
  for (const auto& t : tests) {
    SkinPicture row(t.width, 1);
    for (int x = 1; x < t.width; x += 2) row.SetPixel(x, 0, 0xFFFFFF);  // black, white, black, ...
    std::vector<SkinRect> out = {{9, 9, 10, 10}};
    EXPECT_EQ(AppendBlackRuns(out, row, BoundsOf(row), 3, 4), t.shaped) << t.width;
    ASSERT_EQ(out.size(), 1 + t.rects) << t.width;
    EXPECT_EQ(out[0], (SkinRect{9, 9, 10, 10})) << "what was there before stays";
    if (t.shaped) EXPECT_EQ(out.back(), (SkinRect{3 + 19998, 4, 3 + 19999, 5})) << t.width;
    else EXPECT_EQ(out.back(), (SkinRect{3, 4, 3 + t.width, 5})) << t.width;
  }
}

}  // namespace
