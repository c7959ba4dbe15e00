/*
 * Checks how frame glyphs are drawn and which glyph each menu item name picks. Each glyph is drawn
 * with its origin at 1,1 in a blank 13 x 12 picture. The 11 x 10 cell from that origin is compared
 * row by row with a grid where '#' is the drawing colour and '.' is untouched. The row above the
 * origin must stay blank. A second test looks glyphs up by menu item name, where only exact names
 * give a glyph.
 */
#include <gtest/gtest.h>

#include "RasterFixtures.h"
#include "skin/SkinGlyphs.h"

using namespace tavlox::skin;
using rastertest::Blank;
using rastertest::Rows;

namespace {

using Grid = std::vector<std::string>;

TEST(SkinGlyphs, EachGlyphPixelForPixel) {
  static const struct {
    const char* name;
    FrameGlyph glyph;
    Grid expected;
  } tests[] = {
      {"close", FrameGlyph::Close,
       {"...........", ".##.....##.", "..##...##..", "...##.##...", "....###....", "....###....", "...##.##...",
        "..##...##..", ".##.....##.", "..........."}},
      {"minimise", FrameGlyph::Minimize,
       {"...........", "...........", "...........", "...........", "...........", "...........", "...........",
        "...........", ".########..", ".########.."}},
      {"maximise", FrameGlyph::Maximize,
       {"###########", "###########", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
        "#.........#", "#.........#", "###########"}},
      {"restore", FrameGlyph::Restore,
       {"..########.", "..########.", "..#......#.", "..#......#.", "#######..#.", "##########.", "#.....#....",
        "#.....#....", "#.....#....", "#######...."}},
      // The first line of each triangle runs from a point to itself: it draws nothing.
      {"roll up", FrameGlyph::RollUp,
       {"...........", "...........", "...........", "....##.....", "...####....", "..######...", ".########..",
        "...........", "...........", "..........."}},
      {"roll down", FrameGlyph::RollDown,
       {"...........", "...........", ".########..", "..######...", "...####....", "....##.....", "...........",
        "...........", "...........", "..........."}},
      {"minimise to the notification area", FrameGlyph::MinimizeToTray,
       {"...........", "...........", "..#####....", "..#####....", "..#####....", "..#####....", "..#####....",
        "...........", "...........", "..........."}},
      {"system menu", FrameGlyph::SystemMenu,
       {"...........", "...........", "...........", ".########..", ".#......#..", ".########..", "...........",
        "...........", "...........", "..........."}},
  };
  for (const auto& t : tests) {
    // The blank picture leaves a margin of one pixel on every side of the 11 x 10 cell, but only
    // the top margin row is checked below.
    SkinPicture p = Blank(13, 12, '.');
    DrawGlyph(p, t.glyph, 1, 1, '#');
    Grid inner;
    // Rows 1 to 10 and columns 1 to 11 are the glyph's cell; substr(1, 11) drops the left margin
    // column and the right one.
    for (int y = 1; y <= 10; ++y) inner.push_back(Rows(p)[y].substr(1, 11));
    // The streamed name labels a failing grid with the glyph it belongs to.
    EXPECT_EQ(inner, t.expected) << t.name;
    EXPECT_EQ(Rows(p)[0], std::string(13, '.')) << t.name << ": nothing above the origin";
  }
}

// Matching is case-sensitive: the lower-case spelling of a known name gives no glyph, and so does
// the separator "-". RollDown and SystemMenu have no name checked here.
TEST(SkinGlyphs, MenuItemNames) {
  EXPECT_EQ(GlyphOfMenuItem("SKF_CLOSE"), FrameGlyph::Close);
  EXPECT_EQ(GlyphOfMenuItem("SKF_MINITEM"), FrameGlyph::Minimize);
  EXPECT_EQ(GlyphOfMenuItem("SKF_MAXITEM"), FrameGlyph::Maximize);
  EXPECT_EQ(GlyphOfMenuItem("SKF_RESTORE"), FrameGlyph::Restore);
  EXPECT_EQ(GlyphOfMenuItem("SKF_ROLLUP"), FrameGlyph::RollUp);
  EXPECT_EQ(GlyphOfMenuItem("SKF_MINTOTRAY"), FrameGlyph::MinimizeToTray);
  EXPECT_FALSE(GlyphOfMenuItem("skf_close"));
  EXPECT_FALSE(GlyphOfMenuItem("-"));
}

}  // namespace
