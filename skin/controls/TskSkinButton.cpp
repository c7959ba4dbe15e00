/*
 * Turns the window messages of the skinned push button into calls on its SkinButtonModel, and acts
 * on what the model answers. A true result from LeftDown, LeftUp, SpaceUp or RepeatTick runs
 * Click. After each state change, Changed starts or kills the two platform timers to match the
 * model's MorphRunning and Repeating, then repaints; StopTimers resets both the model and the
 * timers. Before most state changes, SyncSkinEffects copies the record's morphing flag and the
 * RepeatMode and AllowAllUp properties into the model, so the model works with the current skin.
 * Painting takes the model's chosen image (or a pressed, hot or normal default button) and places
 * the caption by Layout, Margin and Spacing.
 */
#include "skin/controls/TskSkinButton.h"

#include <algorithm>
#include <cctype>

#include "ui/Forms.h"

namespace tavlox::skin {

namespace {

// Timer ids passed to SetTimer and matched against WM_TIMER's wparam; the ids belong to each
// button's own window.
constexpr UINT_PTR kMorphTimer = 1;
constexpr UINT_PTR kRepeatTimer = 2;

// Maps the published layout to the portable one; blGlyphLeft and any value outside the enum give
// GlyphLeft.
ButtonLayout LayoutOf(TskButtonLayout layout) {
  switch (layout) {
    case TskButtonLayout::blGlyphRight: return ButtonLayout::GlyphRight;
    case TskButtonLayout::blGlyphTop: return ButtonLayout::GlyphTop;
    case TskButtonLayout::blGlyphBottom: return ButtonLayout::GlyphBottom;
    case TskButtonLayout::blGlyphLeft: break;
  }
  return ButtonLayout::GlyphLeft;
}

// Every skinned button inside `control`.
void CollectButtons(ui::TWinControl* control, std::vector<TskSkinButton*>& out) {
  // Depth first: the children of every child are searched too, so buttons on nested panels are
  // found.
  for (ui::TWinControl* child : control->Controls()) {
    if (auto* button = dynamic_cast<TskSkinButton*>(child)) out.push_back(button);
    CollectButtons(child, out);
  }
}

}  // namespace

TskSkinButton::TskSkinButton(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinCustomControl(owner, parent, "button") {
  // The starting size, 75 by 25.
  SetBounds(0, 0, 75, 25);
}

TskSkinButton::~TskSkinButton() { StopTimers(); }

void TskSkinButton::SetCanFocused(bool value) {
  model_.CanFocused = value;
  TabStop = value;
}

void TskSkinButton::SetGroupIndex(int value) {
  model_.GroupIndex = value;
  if (value != 0) SetCanFocused(false);
}

bool TskSkinButton::Enabled() const { return model_.Enabled(); }

void TskSkinButton::SetEnabled(bool value) {
  // Timers stop first, so no fade or repeat tick runs on past the change of state.
  StopTimers();
  model_.SetEnabled(value);
  // Without a window only the model changes; with one, the WM_ENABLE that EnableWindow sends
  // updates the model once more.
  if (handle_) EnableWindow(handle_, value);
  Invalidate();
}

void TskSkinButton::SetDown(bool value) {
  // Morphing is refreshed before the model changes, so a fade started by the new state follows the
  // current record.
  SyncSkinEffects();
  model_.SetDown(value);
  // Only siblings on the same parent with the same non-zero group are raised; each raised one runs
  // SetDown(false), which goes no further because its value is false.
  if (value && model_.GroupIndex != 0 && !AllowAllUp && Parent()) {
    for (ui::TWinControl* sibling : Parent()->Controls()) {
      auto* other = dynamic_cast<TskSkinButton*>(sibling);
      if (other && other != this && other->GroupIndex() == model_.GroupIndex && other->Down()) other->SetDown(false);
    }
  }
  Changed();
}

void TskSkinButton::FillCreateParams(CreateParams& params) {
  TskSkinCustomControl::FillCreateParams(params);
  // The Win32 tab-stop style follows TabStop when the window is created.
  if (TabStop) params.style |= WS_TABSTOP;
}

void TskSkinButton::ConstrainBounds(int& left, int& top, int& width, int& height) {
  // With UseSkinSize off the requested size is kept; the record is still looked up so painting has
  // it.
  if (UseSkinSize) {
    TskSkinCustomControl::ConstrainBounds(left, top, width, height);
    return;
  }
  LookUpRecord();
}

void TskSkinButton::SkinDropped() {
  // Timers stop before the record is forgotten, so no fade or repeat carries across the skin
  // change.
  StopTimers();
  TskSkinCustomControl::SkinDropped();
}

void TskSkinButton::SyncSkinEffects() {
  const auto* record = skin_.RecordAs<TskDataSkinButtonControl>();
  // The fade runs only when the record asks for it, a skin data is set, and that data enables skin
  // effects.
  model_.Morphing = record && record->morphing && SkinData() && SkinData()->EnableSkinEffects;
  model_.RepeatMode = RepeatMode;
  model_.AllowAllUp = AllowAllUp;
}

ButtonSkinImages TskSkinButton::SkinImages() const {
  ButtonSkinImages images;
  if (const auto* record = skin_.RecordAs<TskDataSkinButtonControl>()) {
    // An empty rectangle means the record has no such image, so the model must choose another one
    // for that state.
    images.disabled = !record->disabledskinrect.IsEmpty();
    images.focused = !record->focusedskinrect.IsEmpty();
    images.morphing = model_.Morphing;
  }
  return images;
}

ButtonImage TskSkinButton::CurrentImage() const { return model_.ChooseImage(SkinImages()); }

void TskSkinButton::Changed() {
  if (handle_) {
    // Each timer starts once: the flag keeps repeated Changed calls from restarting a running
    // timer. Without a window the flags stay false and Changed only repaints.
    if (model_.MorphRunning() && !morphTimer_) morphTimer_ = SetTimer(handle_, kMorphTimer, kMorphIntervalMs, nullptr);
    if (!model_.MorphRunning() && morphTimer_) {
      KillTimer(handle_, kMorphTimer);
      morphTimer_ = false;
    }
    if (model_.Repeating() && !repeatTimer_) repeatTimer_ = SetTimer(handle_, kRepeatTimer, kRepeatDelayMs, nullptr);
    if (!model_.Repeating() && repeatTimer_) {
      KillTimer(handle_, kRepeatTimer);
      repeatTimer_ = false;
    }
  }
  Invalidate();
}

void TskSkinButton::StopTimers() {
  model_.StopTimers();
  // KillTimer runs only with a window; the flags are cleared either way, so a later Changed can
  // start fresh timers.
  if (handle_ && morphTimer_) KillTimer(handle_, kMorphTimer);
  if (handle_ && repeatTimer_) KillTimer(handle_, kRepeatTimer);
  morphTimer_ = repeatTimer_ = false;
}

void TskSkinButton::MouseEntered() {
  SyncSkinEffects();
  model_.MouseEnter();
  Changed();
}

void TskSkinButton::MouseLeft() {
  if (model_.Pressing()) return;  // held: the moves while captured decide
  SyncSkinEffects();
  model_.MouseLeave();
  Changed();
}

void TskSkinButton::Click() {
  // A button that cannot take the focus leaves the form's ModalResult alone and only runs OnClick.
  if (model_.CanFocused)
    if (ui::TForm* form = ui::GetParentForm(this)) form->ModalResult = ModalResult;
  TskSkinCustomControl::Click();
}

void TskSkinButton::UpdateDefaultActive(HWND focus) {
  ui::TForm* form = ui::GetParentForm(this);
  if (!form) return;
  std::vector<TskSkinButton*> buttons;
  // All buttons of the form at any depth, so the mark moves across panels.
  CollectButtons(form, buttons);
  TskSkinButton* focused = nullptr;
  for (TskSkinButton* b : buttons)
    if (b->handle_ && b->handle_ == focus) focused = b;
  for (TskSkinButton* b : buttons) {
    // Example: with the focus on a Cancel button, that button is active and the Default button is
    // not; with the focus on no button, only buttons with Default set are active.
    const bool active = focused ? b == focused : b->Default;
    // Buttons whose mark stays the same are skipped, which spares them a repaint.
    if (active == b->model_.DefaultActive()) continue;
    b->SyncSkinEffects();
    b->model_.SetDefaultActive(active);
    b->Changed();
  }
}

void TskSkinButton::FocusAndClick() {
  // The focus moves only to a focusable, visible button; the click runs in either case.
  if (model_.CanFocused && handle_ && IsWindowVisible(handle_)) SetFocus(handle_);
  Click();
}

bool TskSkinButton::DialogKey(const MSG& msg) {
  // A hidden, windowless or disabled button handles no dialog key.
  if (!handle_ || !IsWindowVisible(handle_) || !model_.Enabled()) return false;
  // Enter clicks only the button that holds the default-active mark.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && model_.DefaultActive()) {
    Click();
    return true;
  }
  // Escape clicks a Cancel button only when no Shift, Ctrl or Alt is held; a negative GetKeyState
  // means the key is down.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && Cancel && model_.CanFocused &&
      GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    Click();
    return true;
  }
  // The accelerator: with Alt, or typed alone while a button has the focus.
  const bool alone = msg.message == WM_CHAR && dynamic_cast<TskSkinButton*>(FromHandle(GetFocus()));
  if (msg.message == WM_SYSCHAR || alone) {
    const char key = AcceleratorOf(Caption());
    // The typed character is upper-cased before it is compared with AcceleratorOf's key, and a key
    // of 0 matches nothing.
    const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(msg.wParam & 0xFF)));
    if (key != 0 && typed == key) {
      FocusAndClick();
      return true;
    }
  }
  return false;
}

