// The push button's behaviour without a screen: mouse and key sequences and the clicks they give,
// the image each state shows, the fade in fifths, groups, the accelerator, glyph cells and the
// layout of glyph and caption; the shipped button record's pictures pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "RasterFixtures.h"
#include "skin/SkinButtonModel.h"

using namespace tavlox::skin;

namespace {

// Runs a script of events on a button: E enter, L leave, D left down, U left up, S space down,
// s space up, F focus, f focus lost. Returns the clicks, one '!' per click, after the event.
std::string RunScript(SkinButtonModel& b, const std::string& script) {
  std::string clicks;
  for (char e : script) {
    bool click = false;
    switch (e) {
      case 'E': b.MouseEnter(); break;
      case 'L': b.MouseLeave(); break;
      case 'D': click = b.LeftDown(); break;
      case 'U': click = b.LeftUp(); break;
      case 'S': b.SpaceDown(); break;
      case 's': click = b.SpaceUp(); break;
      case 'F': b.SetFocused(true); break;
      case 'f': b.SetFocused(false); break;
    }
    clicks += click ? '!' : '.';
  }
  return clicks;
}

TEST(SkinButtonModel, ClicksOfMouseAndKeySequences) {
  static const struct {
    const char* script;
    const char* clicks;
    bool down;
    int group;
    bool allowAllUp;
  } cases[] = {
      {"EDU", "..!", false, 0, false},      // press and release over the button
      {"EDLU", "....", false, 0, false},    // released outside: no click, not left pressed
      {"EDLEU", "....!", false, 0, false},  // back over it before the release
      {"U", ".", false, 0, false},          // a release without a press
      {"FSs", "..!", false, 0, false},      // Space down and up
      {"FSf", "...", false, 0, false},      // the focus goes while Space is held
      {"EDfU", "....", false, 0, false},    // the focus goes while the mouse holds it
      {"EDUDU", ".!...", true, 1, false},   // a group: down and a click at the press
      {"EDUDU", ".!..!", false, 1, true},   // AllowAllUp: the second click raises it
      {"EDUDLU", ".!....", true, 1, true},  // ... only when released over it
  };
  for (const auto& c : cases) {
    SkinButtonModel b;
    b.GroupIndex = c.group;
    b.AllowAllUp = c.allowAllUp;
    if (c.group == 0 && std::string(c.script).find('F') == std::string::npos) b.SetFocused(true);
    if (std::string(c.script).find('F') != std::string::npos) b.SetFocused(false);
    EXPECT_EQ(RunScript(b, c.script), c.clicks) << c.script << " group " << c.group;
    EXPECT_EQ(b.Down(), c.down) << c.script << " group " << c.group;
    EXPECT_FALSE(b.Pressing()) << c.script;
  }
}

TEST(SkinButtonModel, ImageOfEachState) {
  const ButtonSkinImages withDisabled{true, false, false, false};
  SkinButtonModel b;
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Normal);
  b.MouseEnter();
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Hot);
  b.LeftDown();
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Pressed);
  b.MouseLeave();
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Normal) << "held outside: not pressed, not hot";
  b.LeftUp();
  b.SetFocused(true);
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Hot) << "focused shows hot";
  EXPECT_EQ(b.ChooseImage({false, true, false, false}), ButtonImage::Focused);
  EXPECT_EQ(b.ChooseImage({false, true, false, true}), ButtonImage::Hot) << "a focus animation runs";
  b.SpaceDown();
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Pressed) << "down while focused and not pressed by the mouse";
  b.SetEnabled(false);
  EXPECT_EQ(b.ChooseImage(withDisabled), ButtonImage::Disabled);
  SkinButtonModel d;
  d.SetDefaultActive(true);
  EXPECT_EQ(d.ChooseImage({}), ButtonImage::Hot) << "the default-active button shows hot";
  EXPECT_STREQ(ButtonImageName(ButtonImage::Pressed), "pressed");
}

TEST(SkinButtonModel, FadesToHotInFiveStepsAndBack) {
  SkinButtonModel b;
  b.Morphing = true;
  const ButtonSkinImages images{false, false, true, false};
  b.MouseEnter();
  EXPECT_TRUE(b.MorphRunning());
  EXPECT_EQ(b.ChooseImage(images), ButtonImage::Morph) << "the fade starts from the normal image";
  EXPECT_DOUBLE_EQ(b.MorphFactor(), 0.0);
  int steps = 0;
  while (b.StepMorph()) {
    ++steps;
    EXPECT_EQ(b.ChooseImage(images), ButtonImage::Morph) << steps;
  }
  EXPECT_EQ(steps + 1, 5);
  EXPECT_EQ(b.MorphStep(), kMorphSteps);
  EXPECT_DOUBLE_EQ(b.MorphFactor(), 1.0);
  EXPECT_EQ(b.ChooseImage(images), ButtonImage::Hot);
  b.MouseLeave();
  EXPECT_EQ(b.ChooseImage(images), ButtonImage::Morph) << "the fade back starts from the hot image";
  EXPECT_DOUBLE_EQ(b.MorphFactor(), 1.0);
  ASSERT_TRUE(b.StepMorph());
  EXPECT_DOUBLE_EQ(b.MorphFactor(), 0.8);
  while (b.StepMorph()) {
  }
  EXPECT_EQ(b.MorphStep(), 0);
  EXPECT_EQ(b.ChooseImage(images), ButtonImage::Normal);
  // Pressing stops the fade; without fading the hot image comes at once.
  b.MouseEnter();
  b.StepMorph();
  b.LeftDown();
  EXPECT_FALSE(b.MorphRunning());
  SkinButtonModel plain;
  plain.MouseEnter();
  EXPECT_FALSE(plain.MorphRunning());
  EXPECT_EQ(plain.ChooseImage({}), ButtonImage::Hot);
}

