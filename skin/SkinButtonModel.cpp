/*
 * Implements the portable push-button state machine. The event methods update the hover, press,
 * down, focus and default flags, and their bool results say whether a click happens now. The fade
 * is a counter from 0 (normal) to kMorphSteps (hot): StartMorph aims it at one end, and StepMorph
 * moves it one step on each timer tick. ChooseImage, ButtonImageRect and DrawButtonImage then turn
 * the state into a record rectangle and a picture, blending two images while a fade runs.
 */
#include "skin/SkinButtonModel.h"

#include <cctype>

#include "skin/SkinRaster.h"

namespace tavlox::skin {

const char* ButtonImageName(ButtonImage image) {
  switch (image) {
    case ButtonImage::Normal: return "normal";
    case ButtonImage::Hot: return "hot";
    case ButtonImage::Pressed: return "pressed";
    case ButtonImage::Focused: return "focused";
    case ButtonImage::Disabled: return "disabled";
    case ButtonImage::Morph: return "morph";
  }
  return "normal";
}

// Only aims the fade: the target is the hot end while ShowsHot holds, else 0. Without fading, or
// when disabled, the counter jumps to the target at once; otherwise StepMorph moves it later.
void SkinButtonModel::StartMorph() {
  const int target = ShowsHot() ? kMorphSteps : 0;
  if (!Morphing || !enabled_) {
    morph_ = target;
    morphRunning_ = false;
    return;
  }
  morphRunning_ = morph_ != target;
}

bool SkinButtonModel::StepMorph() {
  if (!morphRunning_) return false;
  // The target is recomputed on each tick, so a hover change mid-fade reverses it: at step 3 with
  // the pointer gone, the ticks give 2, 1 and 0, and the last one returns false.
  const int target = ShowsHot() ? kMorphSteps : 0;
  if (morph_ < target)
    ++morph_;
  else if (morph_ > target)
    --morph_;
  morphRunning_ = morph_ != target;
  return morphRunning_;
}

void SkinButtonModel::StopTimers() {
  morphRunning_ = false;
  repeating_ = false;
}

void SkinButtonModel::MouseEnter() {
  if (hovered_ || !enabled_) return;
  hovered_ = true;
  StartMorph();
}

void SkinButtonModel::MouseLeave() {
  if (!hovered_) return;
  hovered_ = false;
  StartMorph();
}

bool SkinButtonModel::LeftDown() {
  if (!enabled_) return false;
  pressing_ = true;
  morphRunning_ = false;  // pressing stops the fade
  if (GroupIndex != 0) {
    // A press in a group puts the button down and clicks at once; a down button is raised by a
    // whole click when the group allows all buttons up.
    if (!down_) {
      hovered_ = true;
      down_ = true;
      return true;
    }
    raiseOnUp_ = AllowAllUp;
    return false;
  }
  if (!down_) {
    hovered_ = true;
    down_ = true;
  }
  // An ungrouped button clicks on release, not on press; the repeat only runs when RepeatMode is
  // set.
  repeating_ = RepeatMode;
  return false;
}

bool SkinButtonModel::LeftUp() {
  // A release without an accepted press does nothing: a disabled button never sets pressing_, and
  // losing the focus clears it.
  if (!pressing_) return false;
  pressing_ = false;
  repeating_ = false;
  if (GroupIndex != 0) {
    // The raise also needs the pointer still over the button at release; raiseOnUp_ is cleared
    // either way, so the next press starts fresh.
    const bool raise = raiseOnUp_ && hovered_;
    raiseOnUp_ = false;
    if (raise) down_ = false;
    return raise;
  }
  const bool wasDown = down_;
  down_ = false;
  morph_ = kMorphSteps;  // releasing restarts the fade from the hot image
  StartMorph();
  // Clicks only when the pointer is still over the button and it was down, so dragging off before
  // release cancels the click.
  return hovered_ && wasDown;
}

void SkinButtonModel::SpaceDown() {
  // Space is ignored on grouped buttons and while already held, so the key's auto-repeat does not
  // restart the press.
  if (!enabled_ || GroupIndex != 0 || spaceDown_) return;
  spaceDown_ = true;
  down_ = true;
}

bool SkinButtonModel::SpaceUp() {
  if (!spaceDown_) return false;
  spaceDown_ = false;
  down_ = false;
  return enabled_;
}

void SkinButtonModel::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  if (!focused) {
    // Losing the focus releases a button held down by mouse or key and stops the repeat.
    if (GroupIndex == 0 && (pressing_ || spaceDown_)) down_ = false;
    pressing_ = spaceDown_ = repeating_ = false;
  }
  StartMorph();
}

void SkinButtonModel::SetDefaultActive(bool active) {
  if (defaultActive_ == active) return;
  defaultActive_ = active;
  StartMorph();
}

void SkinButtonModel::SetDown(bool down) {
  down_ = down;
  if (!down) raiseOnUp_ = false;
  // Starts the counter at the hot end; StartMorph then keeps it there when the button shows hot,
  // or fades it back to 0 otherwise.
  morph_ = kMorphSteps;
  StartMorph();
}

void SkinButtonModel::SetEnabled(bool enabled) {
  // Any change to enabled drops hover, press, space and repeat and parks the fade at normal; down_
  // and the focus are kept.
  enabled_ = enabled;
  hovered_ = pressing_ = spaceDown_ = repeating_ = false;
  morphRunning_ = false;
  morph_ = 0;
}

