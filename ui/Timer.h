// The timer component: its event fires every Interval milliseconds while it is enabled, on the
// user-interface thread.
#pragma once

#include <windows.h>

#include "ui/Component.h"

namespace tavlox::ui {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  void SetOnTimer(TNotifyEvent handler);
  // True while the platform timer is running (enabled, interval above 0, handler assigned).
  bool Running() const { return running_; }

 private:
  void Update();
  static LRESULT CALLBACK TimerWndProc(HWND, UINT, WPARAM, LPARAM);
  HWND window_ = nullptr;
  bool enabled_ = true;
  bool running_ = false;
  unsigned interval_ = 1000;
  TNotifyEvent onTimer_;
};

}  // namespace tavlox::ui
