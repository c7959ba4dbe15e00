/*
 * Implements the windowed control: the one window procedure all framework windows share, the
 * parent and child tree with alignment, lazy window creation, and painting. A window is tied to
 * its control by a window property that holds the control pointer. For framework classes that
 * property is set at WM_NCCREATE; for platform classes AdoptWindow sets it and saves the window's
 * own procedure for DefaultHandler. Changes to bounds, visibility and alignment go up to the
 * parent's Realign, while font and colour changes go down to the children that follow their
 * parent. HandleNeeded creates the parent's window first, then the children's in list order.
 */
#include "ui/Controls.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"

namespace tavlox::ui {
namespace {

// The property name under which each window stores its TWinControl pointer; StdWndProc and
// FromHandle read it.
const char kControlProp[] = "TavloxControl";
const char kControlClass[] = "TavloxControl";

}  // namespace

void FillColor(HDC dc, const RECT& rect, TColor color) {
  GdiObject<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
  FillRect(dc, &rect, brush.Get());
}

// Top and left strips are drawn first and bottom and right ones over them, so bottomRight wins at
// the top-right and bottom-left corner pixels; for {0,0,10,5} the bottom strip is row 4 and the
// right strip column 9.
void Frame3D(HDC dc, const RECT& r, TColor topLeft, TColor bottomRight) {
  // An empty or inverted rectangle draws nothing, so no strip reaches outside it.
  if (r.right <= r.left || r.bottom <= r.top) return;
  FillColor(dc, {r.left, r.top, r.right, r.top + 1}, topLeft);
  FillColor(dc, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
  FillColor(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillColor(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// Each name is registered at most once per process and cached in a map; the returned pointer is
// the map key's text, which stays valid because std::map nodes never move.
const char* RegisterFrameworkClass(const char* name, UINT style) {
  static std::map<std::string, ATOM> registered;
  auto it = registered.find(name);
  if (it != registered.end()) return it->first.c_str();
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = StdWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconA(wc.hInstance, "MAINICON");
  wc.lpszClassName = name;
  ATOM atom = RegisterClassExA(&wc);
  // A class already registered under this name is accepted, and the map then records a zero atom.
  if (!atom && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception("Could not register the window class " + std::string(name));
  return registered.emplace(name, atom).first->first.c_str();
}

LRESULT CALLBACK StdWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* control = static_cast<TWinControl*>(GetPropA(hwnd, kControlProp));
  // Before the property exists, WM_NCCREATE carries the control pointer that CreateWnd passed as
  // creation data, so the link is made here and WndProc sees the messages that follow.
  if (!control && msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
    control = static_cast<TWinControl*>(cs->lpCreateParams);
    if (control) {
      control->handle_ = hwnd;
      SetPropA(hwnd, kControlProp, control);
    }
  }
  // Messages that arrive before WM_NCCREATE, or for windows no control claimed, get default
  // handling.
  if (!control) return DefWindowProcA(hwnd, msg, wparam, lparam);
  // WM_NCDESTROY is the last message: default handling runs first, then the property goes, and the
  // control forgets the window only if its handle is still this one.
  if (msg == WM_NCDESTROY) {
    LRESULT result = control->DefaultHandler(msg, wparam, lparam);
    RemovePropA(hwnd, kControlProp);
    if (control->handle_ == hwnd) {
      control->handle_ = nullptr;
      control->savedProc_ = nullptr;
    }
    return result;
  }
  // An exception may not pass back through the platform's callback, so it is shown here and the
  // message returns 0; with no Application object it is dropped.
  try {
    // The control that takes the focus becomes its form's active control.
    if (msg == WM_SETFOCUS)
      if (TForm* form = GetParentForm(control); form && form != control) form->SetActiveControl(control);
    return control->WndProc(msg, wparam, lparam);
  } catch (const std::exception& e) {
    if (Application) Application->HandleException(e);
  } catch (...) {
    if (Application) Application->HandleUnknownException();
  }
  return 0;
}

// Null for a null handle or for a window no control has claimed.
TWinControl* TWinControl::FromHandle(HWND hwnd) {
  return hwnd ? static_cast<TWinControl*>(GetPropA(hwnd, kControlProp)) : nullptr;
}

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TComponent(owner) {
  if (parent) SetParent(parent);
}

// The parent chain hears of the removal first, while this control is still whole; then owned
// components are freed, children lose their parent pointer (owner and parent are separate
// relations), the window is destroyed, and the control leaves its parent's list.
TWinControl::~TWinControl() {
  if (parent_) parent_->RemovingControl(this);
  // Owned components first (a form's controls), then this window.
  DestroyComponents();
  for (TWinControl* child : std::vector<TWinControl*>(children_)) child->parent_ = nullptr;
  children_.clear();
  if (handle_) DestroyWnd();
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

// The control joins the new parent at the end of its list, so a window created later lies above
// earlier siblings. A live window is reparented only when both windows exist; otherwise
// HandleNeeded creates it under the parent later.
void TWinControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (ParentFont) font_ = parent_->font_;
    if (ParentColor) color_ = parent_->color_;
    if (handle_ && parent_->handle_) ::SetParent(handle_, parent_->handle_);
    parent_->Realign();
    ParentChanged();
  }
}

// The default forwards up the chain, so an override anywhere above hears of any control leaving
// beneath it.
void TWinControl::RemovingControl(TWinControl* control) {
  if (parent_) parent_->RemovingControl(control);
}

void TWinControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->Realign();
}

// ConstrainBounds may adjust the request first, and an unchanged result returns early, which ends
// the recursion between Realign and SetBounds. Children are realigned only when the size changes,
// since a move keeps their positions relative to it.
void TWinControl::SetBounds(int left, int top, int width, int height) {
  ConstrainBounds(left, top, width, height);
  LayoutRect next{left, top, width, height};
  if (next == bounds_) return;
  bool resized = next.width != bounds_.width || next.height != bounds_.height;
  bounds_ = next;
  ApplyBoundsToWindow();
  if (resized) Realign();
  BoundsChanged();
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TWinControl::ApplyBoundsToWindow() {
  if (handle_)
    SetWindowPos(handle_, nullptr, bounds_.left, bounds_.top, bounds_.width, bounds_.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// For a child window the screen rectangle is mapped into the parent's client coordinates: a child
// at screen (110,220) in a parent whose client origin is (100,200) gets left 10, top 20. Top-level
// windows keep screen coordinates.
void TWinControl::UpdateBoundsFromWindow() {
  if (!handle_) return;
  RECT r;
  GetWindowRect(handle_, &r);
  HWND parent = (GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD) ? GetParent(handle_) : nullptr;
  if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  bounds_ = {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Hidden controls drop out of alignment, so the parent realigns on either change.
void TWinControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (handle_) ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
  if (parent_) parent_->Realign();
}

// Following children get ParentColorChanged, which calls SetColor on them and passes the colour on
// to their own followers; the list is copied before it is walked.
void TWinControl::SetColor(TColor c) {
  color_ = c;
  Invalidate();
  ColorChanged();
  for (TWinControl* child : std::vector<TWinControl*>(children_))
    if (child->ParentColor) child->ParentColorChanged();
}

void TWinControl::SetFont(const TFont& font) {
  font_ = font;
  Invalidate();
  FontChanged();
  for (TWinControl* child : std::vector<TWinControl*>(children_))
    if (child->ParentFont) child->ParentFontChanged();
}

void TWinControl::ParentFontChanged() {
  if (parent_) SetFont(parent_->font_);
}

void TWinControl::ParentColorChanged() {
  if (parent_) SetColor(parent_->color_);
}

void TWinControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (handle_) EnableWindow(handle_, enabled);
  EnabledChanged();
}

// Any hidden or disabled ancestor makes the answer false.
bool TWinControl::CanFocus() const {
  for (const TWinControl* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void TWinControl::SetCaption(const std::string& text) {
  caption_ = text;
  if (handle_) SetWindowTextA(handle_, text.c_str());
  Invalidate();
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

namespace {

// One tooltip window per process shows the hints of controls with ShowHint.
void AddHint(HWND hwnd, const std::string& hint) {
  // Created on first use and again if the window was destroyed; if creation fails, the hint is
  // skipped.
  static HWND tips = nullptr;
  if (!tips || !IsWindow(tips)) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    tips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    if (!tips) return;
  }
  TTTOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  // TTF_IDISHWND makes uId the control's window, and TTF_SUBCLASS lets the tooltip watch that
  // window's mouse messages itself.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(hwnd) ? GetParent(hwnd) : hwnd;
  info.uId = reinterpret_cast<UINT_PTR>(hwnd);
  info.lpszText = const_cast<char*>(hint.c_str());
  SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

// The parent comes first, and creating it creates its children in list order, so this control may
// already have its window when that call returns.
void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (parent_) parent_->HandleNeeded();
  if (handle_) return;  // the parent's creation created this one too
  CreateWnd();
  if (ShowHint && !Hint.empty() && handle_) AddHint(handle_, Hint);
  for (TWinControl* child : std::vector<TWinControl*>(children_)) child->HandleNeeded();
}

// Inner windows are destroyed first; the controls keep their bounds and properties, so RecreateWnd
// can build the same windows again.
void TWinControl::DestroyHandle() {
  for (TWinControl* child : std::vector<TWinControl*>(children_)) child->DestroyHandle();
  if (handle_) DestroyWnd();
}

void TWinControl::RecreateWnd() {
  if (!handle_) return;
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, FALSE);
}

LayoutRect TWinControl::ClientRectForChildren() const { return {0, 0, bounds_.width, bounds_.height}; }

// Only visible children are laid out. Their aligns and bounds are collected in child order,
// AlignChildren computes rectangles inside ClientRectForChildren, and SetBounds applies each one.
// aligning_ turns away nested Realign calls from SetBounds and SetVisible while the pass runs.
void TWinControl::Realign() {
  if (aligning_ || children_.empty()) return;
  aligning_ = true;
  std::vector<LayoutItem> items;
  std::vector<TWinControl*> laidOut;
  for (TWinControl* child : children_) {
    if (!child->visible_) continue;
    items.push_back({child->align_, child->bounds_});
    laidOut.push_back(child);
  }
  AlignChildren(ClientRectForChildren(), items);
  // items and laidOut share indices, so each result goes back to its own child.
  for (size_t i = 0; i < items.size(); ++i) {
    const LayoutRect& r = items[i].bounds;
    laidOut[i]->SetBounds(r.left, r.top, r.width, r.height);
  }
  aligning_ = false;
}

void TWinControl::FillCreateParams(CreateParams& params) {
  params.className = RegisterFrameworkClass(kControlClass);
  // A hidden control's window starts hidden and a disabled one's starts disabled.
  if (visible_) params.style |= WS_VISIBLE;
  if (!enabled_) params.style |= WS_DISABLED;
  params.parent = parent_ ? parent_->handle_ : nullptr;
  params.x = bounds_.left;
  params.y = bounds_.top;
  params.width = bounds_.width;
  params.height = bounds_.height;
}

void TWinControl::CreateWnd() {
  CreateParams params;
  FillCreateParams(params);
  // The control pointer goes in as creation data for StdWndProc's WM_NCCREATE link; a platform
  // class never routes that message through StdWndProc, so handle_ is still null afterwards.
  HWND hwnd = CreateWindowExA(params.exStyle, params.className.c_str(), caption_.c_str(), params.style, params.x,
                              params.y, params.width, params.height, params.parent, nullptr,
                              GetModuleHandleA(nullptr), this);
  if (!hwnd) throw Exception("Error creating window: " + SysErrorMessage(static_cast<long>(GetLastError())));
  if (!handle_) AdoptWindow(hwnd);  // a class of the platform's: its procedure is kept
}

void TWinControl::DestroyWnd() {
  // Kept because ReleaseWindow clears handle_.
  HWND hwnd = handle_;
  if (savedProc_) ReleaseWindow();
  // The window may already be gone, for example destroyed along with its parent's window.
  if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  handle_ = nullptr;
}

// The property is set before the procedure is swapped, so the first message through StdWndProc
// finds the control; ownsClassProc_ false makes WndProc pass every message to the saved procedure.
void TWinControl::AdoptWindow(HWND hwnd) {
  handle_ = hwnd;
  SetPropA(hwnd, kControlProp, this);
  savedProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StdWndProc)));
  ownsClassProc_ = false;
}

// Undoes AdoptWindow and leaves the window itself alive.
void TWinControl::ReleaseWindow() {
  if (handle_ && savedProc_) {
    SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc_));
    RemovePropA(handle_, kControlProp);
  }
  savedProc_ = nullptr;
  handle_ = nullptr;
}

LRESULT TWinControl::DefaultHandler(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (savedProc_) return CallWindowProcA(savedProc_, handle_, msg, wparam, lparam);
  return DefWindowProcA(handle_, msg, wparam, lparam);
}

void TWinControl::Paint(HDC dc, int width, int height) {
  RECT r{0, 0, width, height};
  FillColor(dc, r, color_);
}

// Depth first: this control, then each visible child's subtree in creation order, until one uses
// the key.
bool TWinControl::BroadcastDialogKey(const MSG& msg) {
  if (DialogKey(msg)) return true;
  for (TWinControl* child : std::vector<TWinControl*>(children_))
    if (child->visible_ && child->BroadcastDialogKey(msg)) return true;
  return false;
}

void TWinControl::Click() {
  if (OnClick) OnClick(this);
}

void TWinControl::DrawCaption(HDC dc, RECT rect, UINT format, TColor color) const {
  if (caption_.empty()) return;
  SelectScope font(dc, font_.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(color));
  // DT_NOPREFIX is always added, so an & in the caption is drawn as itself.
  DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &rect, format | DT_NOPREFIX);
}

LRESULT TWinControl::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!ownsClassProc_ && savedProc_) {
    // An adopted window of a platform class draws itself.
    return DefaultHandler(msg, wparam, lparam);
  }
  switch (msg) {
    // Erasing is skipped because WM_PAINT covers the whole client area from an off-screen picture,
    // which avoids flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintScope paint(handle_);
      RECT client;
      GetClientRect(handle_, &client);
      // A zero-size client area skips the off-screen picture and draws nothing.
      if (client.right > 0 && client.bottom > 0) {
        OffscreenDC off(paint.Get(), client.right, client.bottom);
        Paint(off.Get(), client.right, client.bottom);
        BitBlt(paint.Get(), 0, 0, client.right, client.bottom, off.Get(), 0, 0, SRCCOPY);
      }
      return 0;
    }
    case WM_SETCURSOR:
      // Only inside the client area and with a cursor set; if CursorHandle returns no cursor,
      // default handling runs.
      if (LOWORD(lparam) == HTCLIENT && Cursor != crDefault) {
        if (HCURSOR c = CursorHandle(Cursor)) {
          SetCursor(c);
          return TRUE;
        }
      }
      break;
    case WM_SIZE:
      Realign();
      break;
    // The press captures the mouse, so the release is seen even outside the window.
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(handle_);
      return 0;
    // A click needs a press here and a release inside the client area. Coordinates are cast to
    // short so points left of or above the window stay negative: a release at (-3,5) runs no
    // Click.
    case WM_LBUTTONUP: {
      bool wasPressed = pressed_;
      pressed_ = false;
      if (GetCapture() == handle_) ReleaseCapture();
      POINT pt{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      RECT client;
      GetClientRect(handle_, &client);
      if (wasPressed && PtInRect(&client, pt)) Click();
      return 0;
    }
    // Losing the capture to another window cancels a pending click.
    case WM_CAPTURECHANGED:
      pressed_ = false;
      break;
  }
  return DefaultHandler(msg, wparam, lparam);
}

}  // namespace tavlox::ui
