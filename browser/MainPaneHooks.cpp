/*
 * Builds and tears down the main pane's message hooks. The DDE service reaches the browser only
 * through two lambdas that check its pointer on each call.
 */
#include "browser/MainPaneHooks.h"

#include "browser/PlatformCheck.h"
#include "browser/WebBrowser.h"

namespace tavlox::browser {

// platformCheck_ is declared before filter_, so it is already set when filter_ is built from it.
TMainPaneHooks::TMainPaneHooks(Pane pane)
    : platformCheck_(IsXpSp2OrLater()),
      filter_(platformCheck_),
      watch_(std::move(pane.watchOptions), std::move(pane.onShowDialog)) {
  TWebBrowser* browser = pane.browser;
  keyboard_ = TKeyboardFilter::InstallFirst(browser);
  ReadDdeNames();
  dde_ = std::make_unique<TDdeService>([browser] { return browser ? browser->WindowHandle() : nullptr; },
                                       [browser](const VARIANT& address) {
                                         if (browser) browser->Navigate2(address);
                                       });
  dde_->Enabled = std::move(pane.ddeEnabled);
  filter_.Dde = dde_.get();
  filter_.OnCloseQuery = std::move(pane.onCloseQuery);
  filter_.OnMove = std::move(pane.onMove);
  filter_.OnResize = std::move(pane.onResize);
  filter_.OnFocus = std::move(pane.onFocus);
}

void TMainPaneHooks::FreeUtilityWindow() {
  filter_.Dde = nullptr;  // DDE executes that arrive later get no answer
  dde_.reset();
}

TMainPaneHooks::~TMainPaneHooks() {
  // The service goes first, with the filter's pointer to it cleared before it is freed.
  FreeUtilityWindow();
  RemoveWatchAndFilter();
}

LRESULT TMainPaneHooks::PaneMessage(HWND window, UINT msg, WPARAM wparam, LPARAM lparam,
                                    const TControlWindowFilter::PassOn& passOn) {
  // Until InstallControlFilter runs, every message goes straight to passOn.
  if (!filtering_ || !window) return passOn(msg, wparam, lparam);
  return filter_.Message(window, msg, wparam, lparam, passOn);
}

void TMainPaneHooks::RemoveWatchAndFilter() {
  watch_.Remove();
  keyboard_.reset();
}

}  // namespace tavlox::browser
