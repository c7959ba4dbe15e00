/*
 * Gives each timer a hidden message-only window whose user data points back at the timer. The
 * platform timer with id 1 on that window sends WM_TIMER, and TimerWndProc passes it to the
 * handler. Every change to enabled, interval or handler goes through Update, which stops the
 * platform timer and restarts it only when all three allow it.
 */
#include "ui/Timer.h"

#include "ui/Application.h"
#include "ui/Exceptions.h"

namespace tavlox::ui {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  // The window class is registered once per process, on the first timer built.
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = TimerWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TTimerWindow";
    RegisterClassExA(&wc);
    registered = true;
  }
  window_ = CreateWindowExA(0, "TTimerWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  if (!window_) throw Exception("Not enough timers available");
  // TimerWndProc reads this pointer back to reach the timer that owns the window.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TTimer::~TTimer() {
  if (running_) KillTimer(window_, 1);
  DestroyWindow(window_);
}

void TTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Update();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  // Stopping first makes any change restart the count from zero with the new settings.
  if (running_) KillTimer(window_, 1);
  running_ = false;
  if (enabled_ && interval_ > 0 && onTimer_) {
    if (!SetTimer(window_, 1, interval_, nullptr)) throw Exception("Not enough timers available");
    running_ = true;
  }
}

LRESULT CALLBACK TTimer::TimerWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_TIMER) {
    auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (timer && timer->onTimer_) {
      // Exceptions from the handler go to the application's handler instead of leaving the window
      // procedure into the platform.
      try {
        auto handler = timer->onTimer_;  // the handler may replace itself
        handler(timer);
      } catch (const std::exception& e) {
        if (Application) Application->HandleException(e);
      } catch (...) {
        if (Application) Application->HandleUnknownException();
      }
    }
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

}  // namespace tavlox::ui
