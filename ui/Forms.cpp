/*
 * Implements forms as top-level windows owned by the application window: their creation styles,
 * their client size, their placement on the first show, showing, hiding and closing, and their
 * message handling. A message goes first through the installed message hooks, then the frame hook,
 * then FormMessage, which handles close, size, move and the main form's minimise before the base
 * window procedure. clientWidth_ and clientHeight_ hold the wanted client size while no window
 * exists and follow WM_SIZE once one does. Placement happens only on the first Show.
 */
#include "ui/Forms.h"

#include <algorithm>
#include <functional>

#include "ui/Application.h"

namespace tavlox::ui {

TForm::TForm(TComponent* owner, std::string windowClass)
    : TWinControl(owner, nullptr), windowClass_(std::move(windowClass)) {
  // A form starts hidden; Show is what makes it visible.
  SetVisible(false);
}

TForm::~TForm() {
  // Controls go before the form's own window.
  DestroyComponents();
}

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  RECT r{0, 0, width, height};
  CreateParams params;
  FillCreateParams(params);
  // Grows the client rectangle by the frame of the same styles the window would get, e.g. a frame
  // adding 8 on each side and 31 on top turns 300x200 into 316x239.
  AdjustWindowRectEx(&r, params.style, FALSE, params.exStyle);
  SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

LayoutRect TForm::ClientRectForChildren() const {
  // With a window, the real client area counts; without one, the stored wanted size.
  if (handle_) {
    RECT r;
    GetClientRect(handle_, &r);
    return {0, 0, r.right, r.bottom};
  }
  return {0, 0, clientWidth_, clientHeight_};
}

void TForm::FillCreateParams(CreateParams& params) {
  params.className = RegisterFrameworkClass(windowClass_.c_str());
  params.exStyle = 0;
  switch (BorderStyle) {
    case TFormBorderStyle::bsSizeable:
      params.style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
      break;
    case TFormBorderStyle::bsSingle:
      params.style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
      break;
    case TFormBorderStyle::bsDialog:
      params.style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN | DS_MODALFRAME;
      params.exStyle = WS_EX_DLGMODALFRAME;
      break;
  }
  if (BorderIcons & biSystemMenu) params.style |= WS_SYSMENU;
  // Dialog frames get no minimise or maximise box even when BorderIcons asks for them.
  if (BorderStyle != TFormBorderStyle::bsDialog) {
    if (BorderIcons & biMinimize) params.style |= WS_MINIMIZEBOX;
    if (BorderIcons & biMaximize) params.style |= WS_MAXIMIZEBOX;
  }
  params.parent = Application ? Application->Handle() : nullptr;  // owner: the application window
  params.x = Left();
  params.y = Top();
  params.width = Width();
  params.height = Height();
}

void TForm::CreateWnd() {
  TWinControl::CreateWnd();
  // Font().Handle() makes the HFONT on first use.
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 0);
  // The window frame of this platform may differ from the computed one: keep the client size.
  RECT client;
  GetClientRect(handle_, &client);
  // Example: wanted 300x200, real client 296x196, window 316x239: the window is set to 320x243.
  if (client.right != clientWidth_ || client.bottom != clientHeight_) {
    RECT w;
    GetWindowRect(handle_, &w);
    SetBounds(Left(), Top(), (w.right - w.left) + clientWidth_ - client.right,
              (w.bottom - w.top) + clientHeight_ - client.bottom);
  }
  // Children are laid out only after the size is final.
  Realign();
}

