// What the browser tests share: panes hosting the test control, a plain form to host them in, and a fixture that puts the thread
// in a single-threaded apartment, registers the test control and makes an application object
// that owns one form. A test's own fixture derives from it and calls its SetUp and TearDown.
#pragma once

#include <gtest/gtest.h>
#include <objbase.h>

#include <memory>

#include "browser/ExtWebBrowser.h"
#include "browser/WebBrowser.h"
#include "tests/wine/browser/FakeControl.h"
#include "ui/Application.h"
#include "ui/Forms.h"

namespace tavlox::wine_test {

// A browser pane and a main pane that host the test control instead of the WebBrowser.
class FakeBrowser : public browser::TWebBrowser {
 public:
  FakeBrowser(ui::TComponent* owner, ui::TWinControl* parent) : TWebBrowser(owner, parent, FakeDescriptor()) {}
};

class FakeExtBrowser : public browser::TExtWebBrowser {
 public:
  FakeExtBrowser(ui::TComponent* owner, ui::TWinControl* parent) : TExtWebBrowser(owner, parent, FakeDescriptor()) {}
};

// A form of 400 x 300 client pixels.
class HostForm : public ui::TForm {
 public:
  explicit HostForm(ui::TComponent* owner) : ui::TForm(owner, "THostForm") { SetClientSize(400, 300); }
};

template <class Form = HostForm>
class FakeHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    registration_ = std::make_unique<FakeControlRegistration>();
    app_ = new ui::TApplication;  // owns the form and every pane built on it
    app_->SetTitle("Host");
    app_->CreateForm(form_);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
    form_ = nullptr;
    registration_.reset();
    FakeLog() = {};
    CoUninitialize();
  }

  ui::TApplication* app_ = nullptr;
  Form* form_ = nullptr;

 private:
  std::unique_ptr<FakeControlRegistration> registration_;
};

}  // namespace tavlox::wine_test
