/*
 * Wraps the platform's progress bar as a windowed control. Range and position live in fields while
 * there is no window, and CreateWnd copies them into the control once it exists. Each setter
 * updates its field and, if a window exists, the control as well.
 */
#include "ui/ProgressBar.h"

#include <commctrl.h>

namespace tavlox::ui {

TProgressBar::TProgressBar(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
  SetBounds(0, 0, 150, 16);
}

void TProgressBar::FillCreateParams(CreateParams& params) {
  TWinControl::FillCreateParams(params);
  // The common-controls class is initialised once per process, the first time any bar builds its
  // create parameters.
  static bool initialised = false;
  if (!initialised) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    initialised = true;
  }
  params.className = PROGRESS_CLASSA;
}

void TProgressBar::CreateWnd() {
  TWinControl::CreateWnd();
  // The kept range is sent before the kept position, so the control takes the position against
  // that range.
  SendMessageA(handle_, PBM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
  SendMessageA(handle_, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

LRESULT TProgressBar::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  return DefaultHandler(msg, wparam, lparam);
}

int TProgressBar::Position() const {
  if (handle_) return static_cast<int>(SendMessageA(handle_, PBM_GETPOS, 0, 0));
  return position_;
}

void TProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  if (handle_) SendMessageA(handle_, PBM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
}

void TProgressBar::SetPosition(int position) {
  // Clamps into the stored range: with 0..100, SetPosition(150) keeps 100 and SetPosition(-5)
  // keeps 0.
  position_ = position < min_ ? min_ : position > max_ ? max_ : position;
  if (handle_) SendMessageA(handle_, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

}  // namespace tavlox::ui