bool SkinButtonModel::ShowsPressed() const {
  // A mouse press shows pressed only while hovered, so dragging off lifts the look; a down button
  // that is focused and not mouse-pressed, or any down group button, shows pressed without hover.
  return down_ && (hovered_ || (focused_ && !pressing_) || GroupIndex != 0);
}

ButtonImage SkinButtonModel::ChooseImage(const ButtonSkinImages& images) const {
  // A running fade shows its blend from its first step on (at factor 0 that is the normal
  // image), so that the hot image does not flash up for one step before the fade begins.
  if (images.morphing && enabled_ && (morphRunning_ || (morph_ > 0 && morph_ < kMorphSteps))) return ButtonImage::Morph;
  if (!enabled_ && images.disabled) return ButtonImage::Disabled;
  if (ShowsPressed()) return ButtonImage::Pressed;
  if (focused_ && images.focused && !images.focusAnimation) return ButtonImage::Focused;
  if (ShowsHot()) return ButtonImage::Hot;
  // A counter parked at the hot end keeps the hot image even when nothing shows hot now.
  if (images.morphing && morph_ == kMorphSteps) return ButtonImage::Hot;
  return ButtonImage::Normal;
}

int SkinButtonModel::GlyphCell(int numGlyphs) const {
  int cell = 1;
  if (!enabled_)
    cell = 2;
  else if (down_ && hovered_)
    cell = 3;
  else if (down_)
    cell = 4;
  // Example: a down, unhovered button asks for cell 4; with only 2 cells it gets 1.
  return cell <= numGlyphs ? cell : 1;
}

char AcceleratorOf(std::string_view caption) {
  // A '&' as the last character has nothing after it and is ignored; for "a&&b&c" the pair is
  // skipped and 'C' is returned.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

ButtonContentPlace PlaceButtonContent(const SkinRect& client, SkinPoint glyph, SkinPoint caption, ButtonLayout layout,
                                      int margin, int spacing, bool pressed) {
  const bool hasGlyph = glyph.x > 0 && glyph.y > 0;
  const bool hasCaption = caption.x > 0 && caption.y > 0;
  // The spacing only counts when both the glyph and the caption exist.
  const int gap = hasGlyph && hasCaption ? spacing : 0;
  const bool across = layout == ButtonLayout::GlyphLeft || layout == ButtonLayout::GlyphRight;
  const int avail = across ? client.Width() : client.Height();
  const int total = across ? glyph.x + gap + caption.x : glyph.y + gap + caption.y;
  // A negative margin centres the pair: width 100, glyph 16, caption 40 and spacing 4 give total
  // 60 and m = 20, so GlyphLeft puts the glyph at left+20 and the caption from left+40 to left+80.
  const int m = margin < 0 ? (avail - total) / 2 : margin;
  ButtonContentPlace p;
  if (across) {
    const int gy = client.top + (client.Height() - glyph.y) / 2;
    const int cy = client.top + (client.Height() - caption.y) / 2;
    if (layout == ButtonLayout::GlyphLeft) {
      p.glyph = {client.left + m, gy};
      const int cx = client.left + m + glyph.x + gap;
      p.caption = {cx, cy, cx + caption.x, cy + caption.y};
    } else {
      p.glyph = {client.right - m - glyph.x, gy};
      const int cr = client.right - m - glyph.x - gap;
      p.caption = {cr - caption.x, cy, cr, cy + caption.y};
    }
  } else {
    const int gx = client.left + (client.Width() - glyph.x) / 2;
    const int cx = client.left + (client.Width() - caption.x) / 2;
    if (layout == ButtonLayout::GlyphTop) {
      p.glyph = {gx, client.top + m};
      const int cy = client.top + m + glyph.y + gap;
      p.caption = {cx, cy, cx + caption.x, cy + caption.y};
    } else {
      p.glyph = {gx, client.bottom - m - glyph.y};
      const int cb = client.bottom - m - glyph.y - gap;
      p.caption = {cx, cb - caption.y, cx + caption.x, cb};
    }
  }
  if (pressed) {
    p.glyph = {p.glyph.x + 1, p.glyph.y + 1};
    p.caption = OffsetRect(p.caption, 1, 1);
  }
  return p;
}

SkinRect ButtonImageRect(const TskDataSkinButtonControl& r, ButtonImage image) {
  auto orElse = [](const SkinRect& a, const SkinRect& b) { return a.IsEmpty() ? b : a; };
  const SkinRect hot = orElse(r.activeskinrect, r.skinrect);
  switch (image) {
    case ButtonImage::Hot: return hot;
    case ButtonImage::Pressed: return orElse(r.downskinrect, hot);
    case ButtonImage::Focused: return orElse(r.focusedskinrect, r.skinrect);
    case ButtonImage::Disabled: return orElse(r.disabledskinrect, r.skinrect);
    default: return r.skinrect;
  }
}

void DrawButtonImage(SkinPicture& dst, const ControlSkin& skin, ButtonImage image, double morphFactor) {
  const auto* r = skin.RecordAs<TskDataSkinButtonControl>();
  if (!r) return;
  const int w = dst.Width(), h = dst.Height();
  if (image != ButtonImage::Morph) {
    DrawControlImage(dst, skin, w, h, ButtonImageRect(*r, image));
    return;
  }
  // A fade draws the normal and hot images into temporaries the size of dst, then blends them by
  // the factor.
  SkinPicture normal(w, h), hot(w, h);
  DrawControlImage(normal, skin, w, h, ButtonImageRect(*r, ButtonImage::Normal));
  DrawControlImage(hot, skin, w, h, ButtonImageRect(*r, ButtonImage::Hot));
  BlendPictures(dst, normal, hot, morphFactor);
}

}  // namespace tavlox::skin
