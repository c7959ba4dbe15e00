// Everything the main pane hooks into the program's message flow, with the moments it is put in
// and taken out: the keyboard filter (the first main pane of the process only), the DDE names and
// service, and the platform check at construction; the control window filter and the dialog
// watch once the form is loaded; the service's window first and the watch and filter later when
// the pane goes.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "browser/ControlWindowFilter.h"
#include "browser/DdeService.h"
#include "browser/DialogWatch.h"
#include "browser/KeyboardFilter.h"

namespace tavlox::browser {

class TWebBrowser;

class TMainPaneHooks {
 public:
  // What the hooks ask of the pane; every function may be empty.
  struct Pane {
    TWebBrowser* browser = nullptr;
    std::function<DialogWatchOptions()> watchOptions;
    std::function<bool()> ddeEnabled;
    std::function<void(HWND dialog)> onShowDialog;
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void(int x, int y)> onMove;
    std::function<void(int width, int height)> onResize;
    std::function<void()> onFocus;
  };

  // Construction: the keyboard filter if none is installed yet, the DDE names, the service's
  // window and the platform check.
  explicit TMainPaneHooks(Pane pane);
  ~TMainPaneHooks();
  TMainPaneHooks(const TMainPaneHooks&) = delete;
  TMainPaneHooks& operator=(const TMainPaneHooks&) = delete;

  // Load completion: the control window filter, then the dialog watch on `owner` (when it has
  // its window).
  void InstallControlFilter() { filtering_ = true; }
  void InstallDialogWatch(ui::TForm* owner) { watch_.Install(owner); }
  void Loaded(ui::TForm* owner) {
    InstallControlFilter();
    InstallDialogWatch(owner);
  }
  bool Filtering() const { return filtering_; }
  // A message of the pane's window, through the filter once installed.
  LRESULT PaneMessage(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, const TControlWindowFilter::PassOn& passOn);

  bool PlatformCheck() const { return platformCheck_; }
  bool& BlockScriptMoves() { return filter_.BlockScriptMoves; }
  bool OwnsKeyboardFilter() const { return static_cast<bool>(keyboard_); }
  bool WatchInstalled() const { return watch_.Installed(); }
  TDdeService* Dde() const { return dde_.get(); }

  // The first step of the pane's destruction.
  void FreeUtilityWindow();
  // A later one: the main window's and the application's previous handlers come back.
  void RemoveWatchAndFilter();

 private:
  bool platformCheck_;
  std::unique_ptr<TKeyboardFilter> keyboard_;
  std::unique_ptr<TDdeService> dde_;
  TControlWindowFilter filter_;
  TDialogWatch watch_;
  bool filtering_ = false;
};

}  // namespace tavlox::browser
