/*
 * Intercepts the pane's messages before passOn: some are answered here and swallowed by returning
 * 0, the rest go through unchanged.
 */
#include "browser/ControlWindowFilter.h"

#include <dde.h>

#include "base/ScopeGuard.h"
#include "browser/DdeService.h"

namespace tavlox::browser {

LRESULT TControlWindowFilter::Message(HWND pane, UINT msg, WPARAM wparam, LPARAM lparam, const PassOn& passOn) {
  switch (msg) {
    case WM_SIZE: {
      // The pane's own layout moves the browser window: let that through.
      BlockScriptMoves = false;
      // Restored even if passOn throws, back to the value fixed by platformCheck_ at construction.
      const auto restore = base::ScopeExit([this] { BlockScriptMoves = !platformCheck_; });
      return passOn(msg, wparam, lparam);
    }
    case WM_SETFOCUS:
      if (OnFocus) OnFocus();
      return 0;
    case WM_CLOSE: {
      bool canClose = true;
      if (OnCloseQuery) OnCloseQuery(canClose);
      // A refusal returns 0, so the window never sees WM_CLOSE.
      return canClose ? passOn(msg, wparam, lparam) : 0;
    }
    case WM_WINDOWPOSCHANGING: {
      // Never reaches the browser: it would move its window where page script asked.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      // Only a move alone or a resize alone is cancelled and reported with the requested numbers;
      // a change of both passes with its flags untouched.
      if (BlockScriptMoves && pos && (pos->flags & (SWP_NOSIZE | SWP_NOMOVE))) {
        if (!(pos->flags & SWP_NOMOVE)) {
          pos->flags |= SWP_NOMOVE;
          if (OnMove) OnMove(pos->x, pos->y);
        }
        if (!(pos->flags & SWP_NOSIZE)) {
          pos->flags |= SWP_NOSIZE;
          if (OnResize) OnResize(pos->cx, pos->cy);
        }
      }
      return 0;
    }
    case WM_DDE_TERMINATE:
      // The pane answers a terminate with its own, posted to the client with the pane as sender.
      PostMessageA(reinterpret_cast<HWND>(wparam), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(pane), 0);
      return 0;
    case WM_DDE_EXECUTE:
      if (Dde) Dde->Execute(wparam, lparam);
      return 0;
    case CM_DIALOGKEY:
      // A dialog key is dropped unless the pane itself has focus.
      if (GetFocus() != pane) return 0;
      break;
  }
  return passOn(msg, wparam, lparam);
}

}  // namespace tavlox::browser