TEST(SkinButtonModel, RepeatModeRepeatsWhileHeldOverTheButton) {
  SkinButtonModel b;
  b.RepeatMode = true;
  b.MouseEnter();
  b.LeftDown();
  EXPECT_TRUE(b.Repeating());
  EXPECT_TRUE(b.RepeatTick());
  b.MouseLeave();
  EXPECT_FALSE(b.RepeatTick());
  b.MouseEnter();
  EXPECT_TRUE(b.LeftUp());
  EXPECT_FALSE(b.Repeating());
}

TEST(SkinButtonModel, GlyphCells) {
  SkinButtonModel b;
  EXPECT_EQ(b.GlyphCell(4), 1);
  b.SetFocused(true);
  b.SpaceDown();
  EXPECT_EQ(b.GlyphCell(4), 4) << "down";
  b.MouseEnter();
  EXPECT_EQ(b.GlyphCell(4), 3) << "down and hovered";
  EXPECT_EQ(b.GlyphCell(2), 1) << "no such cell";
  b.SetEnabled(false);
  EXPECT_EQ(b.GlyphCell(4), 2);
}

TEST(SkinButtonModel, Accelerators) {
  static const struct {
    const char* caption;
    char key;
  } cases[] = {{"\xc8\xb7\xb6\xa8(&O)", 'O'}, {"&open", 'O'}, {"a&&b", 0}, {"a&&&b", 'B'}, {"end&", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(AcceleratorOf(c.caption), c.key) << c.caption;
}

TEST(SkinButtonModel, GlyphAndCaptionPlaces) {
  const SkinRect client{2, 2, 73, 20};  // 71 x 18
  static const struct {
    ButtonLayout layout;
    int margin, spacing;
    bool pressed;
    SkinPoint glyph;
    SkinRect caption;
  } cases[] = {
      {ButtonLayout::GlyphLeft, -1, 1, false, {17, 5}, {30, 4, 58, 18}},
      {ButtonLayout::GlyphLeft, 4, 1, false, {6, 5}, {19, 4, 47, 18}},
      {ButtonLayout::GlyphRight, -1, 1, false, {46, 5}, {17, 4, 45, 18}},
      {ButtonLayout::GlyphTop, -1, 2, true, {32, -2}, {24, 12, 52, 26}},
      {ButtonLayout::GlyphBottom, 0, 2, false, {31, 8}, {23, -8, 51, 6}},
  };
  for (const auto& c : cases) {
    const ButtonContentPlace p =
        PlaceButtonContent(client, {12, 12}, {28, 14}, c.layout, c.margin, c.spacing, c.pressed);
    EXPECT_EQ(p.glyph, c.glyph) << static_cast<int>(c.layout) << " margin " << c.margin;
    EXPECT_EQ(p.caption, c.caption) << static_cast<int>(c.layout) << " margin " << c.margin;
  }
  // Without a glyph the caption is centred; pressed moves it 1 pixel right and down.
  EXPECT_EQ(PlaceButtonContent(client, {}, {28, 14}, ButtonLayout::GlyphLeft, -1, 1, false).caption,
            (SkinRect{23, 4, 51, 18}));
  EXPECT_EQ(PlaceButtonContent(client, {}, {28, 14}, ButtonLayout::GlyphLeft, -1, 1, true).caption,
            (SkinRect{24, 5, 52, 19}));
}

TEST(SkinButtonModel, ShippedButtonPicturesAndTheFadeBlend) {
  TskSkinData data;
  data.LoadCompressed(ReadFileBytes(TAVLOX_SKIN_COMPRESSED_FILE));
  const ControlSkin skin = ControlSkin::LookUp(&data, "button", ControlRecordClass::Button);
  const auto* r = skin.RecordAs<TskDataSkinButtonControl>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(ButtonImageRect(*r, ButtonImage::Hot), (SkinRect{458, 298, 500, 320}));
  EXPECT_EQ(ButtonImageRect(*r, ButtonImage::Pressed), (SkinRect{458, 324, 500, 346}));
  EXPECT_EQ(ButtonImageRect(*r, ButtonImage::Focused), r->skinrect) << "no focused image";
  EXPECT_EQ(ButtonImageRect(*r, ButtonImage::Disabled), (SkinRect{503, 272, 545, 294}));
  const SkinPoint size = skin.SizeFor(75, 25);
  ASSERT_EQ(size, (SkinPoint{75, 22}));
  SkinPicture normal(75, 22), hot(75, 22), pressed(75, 22), morph(75, 22);
  DrawButtonImage(normal, skin, ButtonImage::Normal, 0);
  DrawButtonImage(hot, skin, ButtonImage::Hot, 0);
  DrawButtonImage(pressed, skin, ButtonImage::Pressed, 0);
  DrawButtonImage(morph, skin, ButtonImage::Morph, 0.4);
  const SkinPicture& pic = *skin.Picture();
  // 3 columns left, 7 right (42 - 35), a 32-pixel middle repeated.
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 75; ++x) {
      const int sx = x < 3 ? x : x >= 68 ? 35 + (x - 68) : 3 + (x - 3) % 32;
      ASSERT_EQ(normal.Pixel(x, y), pic.Pixel(458 + sx, 272 + y)) << x << "," << y;
      ASSERT_EQ(hot.Pixel(x, y), pic.Pixel(458 + sx, 298 + y)) << x << "," << y;
      ASSERT_EQ(pressed.Pixel(x, y), pic.Pixel(458 + sx, 324 + y)) << x << "," << y;
      ASSERT_EQ(morph.Pixel(x, y), BlendPixel(normal.Pixel(x, y), hot.Pixel(x, y), 400)) << x << "," << y;
    }
}

}  // namespace
