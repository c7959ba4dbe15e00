// Forms: the top-level windows of the program, with their frame hook. The application object,
// timers and data modules have headers of their own (ui/Application.h, ui/Timer.h,
// ui/DataModule.h).
#pragma once

#include <windows.h>

#include <string>

#include "ui/Controls.h"
#include "ui/HandlerChain.h"

namespace tavlox::ui {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TPosition { poDesigned, poScreenCenter, poDesktopCenter, poOwnerFormCenter };
enum class TFormBorderStyle { bsSizeable, bsDialog, bsSingle };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

// Takes over part of a form's message handling ahead of the form itself (the skinned window
// frame): it sees every message of the form's window first, also those of a window created later.
class TFormFrameHook {
 public:
  virtual ~TFormFrameHook() = default;
  // True when the message was handled; `result` is then its answer.
  virtual bool FrameMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result) = 0;
};

class TForm : public TWinControl {
 public:
  // `window_class` names the form's window class (the form's class name, e.g. "TF_Main").
  TForm(TComponent* owner, std::string windowClass);
  ~TForm() override;

  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientSize(int width, int height);
  TPosition Position = TPosition::poDesigned;
  TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  // Set by a button that closes a dialog with a result (0: none).
  int ModalResult = 0;

  TNotifyEvent OnShow;
  TCloseEvent OnClose;

  // Shows the form with the given show command (SW_...), running OnShow once the window exists.
  void Show(int showCommand = SW_SHOWNORMAL);
  void Hide();
  void BringToFront();
  // Runs OnClose; unless the action is caNone, hides the form, or ends the application when
  // this is the main form.
  void Close();

  LayoutRect ClientRectForChildren() const override;

  // The frame hook (null: none); the hook removes itself before it goes away.
  void SetFrameHook(TFormFrameHook* hook) { frameHook_ = hook; }
  TFormFrameHook* FrameHook() const { return frameHook_; }
  // Handles a message as the form would without its frame hook.
  LRESULT FormMessage(UINT msg, WPARAM wparam, LPARAM lparam);

  // The control of this form that has (or last had) the focus. Making a control the active one
  // tells it so (`TWinControl::ActiveControlEntered`).
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // The embedded OLE control of this form whose user interface is active (at most one).
  TWinControl* ActiveOleControl() const { return activeOleControl_; }
  void SetActiveOleControl(TWinControl* control) { activeOleControl_ = control; }
  // Handlers put in front of the form's message handling for a while (the main pane's dialog
  // watch), ahead of the frame hook; each hands a message on through `next` when it wants the
  // form (and the handlers installed before it) to see it.
  using MessageChain = HandlerChain<LRESULT(UINT msg, WPARAM wparam, LPARAM lparam)>;
  MessageChain& MessageHooks() { return messageHooks_; }

 protected:
  void FillCreateParams(CreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  void Place();
  void RemovingControl(TWinControl* control) override;

 private:
  // The frame hook, then the form itself.
  LRESULT FramedMessage(UINT msg, WPARAM wparam, LPARAM lparam);
  std::string windowClass_;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool shownOnce_ = false;
  TFormFrameHook* frameHook_ = nullptr;
  TWinControl* activeControl_ = nullptr;
  TWinControl* activeOleControl_ = nullptr;
  MessageChain messageHooks_;
};

// The form that contains `control` (the control itself when it is a form), or null.
TForm* GetParentForm(TWinControl* control);

}  // namespace tavlox::ui
