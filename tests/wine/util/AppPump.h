// Runs the loop as the program does, through the application's message hooks (the skinned menus
// take their keys there), for the tests on the real platform.
#pragma once

#include <windows.h>

#include <chrono>

#include "ui/Application.h"

namespace tavlox::wine_test {

// Processes messages through `app` until `done` returns true or `ms` pass; true when done.
template <class F>
bool PumpAppUntil(ui::TApplication& app, F done, int ms = 3000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.ProcessMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

// Processes messages through `app` for `ms`.
inline void PumpApp(ui::TApplication& app, int ms) {
  PumpAppUntil(
      app, [] { return false; }, ms);
}

}  // namespace tavlox::wine_test