SkinPoint TskSkinButton::CursorPoint() const {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(handle_, &p);
  return {p.x, p.y};
}

LRESULT TskSkinButton::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // A disabled button swallows the press, so the base class sees none of it.
      if (!model_.Enabled()) return 0;
      if (model_.CanFocused) {
        SetFocus(handle_);
        if (GetFocus() != handle_) return 0;  // it could not take the focus: no press
      }
      SyncSkinEffects();
      // LeftDown tells whether the press itself clicks. Capture keeps the later moves and the
      // release coming to this window even when the pointer is off the button.
      const bool click = model_.LeftDown();
      SetCapture(handle_);
      Changed();
      if (click) Click();
      return 0;
    }
    case WM_MOUSEMOVE:
      if (model_.Pressing()) {
        // Held: over the button or not decides the pressed image and the click.
        RECT client;
        GetClientRect(handle_, &client);
        // The short casts keep negative coordinates, which arrive while the mouse is captured and
        // the pointer is left of or above the button.
        POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        // The model is called only when the pointer crosses between inside and outside, so plain
        // moves inside cause no repaint.
        if (PtInRect(&client, p) != model_.Hovered()) {
          if (model_.Hovered())
            model_.MouseLeave();
          else
            model_.MouseEnter();
          Changed();
        }
      }
      // Moves go on to the base class, which tracks the mouse entering.
      break;
    case WM_LBUTTONUP: {
      // A release with no press in this button is ignored.
      if (!model_.Pressing()) return 0;
      RECT client;
      GetClientRect(handle_, &client);
      POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      // A release outside tells the model the pointer left before LeftUp, so LeftUp judges the
      // release as off the button.
      if (!PtInRect(&client, p)) model_.MouseLeave();
      SyncSkinEffects();
      const bool click = model_.LeftUp();
      if (GetCapture() == handle_) ReleaseCapture();
      Changed();
      if (click) Click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (model_.Pressing()) {
        // Another window took the mouse: the press ends without a click.
        model_.MouseLeave();
        model_.LeftUp();
        Changed();
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      SyncSkinEffects();
      // The focus flag feeds the Focused image and the focus rectangle that DrawTexts draws.
      model_.SetFocused(msg == WM_SETFOCUS);
      Changed();
      // While the focus goes, the window that takes it comes with the message.
      UpdateDefaultActive(msg == WM_SETFOCUS ? handle_ : reinterpret_cast<HWND>(wparam));
      break;
    // Tells the dialog manager this control is a button.
    case WM_GETDLGCODE: return DLGC_BUTTON;
    case WM_KEYDOWN:
      // Space presses the button and its release decides the click, as a mouse press does; Enter
      // clicks at once.
      if (wparam == VK_SPACE && model_.CanFocused) {
        model_.SpaceDown();
        Changed();
        return 0;
      }
      if (wparam == VK_RETURN && model_.CanFocused) {
        Click();
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wparam == VK_SPACE && model_.CanFocused) {
        const bool click = model_.SpaceUp();
        Changed();
        if (click) Click();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wparam == kMorphTimer) {
        // Each fade tick advances the model one step and repaints.
        model_.StepMorph();
        Changed();
        return 0;
      }
      if (wparam == kRepeatTimer) {
        // The first repeat after 500 ms, then every RepeatInterval.
        SetTimer(handle_, kRepeatTimer, std::max(1u, RepeatInterval), nullptr);
        // RepeatTick tells whether this tick clicks.
        if (model_.RepeatTick()) Click();
        Changed();
        return 0;
      }
      break;
    case WM_ENABLE:
      // A change of enabled state made from outside, such as by EnableWindow, also stops the
      // timers and updates the model.
      StopTimers();
      model_.SetEnabled(wparam != 0);
      Invalidate();
      break;
    // The timers end with the window; the flags are cleared so a later window starts them afresh.
    case WM_DESTROY: StopTimers(); break;
  }
  // Messages not answered above go on to the base class, which paints and tracks the mouse.
  return TskSkinCustomControl::WndProc(msg, wparam, lparam);
}

