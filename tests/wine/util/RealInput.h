// Real input for the tests on the real platform: mouse and keyboard events through SendInput, as
// a user's would arrive, at absolute positions over the virtual desktop.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>

namespace tavlox::wine_test {

// A mouse event at `p`. Button events carry the position too, so that they cannot land where the
// cursor was before a move.
inline INPUT MouseInput(POINT p, DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>((p.x * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1));
  in.mi.dy = static_cast<LONG>((p.y * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1));
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return in;
}

// The mouse events `flags` (one event each) at `p`, in one go.
inline void SendMouse(POINT p, std::initializer_list<DWORD> flags) {
  INPUT in[4]{};
  UINT n = 0;
  for (DWORD f : flags) {
    if (n < 4) in[n++] = MouseInput(p, f);
  }
  SendInput(n, in, sizeof(INPUT));
}

// Puts the cursor at `p` and returns at once: for the tests that time what follows the move.
inline void PutCursor(POINT p) {
  SendMouse(p, {0});
  SetCursorPos(p.x, p.y);  // exactly there, whatever the scaling did
}

// Puts the cursor at `p`. Wine moves the cursor through the display server: under load
// GetCursorPos, and the position a following button event is taken at, lag behind SetCursorPos,
// and a motion event of an earlier move that arrives late can even put the cursor back for a
// moment. So this waits until the platform has reported the cursor there for 100 ms in a row,
// dispatching what arrives meanwhile, so that a press or release lands there.
inline void MoveCursor(POINT p) {
  PutCursor(p);
  const DWORD start = GetTickCount();
  DWORD since = 0;
  POINT at{};
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    GetCursorPos(&at);
    const DWORD now = GetTickCount();
    if (at.x != p.x || at.y != p.y) {
      since = 0;
      if (now - start > 2500) SetCursorPos(p.x, p.y);  // a late event moved it back: put it again
    } else if (!since) {
      since = now;
    } else if (now - since >= 100) {
      return;
    }
    if (now - start > 5000) break;
    Sleep(5);
  }
  ADD_FAILURE() << "cursor put at (" << p.x << ", " << p.y << ") is reported at (" << at.x << ", " << at.y << ")";
}

inline void Click(POINT p) {
  MoveCursor(p);
  SendMouse(p, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

inline void DoubleClick(POINT p) {
  MoveCursor(p);
  SendMouse(p, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

inline void RightClick(POINT p) {
  MoveCursor(p);
  SendMouse(p, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
}

// A key pressed and released.
inline void Key(WORD vk) {
  INPUT in[2]{};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = vk;
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

}  // namespace tavlox::wine_test
