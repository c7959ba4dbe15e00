/*
 * Paints the default look of the skinned controls. Paint clears skinIndex_ and, when DrawDefault
 * is set, calls the virtual PaintDefault, which the panel, label and button override; the other
 * classes here only set size, alignment or flags in their constructors. The button keeps hover,
 * press and focus flags that its WndProc updates from window messages, invalidating on each
 * change, and its PaintDefault picks colours from those flags. The panel's layout and painting use
 * the same border inset, so children sit inside the border and below the caption band.
 */
#include "skin/controls/SkinControls.h"

#include <algorithm>

namespace tavlox::skin {

using ui::FillColor;
using ui::Frame3D;

// Colours of the button's default look.
constexpr TColor kButtonFrame = 8388608;     // dark blue
// Fill of a pressed or Down button; kButtonHovered fills a hovered or focused one, and both are
// framed with kButtonFrame.
constexpr TColor kButtonPressed = 11899781;
constexpr TColor kButtonHovered = 13811126;

// bvFrame frames in one shadow colour; raised and lowered swap highlight and shadow between
// Frame3D's two colour arguments; bvNone leaves the fill unframed.
void DrawBorder(HDC dc, const RECT& r, TskSkinBorderStyle style) {
  switch (style) {
    case TskSkinBorderStyle::bvFrame: Frame3D(dc, r, ui::clBtnShadow, ui::clBtnShadow); break;
    case TskSkinBorderStyle::bvRaised: Frame3D(dc, r, ui::clBtnHighlight, ui::clBtnShadow); break;
    case TskSkinBorderStyle::bvLowered: Frame3D(dc, r, ui::clBtnShadow, ui::clBtnHighlight); break;
    case TskSkinBorderStyle::bvNone: break;
  }
}

TskSkinControl::TskSkinControl(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : ui::TWinControl(owner, parent), SkinDataName(std::move(skinDataName)) {}

void TskSkinControl::Paint(HDC dc, int width, int height) {
  // No skin data is attached yet, so there is never a record: the default look.
  skinIndex_ = -1;
  // With DrawDefault off nothing is painted at all.
  if (DrawDefault) PaintDefault(dc, width, height);
}

void TskSkinControl::PaintDefault(HDC dc, int width, int height) {
  FillColor(dc, {0, 0, width, height}, ui::clBtnFace);
}

TskSkinCustomControl::TskSkinCustomControl(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : TskSkinControl(owner, parent, std::move(skinDataName)) {}

TskSkinPanel::TskSkinPanel(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : TskSkinCustomControl(owner, parent, std::move(skinDataName)) {
  SetBounds(0, 0, 150, 150);
}

// Returns origin and size: a one-pixel inset for any border, plus DefaultCaptionHeight on top in
// caption mode. Example: 150x150, bvRaised, no caption gives {1,1,148,148}; sizes clamp at 0, so a
// bordered panel one pixel wide gets width 0, not -1.
ui::LayoutRect TskSkinPanel::ClientRectForChildren() const {
  int inset = BorderStyle == TskSkinBorderStyle::bvNone ? 0 : 1;
  int top = inset + (CaptionMode ? DefaultCaptionHeight : 0);
  return {inset, top, std::max(0, Width() - 2 * inset), std::max(0, Height() - top - inset)};
}

void TskSkinPanel::PaintDefault(HDC dc, int width, int height) {
  RECT r{0, 0, width, height};
  FillColor(dc, r, ui::clBtnFace);
  DrawBorder(dc, r, BorderStyle);
  if (CaptionMode) {
    // Must match ClientRectForChildren so the caption band lies over exactly the space kept free
    // of children.
    int inset = BorderStyle == TskSkinBorderStyle::bvNone ? 0 : 1;
    RECT band{inset, inset, width - inset, inset + DefaultCaptionHeight};
    Frame3D(dc, band, ui::clBtnHighlight, ui::clBtnShadow);
    if (!Caption().empty()) {
      ui::SelectScope font(dc, DefaultFont.Handle());
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ui::ColorToRGB(DefaultFont.Color()));
      DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &band,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
}

TskSkinStatusBar::TskSkinStatusBar(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinPanel(owner, parent, "statusbar") {
  // Borderless, docked at the bottom, 21 pixels high.
  BorderStyle = TskSkinBorderStyle::bvNone;
  SetAlign(ui::TAlign::alBottom);
  SetHeight(21);
}

TskSkinGroupBox::TskSkinGroupBox(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinPanel(owner, parent, "groupbox") {
  CaptionMode = true;
}

TskSkinLabel::TskSkinLabel(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : TskSkinCustomControl(owner, parent, std::move(skinDataName)) {
  SetBounds(0, 0, 75, 21);
}

void TskSkinLabel::PaintDefault(HDC dc, int width, int height) {
  RECT r{0, 0, width, height};
  FillColor(dc, r, ui::clBtnFace);
  DrawBorder(dc, r, BorderStyle);
  if (Caption().empty()) return;
  // Text is inset by TextInset() on both sides, so right alignment leaves the same margin as left.
  RECT text{TextInset(), 0, width - TextInset(), height};
  // Any alignment other than centre or right falls back to DT_LEFT; spetEllips cuts overlong text
  // with an ellipsis.
  UINT format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                (Alignment == ui::TAlignment::taCenter        ? DT_CENTER
                 : Alignment == ui::TAlignment::taRightJustify ? DT_RIGHT
                                                               : DT_LEFT) |
                (EllipsType == TskEllipsType::spetEllips ? DT_END_ELLIPSIS : 0);
  ui::SelectScope font(dc, DefaultFont.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ui::ColorToRGB(DefaultFont.Color()));
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &text, format);
}

TskSkinStatusPanel::TskSkinStatusPanel(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinLabel(owner, parent, "statuspanel") {
  SetWidth(120);
}

TskSkinButton::TskSkinButton(ui::TComponent* owner, ui::TWinControl* parent)
    : TskSkinCustomControl(owner, parent, "button") {
  SetBounds(0, 0, 75, 25);
}

void TskSkinButton::FillCreateParams(CreateParams& params) {
  TskSkinCustomControl::FillCreateParams(params);
  params.style |= WS_TABSTOP;
}

LRESULT TskSkinButton::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_MOUSEMOVE:
      // TrackMouseEvent asks for a single WM_MOUSELEAVE, so it is armed only on the first move
      // after entering; the leave clears hovered_ and the next entry arms it again.
      if (!hovered_) {
        hovered_ = true;
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, handle_, 0};
        TrackMouseEvent(&tme);
        Invalidate();
      }
      break;
    case WM_MOUSELEAVE:
      hovered_ = false;
      Invalidate();
      break;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      if (CanFocused) SetFocus(handle_);
      Invalidate();
      break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      pressed_ = false;
      Invalidate();
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Both focus messages land here; focused_ follows whichever arrived.
      focused_ = msg == WM_SETFOCUS;
      Invalidate();
      break;
    case WM_GETDLGCODE:
      // Returns at once without the base handler, so the dialog manager treats the control as a
      // button.
      return DLGC_BUTTON;
    case WM_KEYUP:
      // Space or Enter fires Click on key release.
      if (wparam == VK_SPACE || wparam == VK_RETURN) Click();
      break;
  }
  // Every message except WM_GETDLGCODE also reaches the base handler after the state changes
  // above.
  return TskSkinCustomControl::WndProc(msg, wparam, lparam);
}

void TskSkinButton::PaintDefault(HDC dc, int width, int height) {
  RECT r{0, 0, width, height};
  FillColor(dc, r, ui::clBtnFace);
  // Pressed look only while the pointer is still over the button: dragging off with the mouse held
  // shows the focused or plain look until it comes back. The Down property forces the pressed look
  // regardless.
  bool down = pressed_ && hovered_;
  int shift = 0;
  if (down || Down) {
    FillColor(dc, r, kButtonPressed);
    Frame3D(dc, r, kButtonFrame, kButtonFrame);
    shift = 1;
  } else if (hovered_ || focused_) {
    FillColor(dc, r, kButtonHovered);
    Frame3D(dc, r, kButtonFrame, kButtonFrame);
  } else {
    Frame3D(dc, r, ui::clBtnShadow, ui::clBtnShadow);
  }
  if (Caption().empty()) return;
  // The caption moves by the same one-pixel shift as the pressed look, down and right.
  RECT text{shift, shift, width + shift, height + shift};
  ui::SelectScope font(dc, DefaultFont.Handle());
  SetBkMode(dc, TRANSPARENT);
  // With no window yet, the caption is drawn as enabled.
  bool enabled = !handle_ || IsWindowEnabled(handle_);
  SetTextColor(dc, ui::ColorToRGB(enabled ? ui::clBtnText : ui::clBtnShadow));
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace tavlox::skin
