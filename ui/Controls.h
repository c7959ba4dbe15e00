// The windowed control of the least form framework the shell's windows need: controls laid out
// by alignment, drawn with their fonts and colours (components: ui/Component.h; fonts, colours,
// cursors: ui/Graphics.h).
//
// Every control is a window. Windows are created lazily (`HandleNeeded`), children after their
// parent and in creation order, so a control created later lies on top of its earlier siblings.
// Messages reach `WndProc`; an exception escaping it is shown with the application's standard
// error box and the message loop goes on.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/AlignLayout.h"
#include "ui/Component.h"
#include "ui/Graphics.h"
#include "ui/GdiOwners.h"
#include "ui/Win32Util.h"

namespace tavlox::ui {

class TWinControl : public TComponent {
 public:
  TWinControl(TComponent* owner, TWinControl* parent);
  ~TWinControl() override;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  const std::vector<TWinControl*>& Controls() const { return children_; }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  LayoutRect BoundsRect() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  void SetWidth(int w) { SetBounds(bounds_.left, bounds_.top, w, bounds_.height); }
  void SetHeight(int h) { SetBounds(bounds_.left, bounds_.top, bounds_.width, h); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  TColor Color() const { return color_; }
  // Takes the colour; the controls inside that follow this one's colour take it too.
  void SetColor(TColor c);
  TFont& Font() { return font_; }
  // Takes the font; the controls inside that follow this one's font take it too.
  void SetFont(const TFont& font);
  bool ParentFont = false;
  bool ParentColor = false;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TCursor Cursor = crDefault;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  std::string Hint;
  bool ShowHint = false;
  TNotifyEvent OnClick;

  HWND Handle();  // creates the window when needed
  HWND WindowHandle() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  // Destroys the windows of this control and of the controls inside it (inner ones first), and
  // creates them again when this control had one.
  void RecreateWnd();
  // Destroys the windows of this control and of the controls inside it, inner ones first.
  void DestroyHandle();
  // True when the control is shown and enabled, and so are the controls around it.
  bool CanFocus() const;
  void Invalidate();

  // The rectangle inside which aligned children are laid out, in this control's coordinates.
  virtual LayoutRect ClientRectForChildren() const;
  void Realign();

  static TWinControl* FromHandle(HWND hwnd);

  // Offered every keyboard message for this control's window or a window inside it before the
  // message is translated and dispatched; true when the control consumed it.
  virtual bool PreTranslateMessage(const MSG& msg) { return false; }
  // Offered a key that no control took, with every control of the form that has the focus in
  // turn (Enter for the default button, Escape for a cancel button, Alt and a caption's
  // accelerator); true when the control used it.
  virtual bool DialogKey(const MSG& msg) { return false; }
  // Offers `msg` to this control and the controls inside it, until one uses it.
  bool BroadcastDialogKey(const MSG& msg);
  // Called when the form makes this control its active control.
  virtual void ActiveControlEntered() {}

 protected:
  struct CreateParams {
    std::string className;  // empty: the framework's own class
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
  };
  virtual void FillCreateParams(CreateParams& params);
  // Creates the window (default: from FillCreateParams); children are created afterwards.
  virtual void CreateWnd();
  virtual void DestroyWnd();
  virtual LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam);
  // Passes a message on to the window's own procedure (DefWindowProc or the adopted one).
  LRESULT DefaultHandler(UINT msg, WPARAM wparam, LPARAM lparam);
  // Draws the control into an off-screen picture of its size; the default fills `Color`.
  virtual void Paint(HDC dc, int width, int height);
  virtual void Click();
  // Called before new bounds are taken; may change them (e.g. a control that refuses a size).
  virtual void ConstrainBounds(int& left, int& top, int& width, int& height) {}
  virtual void BoundsChanged() {}
  // Notifications after a change of the control's own font, colour or enabled state, and after
  // the control was given a parent.
  virtual void FontChanged() {}
  virtual void ColorChanged() {}
  virtual void EnabledChanged() {}
  virtual void ParentChanged() {}
  // The parent's font or colour changed and this control follows it: it takes the new one.
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  // Called on the parent chain before `control`, a control somewhere inside, goes away.
  virtual void RemovingControl(TWinControl* control);
  // Takes a window created elsewhere as this control's window; its own procedure is kept for
  // `DefaultHandler`.
  void AdoptWindow(HWND hwnd);
  // Puts the adopted window's own procedure back and forgets the window.
  void ReleaseWindow();
  // Draws `Caption` with `Font` in `rect`.
  void DrawCaption(HDC dc, RECT rect, UINT format, TColor color) const;

  // Takes the window's current position and size as the control's bounds (after the user or
  // the platform moved it) without moving it again.
  void UpdateBoundsFromWindow();
  void SetVisibleFlag(bool visible) { visible_ = visible; }

  friend LRESULT CALLBACK StdWndProc(HWND, UINT, WPARAM, LPARAM);
  HWND handle_ = nullptr;
  WNDPROC savedProc_ = nullptr;
  bool ownsClassProc_ = true;

 private:
  void ApplyBoundsToWindow();
  TWinControl* parent_ = nullptr;
  std::vector<TWinControl*> children_;
  TAlign align_ = TAlign::alNone;
  LayoutRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  std::string caption_;
  bool aligning_ = false;
  bool pressed_ = false;
};

// The one window procedure of the framework's windows.
LRESULT CALLBACK StdWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Registers (once) a window class with the framework's procedure and returns its name.
const char* RegisterFrameworkClass(const char* name, UINT style = CS_DBLCLKS);

// Draws a 1-pixel 3-D frame just inside `rect`.
void Frame3D(HDC dc, const RECT& rect, TColor topLeft, TColor bottomRight);
void FillColor(HDC dc, const RECT& rect, TColor color);

}  // namespace tavlox::ui
