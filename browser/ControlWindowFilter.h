// The main pane's filter in front of its control window's handling: the pane keeps the browser
// from moving its own window, answers focus and closing itself, and serves the DDE conversations
// its service accepted.
#pragma once

#include <windows.h>

#include <functional>

namespace tavlox::browser {

class TDdeService;

// The form library's notification that offers a dialog key to the controls.
constexpr UINT CM_DIALOGKEY = 0xB005;

class TControlWindowFilter {
 public:
  using PassOn = std::function<LRESULT(UINT msg, WPARAM wparam, LPARAM lparam)>;

  // `platformCheck`: the engine asks the host before page script moves the window (see
  // PlatformCheck.h); moves of the browser window need not be cancelled then.
  explicit TControlWindowFilter(bool platformCheck) : platformCheck_(platformCheck), BlockScriptMoves(!platformCheck) {}

  // The pane's events: closing may be refused; a cancelled move or resize is reported; focus
  // makes the pane its form's active control.
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void(int x, int y)> OnMove;
  std::function<void(int width, int height)> OnResize;
  std::function<void()> OnFocus;
  TDdeService* Dde = nullptr;

  // Handles one message of the pane's window `pane`; `passOn` is the window's handling behind
  // the filter.
  LRESULT Message(HWND pane, UINT msg, WPARAM wparam, LPARAM lparam, const PassOn& passOn);

 private:
  bool platformCheck_;

 public:
  // Set: a move alone or a resize alone of the browser window is cancelled and reported.
  bool BlockScriptMoves;
};

}  // namespace tavlox::browser
