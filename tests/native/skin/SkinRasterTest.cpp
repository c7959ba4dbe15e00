/*
 * Tests the drawing functions of SkinRaster on pictures written as rows of characters, each
 * character being one pixel value, with Blank filling '-' unless another character is given. Copy,
 * tile and stretch cases share the AreaCase shape and the ExpectAreaDraws loop, which draws each
 * case from kSource onto a fresh blank picture and compares rows. Rectangles are left, top, right,
 * bottom with the right and bottom edges excluded, as the expected grids show. The remaining tests
 * pin the exact arithmetic of stretching, blending, inactive effects, noise, blurring and lines
 * with worked numbers.
 */
#include <gtest/gtest.h>

#include "RasterFixtures.h"
#include "skin/SkinRaster.h"

using namespace tavlox::skin;
using rastertest::Blank;
using rastertest::Pic;
using rastertest::Rows;

namespace {

using Grid = std::vector<std::string>;

// Nine distinct letters, so each expected grid shows which source pixel landed where.
const Grid kSource = {"ABC", "DEF", "GHI"};

// Parts of the copy falling outside the target, the source picture or the clip are dropped without
// shifting the rest: a source rectangle starting at column -1 still puts column 0 one pixel right
// of x, so with x of 2 the letter A lands at column 3.
TEST(SkinRaster, CopyRectClipsAgainstTargetSourceAndClip) {
  static const struct {
    const char* name;
    int x, y;
    SkinRect srcRect;
    SkinRect clip;
    Grid expected;
  } tests[] = {
      {"whole", 1, 1, {0, 0, 3, 3}, kNoClip, {"-----", "-ABC-", "-DEF-", "-GHI-"}},
      {"past the right and bottom edge", 3, 2, {0, 0, 3, 3}, kNoClip, {"-----", "-----", "---AB", "---DE"}},
      {"from left of and above the target", -2, -1, {0, 0, 3, 3}, kNoClip, {"F----", "I----", "-----", "-----"}},
      {"source rectangle beyond its picture", 0, 0, {1, 1, 5, 5}, kNoClip, {"EF---", "HI---", "-----", "-----"}},
      {"source rectangle starting left of its picture", 2, 0, {-1, 0, 2, 1}, kNoClip, {"---AB", "-----", "-----", "-----"}},
      {"clip", 0, 0, {0, 0, 3, 3}, {1, 1, 2, 4}, {"-----", "-E---", "-H---", "-----"}},
      {"empty source rectangle", 0, 0, {2, 2, 2, 3}, kNoClip, {"-----", "-----", "-----", "-----"}},
  };
  const SkinPicture src = Pic(kSource);
  for (const auto& t : tests) {
    SkinPicture dst = Blank(5, 4);
    CopyRect(dst, t.x, t.y, src, t.srcRect, t.clip);
    EXPECT_EQ(Rows(dst), t.expected) << t.name;
  }
}

// Source and target are one picture, and each result equals a copy from an untouched snapshot:
// moving the 3 by 3 block one step right gives AABC, where copying pixel by pixel from the left
// would give AAAA.
TEST(SkinRaster, CopyRectWithinOnePictureOverlapping) {
  static const struct {
    const char* name;
    int x, y;
    Grid expected;
  } tests[] = {
      {"down and right", 1, 1, {"ABCD", "EABC", "IEFG"}},
      {"up and left", 0, 0, {"FGHD", "JKLH", "IJKL"}},
      {"right on the same rows", 1, 0, {"AABC", "EEFG", "IIJK"}},
  };
  for (const auto& t : tests) {
    SkinPicture p = Pic({"ABCD", "EFGH", "IJKL"});
    // An x of 0 copies the 3 by 2 block at (1,1) up and left; the other cases copy the top-left 3
    // by 3 block.
    const SkinRect from = t.x == 0 ? SkinRect{1, 1, 4, 3} : SkinRect{0, 0, 3, 3};
    CopyRect(p, t.x, t.y, p, from);
    EXPECT_EQ(Rows(p), t.expected) << t.name;
  }
}

// A drawing of `srcRect` of kSource over `area`, clipped, onto a blank picture.
struct AreaCase {
  const char* name;
  // Target area the drawing fills before clipping.
  SkinRect area;
  // Part of kSource to draw; it may reach outside the source picture.
  SkinRect srcRect;
  SkinRect clip;
  Grid expected;
};

// Runs each case on a width by height blank target; draw receives target, area, source, source
// rectangle and clip in that order.
template <size_t N, class Draw>
void ExpectAreaDraws(const AreaCase (&tests)[N], int width, int height, Draw draw) {
  const SkinPicture src = Pic(kSource);
  for (const AreaCase& t : tests) {
    SkinPicture dst = Blank(width, height);
    draw(dst, t.area, src, t.srcRect, t.clip);
    EXPECT_EQ(Rows(dst), t.expected) << t.name;
  }
}

// Copies are laid from the area's top-left corner and the last ones are cut at its edge: a 3-wide
// source across 7 columns gives ABC, ABC and a lone A. In the clipped case column 4 is column 1 of
// the second copy, so E and B show there rather than D and A.
TEST(SkinRaster, TileRectRepeatsFromTheAreaOriginAndCutsTheLastCopies) {
  static const AreaCase tests[] = {
      {"across and down", {0, 0, 7, 4}, {0, 0, 3, 2}, kNoClip, {"ABCABCA", "DEFDEFD", "ABCABCA", "DEFDEFD"}},
      {"from an offset origin", {2, 1, 7, 4}, {1, 1, 3, 3}, kNoClip, {"-------", "--EFEFE", "--HIHIH", "--EFEFE"}},
      // A clip keeps the copies where the area puts them.
      {"clipped", {0, 0, 7, 4}, {0, 0, 3, 2}, {4, 1, 6, 3}, {"-------", "----EF-", "----BC-", "-------"}},
      {"one column", {1, 0, 6, 2}, {2, 0, 3, 3}, kNoClip, {"-CCCCC-", "-FFFFF-", "-------", "-------"}},
      // A source partly outside its picture: the copies keep their size, the missing pixels stay.
      {"source beyond its picture", {0, 0, 7, 1}, {2, 0, 4, 1}, kNoClip, {"C-C-C-C", "-------", "-------", "-------"}},
      {"area beyond the target", {5, 2, 12, 9}, {0, 0, 3, 3}, kNoClip, {"-------", "-------", "-----AB", "-----DE"}},
  };
  // Where only column 2 of a two-wide source rectangle exists, each copy stays two wide, so C
  // repeats every second pixel and the gaps stay blank.
  ExpectAreaDraws(tests, 7, 4, [](auto&... a) { TileRect(a...); });
}

TEST(SkinRaster, StretchSamplesUnderTheTargetPixelCentre) {
  static const struct {
    int srcLength, dstLength;
    std::vector<int> expected;
  } tests[] = {
      {2, 4, {0, 0, 1, 1}},
      {4, 2, {1, 3}},
      {3, 7, {0, 0, 1, 1, 1, 2, 2}},
      {7, 3, {1, 3, 5}},
      {5, 5, {0, 1, 2, 3, 4}},
      {1, 3, {0, 0, 0}},
  };
  for (const auto& t : tests) {
    std::vector<int> got;
    for (int i = 0; i < t.dstLength; ++i) got.push_back(StretchSource(i, t.srcLength, t.dstLength));
    EXPECT_EQ(got, t.expected) << t.srcLength << " onto " << t.dstLength;
  }
}

// Both axes use the same sampling: 2 rows onto 3 give source rows 0, 1, 1, hence the repeated
// DDEEFF. A clip only hides pixels, so the visible corner keeps the full area's mapping of columns
// 3 to 5 onto E, F, F. A source rectangle past its picture is first cut to H and I, which then
// stretch over the whole four-pixel area.
TEST(SkinRaster, StretchRectScalesBothWaysAndClips) {
  static const AreaCase tests[] = {
      {"enlarged", {0, 0, 6, 3}, {0, 0, 3, 2}, kNoClip, {"AABBCC", "DDEEFF", "DDEEFF"}},
      {"shrunk", {1, 0, 3, 1}, {0, 0, 3, 3}, kNoClip, {"-DF---", "------", "------"}},
      {"clipped keeps the scale", {0, 0, 6, 3}, {0, 0, 3, 2}, {3, 2, 6, 3}, {"------", "------", "---EFF"}},
      {"source cut to its picture", {0, 0, 4, 1}, {1, 2, 9, 3}, kNoClip, {"HHII--", "------", "------"}},
  };
  ExpectAreaDraws(tests, 6, 3, [](auto&... a) { StretchRect(a...); });
}

// BlendChannel rounds halves up: 3 to 0 at 0.5 is 1.5, read as 2. Factors above 1 or below 0 stay
// at the ends. 0.1666 must become 167 thousandths, since 3 × 0.167 = 0.501 rounds to 1, while 166
// would give 0.498 and 0.
TEST(SkinRaster, BlendRoundsHalvesUpWithTheFactorInThousandths) {
  static const struct {
    uint32_t from, to;
    double factor;
    uint32_t expected;
  } tests[] = {
      {0, 255, 0.0, 0},     {0, 255, 1.0, 255},   {0, 255, 0.2, 51},   {0, 255, 0.4, 102}, {0, 255, 0.6, 153},
      {0, 255, 0.8, 204},   {0, 1, 0.5, 1},       {1, 2, 0.5, 2},      {10, 0, 0.5, 5},    {3, 0, 0.5, 2},
      {100, 200, 0.25, 125}, {0, 255, 1.5, 255},  {40, 0, -1.0, 40},   {0, 3, 0.1666, 1},
      // Five steps of 0.2 added up are not exactly 1 in floating point; the thousandths are.
      {0, 255, 0.2 + 0.2 + 0.2 + 0.2 + 0.2, 255}, {0, 100, 0.2 + 0.2 + 0.2, 60},
  };
  for (const auto& t : tests)
    EXPECT_EQ(BlendChannel(t.from, t.to, BlendFactorThousandths(t.factor)), t.expected)
        << t.from << " to " << t.to << " by " << t.factor;

  // Each channel follows the same rule: 7 to 8 at 0.5 is 7.5, read as 8, and the first pixel's
  // 127.5 and 50 become 128 and 50.
  SkinPicture from(2, 1), to(2, 1), out(2, 1);
  from.SetPixel(0, 0, Rgb(0, 100, 255));
  to.SetPixel(0, 0, Rgb(255, 0, 0));
  from.SetPixel(1, 0, Rgb(7, 7, 7));
  to.SetPixel(1, 0, Rgb(8, 8, 8));
  BlendPictures(out, from, to, 0.5);
  EXPECT_EQ(out.Pixel(0, 0), Rgb(128, 50, 128));
  EXPECT_EQ(out.Pixel(1, 0), Rgb(8, 8, 8));
}

// The brightness case matches moving each channel halfway to 255 with halves rounded up: 0 becomes
// 128 and 100 becomes 178. The grey values agree with the weights 0.299, 0.587 and 0.114: pure red
// gives 76.2, pure blue 29.07, and white stays 255 because the weights add to 1. Inversion takes
// 255 minus each channel.
TEST(SkinRaster, InactiveEffects) {
  static const struct {
    const char* name;
    InactiveEffect effect;
    uint32_t in, expected;
  } tests[] = {
      {"brightness 0.5", InactiveEffect::Brightness, Rgb(0, 100, 255), Rgb(128, 178, 255)},
      {"darkness 0.3", InactiveEffect::Darkness, Rgb(0, 100, 255), Rgb(0, 70, 178)},
      {"grey scale", InactiveEffect::GrayScale, Rgb(255, 0, 0), Rgb(76, 76, 76)},
      {"grey scale of blue", InactiveEffect::GrayScale, Rgb(0, 0, 255), Rgb(29, 29, 29)},
      {"grey scale of white", InactiveEffect::GrayScale, Rgb(255, 255, 255), Rgb(255, 255, 255)},
      {"inversion", InactiveEffect::Invert, Rgb(0, 100, 255), Rgb(255, 155, 0)},
  };
  for (const auto& t : tests) {
    SkinPicture p(1, 1);
    p.SetPixel(0, 0, t.in);
    ApplyInactiveEffect(p, t.effect);
    EXPECT_EQ(p.Pixel(0, 0), t.expected) << t.name;
  }
}

TEST(SkinRaster, NoiseIsDeterministicAndBounded) {
  NoiseGenerator g(1);
  EXPECT_EQ(g.Next(), 270369u);  // xorshift32 from 1: 1 ^ 1<<13, ^ >>17, ^ <<5
  // Xorshift from zero stays zero, so a zero seed must behave like kDefaultNoiseSeed.
  NoiseGenerator zero(0), byDefault(kDefaultNoiseSeed);
  EXPECT_EQ(zero.Next(), byDefault.Next()) << "seed 0 would never move";

  SkinPicture a(16, 4), b(16, 4);
  for (uint32_t& px : a.Pixels()) px = Rgb(128, 0, 250);
  for (uint32_t& px : b.Pixels()) px = Rgb(128, 0, 250);
  // Amplitude 50 and seed 7 on equal pictures must give equal results.
  AddNoise(a, BoundsOf(a), 50, 7);
  AddNoise(b, BoundsOf(b), 50, 7);
  EXPECT_TRUE(std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin()));
  NoiseGenerator replay(7);
  bool moved = false;
  // Replaying seed 7 gives one offset per pixel in storage order; the offset is added to all three
  // channels and clamped to 0 to 255, so green 0 shows only positive offsets and blue 250 stops at
  // 255.
  for (uint32_t px : a.Pixels()) {
    const int d = replay.NextOffset(50);
    ASSERT_GE(d, -50);
    ASSERT_LE(d, 50);
    EXPECT_EQ(px, Rgb(static_cast<uint32_t>(128 + d), static_cast<uint32_t>(std::max(0, d)),
                      static_cast<uint32_t>(std::min(255, 250 + d))));
    moved = moved || d != 0;
  }
  EXPECT_TRUE(moved);
}

