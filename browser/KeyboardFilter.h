// The application-wide keyboard filter of the main pane: the keys that a browser acts on (Tab,
// Enter, every Control combination, the extended Backspace, Left and Right) typed into any child
// window of the program are offered to the main pane's browser first and otherwise delivered
// straight to their window, past the form library's own key handling. One per process: the
// first main pane installs it, and it stays until that pane goes.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/Application.h"

namespace tavlox::browser {

class TWebBrowser;

class TKeyboardFilter {
 public:
  // Installs the filter for `pane` in the application's message hooks, unless one is installed
  // in this process already or there is no application; null then.
  static std::unique_ptr<TKeyboardFilter> InstallFirst(TWebBrowser* pane);
  static bool InstalledInProcess() { return installed_; }
  // Removes the filter; the handler that was there before gets the messages again.
  ~TKeyboardFilter();
  TKeyboardFilter(const TKeyboardFilter&) = delete;
  TKeyboardFilter& operator=(const TKeyboardFilter&) = delete;

  // Whether a key message is one the browser is offered.
  static bool Qualifies(const MSG& msg);

 private:
  explicit TKeyboardFilter(TWebBrowser* pane) : pane_(pane) {}
  void Filter(MSG& msg, bool& handled);

  static inline bool installed_ = false;
  TWebBrowser* pane_;
  ui::MessageHookChain<MSG>::Hook hook_;
};

}  // namespace tavlox::browser
