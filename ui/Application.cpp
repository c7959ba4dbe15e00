#include "ui/Application.h"

#include <algorithm>
#include <cstdio>

#include "base/FilePath.h"
#include "ui/Exceptions.h"
#include "ui/ProgramMessageBox.h"

namespace tavlox::ui {

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = AppWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hIcon = LoadIconA(wc.hInstance, "MAINICON");
  wc.lpszClassName = "TApplication";
  RegisterClassExA(&wc);
  // The application's own top-level window: it owns the forms and carries the title and the
  // taskbar button; it has no size, so nothing of it shows but that button.
  handle_ = CreateWindowExA(0, "TApplication", "", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU |
                                                      WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                            nullptr, wc.hInstance, nullptr);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  GetStartupInfoA(&si);
  if (si.dwFlags & STARTF_USESHOWWINDOW) StartupShowCommand = si.wShowWindow;
}

TApplication::~TApplication() {
  DestroyForms();
  if (handle_) DestroyWindow(handle_);
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_) SetWindowTextA(handle_, title.c_str());
}

void TApplication::ShowMainForm() {
  if (!mainForm_) return;
  switch (StartupShowCommand) {
    case SW_SHOWMAXIMIZED: mainForm_->Show(SW_SHOWMAXIMIZED); break;
    case SW_SHOWMINNOACTIVE:
      // The application is minimised instead of the window being shown; the main form shows
      // when the user restores the application.
      showMainOnRestore_ = true;
      Minimize();
      break;
    default:
      mainForm_->Position = TPosition::poScreenCenter;
      mainForm_->Show(SW_SHOWNORMAL);
      break;
  }
}

void TApplication::UpdateVisible() {
  if (!handle_ || IsIconic(handle_)) return;
  const bool any = std::any_of(Components().begin(), Components().end(), [](TComponent* c) {
    auto* form = dynamic_cast<TForm*>(c);
    return form && form->Visible();
  });
  if (any == (IsWindowVisible(handle_) != FALSE)) return;
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (any ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TApplication::Minimize() {
  if (!handle_ || IsIconic(handle_)) return;
  // The windows it owns go with it. Windows hides them itself when the owner is minimised;
  // Wine does not, so they are hidden here, the same way, and shown again on restore.
  ShowOwnedPopups(handle_, FALSE);
  ShowWindow(handle_, SW_SHOWMINNOACTIVE);
}

void TApplication::Restore() {
  if (!handle_) return;
  if (IsIconic(handle_)) ShowWindow(handle_, SW_RESTORE);  // its WM_SIZE brings the windows back
  FocusTopWindow();
}

void TApplication::ShowPendingMainForm() {
  if (!showMainOnRestore_ || !mainForm_ || IsIconic(handle_)) return;
  showMainOnRestore_ = false;
  if (mainForm_->Visible()) return;
  mainForm_->Position = TPosition::poScreenCenter;
  mainForm_->Show(SW_SHOWNORMAL);
}

namespace {

struct TopWindowSearch {
  HWND skip;
  HWND found = nullptr;
};

BOOL CALLBACK FindTopWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<TopWindowSearch*>(param);
  if (hwnd == search->skip || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd) || IsIconic(hwnd)) return TRUE;
  search->found = hwnd;
  return FALSE;
}

}  // namespace

void TApplication::FocusTopWindow() {
  // The application window itself has nothing to type into: activation that reaches it (a click
  // on the taskbar button) goes on to the topmost window of ours that can take it, which is the
  // open message box when there is one.
  if (!handle_ || IsIconic(handle_)) return;
  TopWindowSearch search{handle_};
  EnumThreadWindows(GetCurrentThreadId(), FindTopWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found) SetForegroundWindow(search.found);
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  DispatchOne(msg);
  return true;
}

void TApplication::DispatchOne(MSG& msg) {
  bool handled = false;
  messageHooks_.Dispatch(msg, handled, OnMessage);
  if (!handled && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
    // The nearest control of ours around the focused window gets the key first (a browser
    // pane hands it to the hosted control's accelerators).
    for (HWND h = msg.hwnd; h; h = GetAncestor(h, GA_PARENT)) {
      if (TWinControl* control = TWinControl::FromHandle(h)) {
        handled = control->PreTranslateMessage(msg);
        break;
      }
    }
  }
  if (!handled && (msg.message == WM_KEYDOWN || msg.message == WM_SYSCHAR || msg.message == WM_CHAR)) {
    // The dialog keys go to the controls of the form around the window that has the key.
    if (TWinControl* form = TWinControl::FromHandle(GetAncestor(msg.hwnd, GA_ROOT)))
      handled = form->BroadcastDialogKey(msg);
  }
  if (handled) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (!terminated_ && ProcessMessage(msg)) {
  }
}

void TApplication::Run() {
  while (!terminated_) {
    try {
      MSG msg;
      BOOL got = GetMessageA(&msg, nullptr, 0, 0);
      if (got == 0 || got == -1) {
        terminated_ = true;
        break;
      }
      DispatchOne(msg);
    } catch (const std::exception& e) {
      HandleException(e);
    } catch (...) {
      HandleUnknownException();
    }
  }
}

void TApplication::Terminate() {
  PostQuitMessage(0);
}

void TApplication::DestroyForms() {
  DestroyComponents();
  mainForm_ = nullptr;
}

void TApplication::ShowException(const std::exception& e) {
  std::string text = StandardErrorText(e.what());
  HWND owner = GetActiveWindow();
  ProgramMessageBox(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

void TApplication::HandleException(const std::exception& e) {
  ShowException(e);
}

void TApplication::HandleUnknownException() {
  ShowException(Exception("Unknown error"));
}

namespace {
constexpr UINT kFocusTopMessage = WM_APP + 0x101;  // the application window's deferred focus hand-over
}  // namespace

LRESULT CALLBACK TApplication::AppWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CLOSE) {
    if (Application && Application->mainForm_) Application->mainForm_->Close();
    return 0;
  }
  if (!Application || Application->handle_ != hwnd) return DefWindowProcA(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_SYSCOMMAND:
      switch (wparam & 0xFFF0) {
        case SC_MINIMIZE:
          Application->Minimize();
          return 0;
        case SC_RESTORE:
          Application->Restore();
          return 0;
      }
      break;
    case WM_SIZE:
      // Every restore passes here, also one that did not come as a system command (the shell's
      // taskbar may call ShowWindow directly): the owned windows come back, and the main form
      // that a minimised start held back shows.
      if (wparam == SIZE_RESTORED || wparam == SIZE_MAXIMIZED) {
        ShowOwnedPopups(hwnd, TRUE);  // only the windows that Minimize hid
        Application->ShowPendingMainForm();
      }
      break;
    case WM_SETFOCUS:
      // Passed on once the activation that brought the focus here has finished.
      PostMessageA(hwnd, kFocusTopMessage, 0, 0);
      break;
    case kFocusTopMessage:
      if (GetFocus() == hwnd) Application->FocusTopWindow();
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

void ShowStartupError(const std::exception& e, const void* address) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  // The file name after the directory; a GBK character whose second byte is 0x5C stays whole.
  const char* module = path + base::DirectoryOf(path).size();
  const std::string text = StartupErrorText(e, module, address);
  ProgramMessageBox(nullptr, text.c_str(), "Application Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace tavlox::ui
