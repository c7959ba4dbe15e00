/*
 * Offers qualifying key messages from child windows to the main pane's in-place active object
 * before the message loop handles them; a static flag keeps it to one instance per process.
 */
#include "browser/KeyboardFilter.h"

#include <ole2.h>

#include "browser/WebBrowser.h"
#include "ui/ComPtr.h"

namespace tavlox::browser {

std::unique_ptr<TKeyboardFilter> TKeyboardFilter::InstallFirst(TWebBrowser* pane) {
  if (installed_ || !ui::Application || !pane) return nullptr;
  std::unique_ptr<TKeyboardFilter> filter(new TKeyboardFilter(pane));
  filter->hook_ =
      ui::Application->MessageHooks().Install([f = filter.get()](MSG& msg, bool& handled) { f->Filter(msg, handled); });
  installed_ = true;
  return filter;
}

TKeyboardFilter::~TKeyboardFilter() {
  hook_.Reset();
  installed_ = false;
}

bool TKeyboardFilter::Qualifies(const MSG& msg) {
  if (msg.message < WM_KEYDOWN || msg.message > 0x108) return false;
  switch (msg.wParam) {
    case VK_TAB:
    case VK_RETURN: return true;
  }
  if (GetKeyState(VK_CONTROL) < 0) return true;
  const bool extended = (msg.lParam & (1 << 24)) != 0;
  return extended && (msg.wParam == VK_BACK || msg.wParam == VK_LEFT || msg.wParam == VK_RIGHT);
}

void TKeyboardFilter::Filter(MSG& msg, bool& handled) {
  handled = false;
  if (!Qualifies(msg)) return;
  // A window with no parent fails IsChild, so top-level windows are left to the loop.
  if (!msg.hwnd || !IsChild(GetParent(msg.hwnd), msg.hwnd)) return;
  try {
    ui::ComPtr<IDispatch> application = pane_->Application();
    ui::ComPtr<IOleInPlaceActiveObject> active;
    if (!application || FAILED(application->QueryInterface(IID_IOleInPlaceActiveObject, active.PutVoid())) || !active)
      return;  // nothing to offer the key to: the loop handles it as usual
    // Anything but S_OK means the object did not take the key; either way handled is set so the
    // loop does not deliver it again.
    if (active->TranslateAccelerator(&msg) != S_OK) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    handled = true;
  } catch (...) {
    // The key goes on through the loop as if the filter had not looked at it.
  }
}

}  // namespace tavlox::browser