void TForm::Place() {
  HWND owner = nullptr;
  // Centring on the main form applies only to other forms, and only while the main form is
  // visible; otherwise the screen is used.
  if (Position == TPosition::poOwnerFormCenter && Application && Application->MainForm() &&
      Application->MainForm() != this)
    owner = Application->MainForm()->WindowHandle();
  RECT area;
  if (owner && IsWindowVisible(owner)) {
    GetWindowRect(owner, &area);
  } else if (Position == TPosition::poDesktopCenter || Position == TPosition::poScreenCenter ||
             Position == TPosition::poOwnerFormCenter) {
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  } else {
    // poDesigned keeps the bounds as set.
    return;
  }
  // E.g. a 1920-wide screen and a 400-wide form give left 760.
  int left = area.left + ((area.right - area.left) - Width()) / 2;
  int top = area.top + ((area.bottom - area.top) - Height()) / 2;
  SetBounds(left, top, Width(), Height());
  // Moves an existing window without touching its z-order, size or activation.
  if (handle_) SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::Show(int showCommand) {
  bool first = !shownOnce_;
  shownOnce_ = true;
  HandleNeeded();
  // Later shows keep wherever the form was moved to.
  if (first) Place();
  SetVisibleFlag(true);
  ShowWindow(handle_, showCommand);
  if (Application) Application->UpdateVisible();
  // Minimised show commands do not take the foreground.
  if (showCommand != SW_SHOWMINNOACTIVE && showCommand != SW_MINIMIZE) SetForegroundWindow(handle_);
  UpdateWindow(handle_);
  if (OnShow) {
    // An error in the show handler leaves the window shown.
    try {
      OnShow(this);
    } catch (const std::exception& e) {
      Application->HandleException(e);
    }
  }
}

void TForm::Hide() {
  // Hides through the base class, then lets the application recount its visible forms.
  TWinControl::SetVisible(false);
  if (Application) Application->UpdateVisible();
}

void TForm::BringToFront() {
  if (handle_) {
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(handle_);
  }
}

void TForm::Close() {
  // caHide unless OnClose changes it; caFree is handled like caHide below.
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);  // an error here abandons the close
  if (action == TCloseAction::caNone) return;
  // Closing the main form ends the application whatever action was chosen.
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == TCloseAction::caMinimize) {
    if (handle_) ShowWindow(handle_, SW_MINIMIZE);
  } else {
    Hide();
  }
}

void TForm::SetActiveControl(TWinControl* control) {
  // The form itself is never its own active control; setting the same control again does not
  // notify it twice.
  if (control == this) control = nullptr;
  if (activeControl_ == control) return;
  activeControl_ = control;
  if (control) control->ActiveControlEntered();
}

void TForm::RemovingControl(TWinControl* control) {
  // A control that goes away takes the controls inside it along.
  auto inside = [control](TWinControl* c) {
    for (; c; c = c->Parent())
      if (c == control) return true;
    return false;
  };
  if (inside(activeControl_)) activeControl_ = nullptr;
  if (inside(activeOleControl_)) activeOleControl_ = nullptr;
  TWinControl::RemovingControl(control);
}

TForm* GetParentForm(TWinControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return dynamic_cast<TForm*>(control);
}

LRESULT TForm::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  // FramedMessage is the last `next` of the hook chain.
  if (!messageHooks_.Empty())
    return messageHooks_.Call(std::bind_front(&TForm::FramedMessage, this), msg, wparam, lparam);
  return FramedMessage(msg, wparam, lparam);
}

LRESULT TForm::FramedMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // A message the frame hook handles never reaches the form.
  if (frameHook_ && frameHook_->FrameMessage(msg, wparam, lparam, result)) return result;
  return FormMessage(msg, wparam, lparam);
}

LRESULT TForm::FormMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_SIZE:
      // A minimised window reports a 0x0 client area, which would overwrite the stored size.
      if (wparam != SIZE_MINIMIZED) {
        // LOWORD and HIWORD of lparam are the new client width and height.
        clientWidth_ = LOWORD(lparam);
        clientHeight_ = HIWORD(lparam);
        UpdateBoundsFromWindow();
        Realign();
      }
      return 0;
    case WM_MOVE:
      UpdateBoundsFromWindow();
      return 0;
    case WM_SYSCOMMAND:
      // The main window's minimise button minimises the application, whose window carries the
      // taskbar button; minimising only this owned window would leave it nowhere to come back
      // from.
      if ((wparam & 0xFFF0) == SC_MINIMIZE && Application && Application->MainForm() == this) {
        Application->Minimize();
        return 0;
      }
      break;
  }
  // Everything else goes to the base window procedure.
  return TWinControl::WndProc(msg, wparam, lparam);
}

}  // namespace tavlox::ui
