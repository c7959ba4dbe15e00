// The push button's behaviour, portable: hover, press, the down state, focus and the
// default-active mark, the fade between the normal and hot images, the repeat and group rules,
// which image a state shows, the glyph cell, and where glyph and caption go. The platform class
// turns messages into these calls and runs the click, timers and painting they ask for.
#pragma once

#include <cstdint>
#include <string_view>

#include "skin/SkinControlModel.h"
#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

enum class ButtonImage : uint8_t { Normal, Hot, Pressed, Focused, Disabled, Morph };
const char* ButtonImageName(ButtonImage image);

// The morph moves in fifths: 0.2 every 20 ms.
inline constexpr int kMorphSteps = 5;
inline constexpr unsigned kMorphIntervalMs = 20;
inline constexpr unsigned kRepeatDelayMs = 500;

// Which images the record offers and how it fades.
struct ButtonSkinImages {
  bool disabled = false;        // disabledskinrect set
  bool focused = false;         // focusedskinrect set
  bool morphing = false;        // the record fades (and skin effects are on)
  bool focusAnimation = false;  // a focus animation is running
};

class SkinButtonModel {
 public:
  // Configuration.
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool RepeatMode = false;
  bool CanFocused = true;
  bool Morphing = false;  // the skin fades between normal and hot (morphing on, effects enabled)

  bool Enabled() const { return enabled_; }
  bool Hovered() const { return hovered_; }
  bool Pressing() const { return pressing_; }
  bool Down() const { return down_; }
  bool Focused() const { return focused_; }
  bool DefaultActive() const { return defaultActive_; }
  // The morph factor in fifths (0 = normal, kMorphSteps = hot) and whether it is moving.
  int MorphStep() const { return morph_; }
  double MorphFactor() const { return static_cast<double>(morph_) / kMorphSteps; }
  bool MorphRunning() const { return morphRunning_; }
  // A repeat click is due while this holds (the platform runs the timer).
  bool Repeating() const { return repeating_; }

  // Events. Those that return bool return whether the button is clicked now.
  void MouseEnter();
  void MouseLeave();
  // The left button went down on the button (the platform gave it the focus first when it can
  // take it; a button that should take it and could not ignores the press).
  bool LeftDown();
  bool LeftUp();
  // Space went down or up on the focused button.
  void SpaceDown();
  bool SpaceUp();
  void SetFocused(bool focused);
  // The default-active mark: this button is focused, or the form's default button while no button
  // has the focus. The default-active button shows hot.
  void SetDefaultActive(bool active);
  // Storing Down restarts the morph from 1 (in a group the platform releases the others).
  void SetDown(bool down);
  void SetEnabled(bool enabled);
  // A repeat-timer tick: true when a click is due.
  bool RepeatTick() const { return repeating_ && pressing_ && hovered_; }
  // One morph step (every kMorphIntervalMs while MorphRunning); true while it goes on.
  bool StepMorph();
  // Stops every running fade (a skin change, destruction).
  void StopTimers();

  // The image the button shows (first match): a running fade (its blend at MorphFactor), disabled, pressed, focused,
  // hot, normal (hot when the fade has reached 1 without hover or focus).
  ButtonImage ChooseImage(const ButtonSkinImages& images) const;
  // The default look's state: pressed by the same rule as the pressed image, hot when hovered or
  // focused.
  bool ShowsPressed() const;
  bool ShowsHot() const { return hovered_ || focused_ || defaultActive_; }
  // The glyph cell (1-based) of a glyph of `numGlyphs` cells: 2 disabled, 3 pressed and hovered,
  // 4 down, else 1 (cells beyond the count fall back to 1).
  int GlyphCell(int numGlyphs) const;

 private:
  void StartMorph();
  bool enabled_ = true;
  bool hovered_ = false;
  bool pressing_ = false;
  bool down_ = false;
  bool focused_ = false;
  bool defaultActive_ = false;
  bool spaceDown_ = false;
  bool raiseOnUp_ = false;  // a press on a down button of a group that allows all up
  bool repeating_ = false;
  int morph_ = 0;
  bool morphRunning_ = false;
};

// The caption's accelerator: the character after a single "&" (upper-cased for letters), or 0.
// "&&" is a literal "&".
char AcceleratorOf(std::string_view caption);

// Glyph and caption in the client rectangle. `glyph` is the glyph cell's size (0,0 without one),
// `caption` the word-wrapped caption's size. Layout: where the glyph goes relative to the caption;
// margin -1 centres the pair, otherwise the glyph lies `margin` pixels from its edge; spacing is
// the gap between them. `pressed` moves both 1 pixel right and down.
enum class ButtonLayout : uint8_t { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };
struct ButtonContentPlace {
  SkinPoint glyph;   // top-left of the glyph
  SkinRect caption;  // the caption's box (centred text inside it)
};
ButtonContentPlace PlaceButtonContent(const SkinRect& client, SkinPoint glyph, SkinPoint caption, ButtonLayout layout,
                                      int margin, int spacing, bool pressed);

// The rectangle of an image in the button record: normal skinrect; hot activeskinrect (the normal
// one when empty); pressed downskinrect (the hot one when empty); focused and disabled their own
// (the normal one when empty).
SkinRect ButtonImageRect(const TskDataSkinButtonControl& record, ButtonImage image);
// The button's picture for a state: the image drawn with the record's layout; the morph blends
// the normal and hot images by `morphFactor` (each channel round((1 - f) * normal + f * hot)).
void DrawButtonImage(SkinPicture& dst, const ControlSkin& skin, ButtonImage image, double morphFactor);

}  // namespace tavlox::skin