void TskSkinButton::DrawSkinned(SkinPicture& picture) {
  // Morphing is read again here, so a changed record shows in the next paint.
  SyncSkinEffects();
  // MorphFactor tells how far the fade between the two images has gone.
  DrawButtonImage(picture, skin_, CurrentImage(), model_.MorphFactor());
}

void TskSkinButton::DrawDefaultLook(SkinPicture& picture) {
  const DefaultButtonLook look = model_.ShowsPressed() ? DefaultButtonLook::Pressed
                                 : model_.ShowsHot()   ? DefaultButtonLook::Hot
                                                       : DefaultButtonLook::Normal;
  DrawDefaultButton(picture, look, SystemColors());
}

void TskSkinButton::DrawTexts(HDC dc, int width, int height) {
  const auto* record = skin_.RecordAs<TskDataSkinButtonControl>();
  const ButtonImage image = CurrentImage();
  TFont font = DefaultFont;
  // Without a record the caption uses the button-text colour, or the shadow colour when disabled,
  // over the whole client area.
  COLORREF color = ui::ColorToRGB(model_.Enabled() ? ui::clBtnText : ui::clBtnShadow);
  SkinRect client{0, 0, width, height};
  bool pressed = model_.ShowsPressed();
  if (record) {
    font = RecordFont(record->fontname, record->fontheight, record->fontstyle);
    client = skin_.ClientRectFor(width, height);
    SkinColor c = record->fontcolor;
    // The colour is chosen in this order: disabled first, then DefaultFont's colour when
    // UseSkinFontColor is off, then pressed, then hot or focused; a normal image keeps fontcolor.
    if (!model_.Enabled())
      c = record->disabledfontcolor;
    else if (!UseSkinFontColor)
      c = static_cast<SkinColor>(ui::ColorToRGB(DefaultFont.Color()));
    else if (image == ButtonImage::Pressed)
      c = record->downfontcolor;
    else if (image == ButtonImage::Hot || image == ButtonImage::Focused)
      c = record->activefontcolor;
    // Only the low 24 bits are kept for the COLORREF.
    color = static_cast<COLORREF>(c) & 0xFFFFFF;
    // With a record, the caption shifts only when the pressed image is actually shown.
    pressed = image == ButtonImage::Pressed;
    if (record->showfocus && model_.Focused()) {
      RECT focus{client.left, client.top, client.right, client.bottom};
      DrawFocusRect(dc, &focus);
    }
  }
  // The focus rectangle is drawn even when there is no caption.
  if (Caption().empty()) return;
  const UINT format = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
  // The caption is measured word-wrapped within the client width (at least 1), which gives its
  // height for placing.
  const SkinPoint size = MeasureSkinText(dc, Caption(), font, format, std::max(1, client.Width()));
  // The glyph size is passed as 0 by 0, so only the caption is placed.
  const ButtonContentPlace place = PlaceButtonContent(client, {0, 0}, size, LayoutOf(Layout), Margin, Spacing, pressed);
  const SkinRect& c = place.caption;
  DrawSkinText(dc, Caption(), font, color, {c.left, c.top, c.right, c.bottom}, format);
}

}  // namespace tavlox::skin
