// A fixture with the program's windows created as at start-up, for the tests on the real platform.
#pragma once

#include <gtest/gtest.h>
#include <objbase.h>

#include "app/Startup.h"
#include "app/U_Main.h"
#include "ui/Application.h"

namespace tavlox::wine_test {

class ProgramWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    app_ = new ui::TApplication;
    app::CreateWindows();
    // The start-up checks would open their prompts (modal, unanswered here) on a slow machine;
    // their timer's state at creation is kept for the test that checks it.
    startupTimerRan_ = app::F_Main->tmr1->Running();
    app::F_Main->tmr1->SetEnabled(false);
  }
  void TearDown() override {
    delete app_;
    CoUninitialize();
  }
  ui::TApplication* app_ = nullptr;
  bool startupTimerRan_ = false;
};

}  // namespace tavlox::wine_test