TEST(SkinRaster, SplitBlurMeansTheDiagonalNeighboursOfTheOldPicture) {
  SkinPicture p(3, 3);
  p.SetPixel(1, 1, Rgb(200, 0, 3));  // the centre: its diagonal neighbours are all black
  p.SetPixel(0, 0, Rgb(100, 0, 0));
  // The blur reads every pixel's diagonal neighbours as they were before the call; (2,2) shows
  // this by taking the centre unblurred: red 200 / 4 = 50, and blue 3 / 4 rounded up to 1.
  SplitBlur(p, BoundsOf(p), 1);
  // Centre: mean of (0,0), (2,0), (0,2), (2,2). Corner (0,0): its neighbours clamped to the
  // picture are (0,0), (1,0), (0,1), (1,1); the blue 3/4 rounds up to 1.
  EXPECT_EQ(p.Pixel(1, 1), Rgb(25, 0, 0));
  EXPECT_EQ(p.Pixel(0, 0), Rgb(75, 0, 1));
  EXPECT_EQ(p.Pixel(2, 2), Rgb(50, 0, 1));
}

// DrawLine plots from the first point up to but not including the second, so equal ends draw
// nothing; points outside the picture are dropped, so 3 to 9 on a 6-wide picture colours columns 3
// to 5.
TEST(SkinRaster, LinesLeaveOutTheirLastPoint) {
  static const struct {
    const char* name;
    int x0, y0, x1, y1;
    Grid expected;
  } tests[] = {
      {"across", 1, 1, 5, 1, {"......", ".####.", "......", "......"}},
      {"down", 0, 0, 0, 3, {"#.....", "#.....", "#.....", "......"}},
      {"diagonal", 0, 0, 3, 3, {"#.....", ".#....", "..#...", "......"}},
      {"diagonal to the left", 4, 0, 1, 3, {"....#.", "...#..", "..#...", "......"}},
      {"leaving the picture", 3, 2, 9, 2, {"......", "......", "...###", "......"}},
      {"one point is nothing", 2, 2, 2, 2, {"......", "......", "......", "......"}},
  };
  for (const auto& t : tests) {
    SkinPicture p = Blank(6, 4, '.');
    DrawLine(p, t.x0, t.y0, t.x1, t.y1, '#');
    EXPECT_EQ(Rows(p), t.expected) << t.name;
  }
}

// FillSolid clips its rectangle to the picture and fills columns 1 to 4 of rows 1 and 2; the frame
// then overwrites column 3 with its right edge, and column 4 of rows 0 and 3 stays untouched.
TEST(SkinRaster, FillAndFrame) {
  SkinPicture p = Blank(5, 4, '.');
  FillSolid(p, {1, 1, 9, 3}, 'o');
  FrameSolid(p, {0, 0, 4, 4}, '#');
  EXPECT_EQ(Rows(p), (Grid{"####.", "#oo#o", "#oo#o", "####."}));
}

}  // namespace
