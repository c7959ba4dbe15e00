// Forms, the data module, timers and the application object with its message loop and error boxes.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/Controls.h"
#include "ui/MessageHookChain.h"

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

 protected:
  void FillCreateParams(CreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  void Place();

 private:
  std::string windowClass_;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool shownOnce_ = false;
  TFormFrameHook* frameHook_ = nullptr;
};

class TDataModule : public TComponent {
 public:
  explicit TDataModule(TComponent* owner) : TComponent(owner) {}
};

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  void SetOnTimer(TNotifyEvent handler);
  // True while the platform timer is running (enabled, interval above 0, handler assigned).
  bool Running() const { return running_; }

 private:
  void Update();
  static LRESULT CALLBACK TimerWndProc(HWND, UINT, WPARAM, LPARAM);
  HWND window_ = nullptr;
  bool enabled_ = true;
  bool running_ = false;
  unsigned interval_ = 1000;
  TNotifyEvent onTimer_;
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  HWND Handle() const { return handle_; }
  TForm* MainForm() const { return mainForm_; }
  bool Terminated() const { return terminated_; }

  // Creates a window owned by the application; the first form becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);  // owned by the application from here on
    if constexpr (std::is_base_of_v<TForm, T>) {
      if (!mainForm_) mainForm_ = reference;
    }
  }
  // Shows the main form with the program's start-up show command.
  void ShowMainForm();
  // The application window carries the program's taskbar button: it is shown, with no size,
  // while any form is visible and hidden when none is (a minimised application stays as it is).
  void UpdateVisible();
  // Minimises the whole application: its window goes to the taskbar and the windows it owns
  // disappear with it. Restore brings them back, and shows the main form when a minimised start
  // kept it from being shown.
  void Minimize();
  void Restore();
  // The message loop, until the quit message is taken.
  void Run();
  // Processes the messages waiting in the queue, then returns.
  void ProcessMessages();
  // Asks the loop to end (posts the quit message).
  void Terminate();
  // Frees the windows in the reverse order of their creation.
  void DestroyForms();

  // The standard error box: application title as caption, stop icon, the message.
  void ShowException(const std::exception& e);
  void HandleException(const std::exception& e);
  void HandleUnknownException();

  // Sees every message the loop takes before it is dispatched; setting Handled skips it.
  std::function<void(MSG& msg, bool& handled)> OnMessage;
  // Handlers put in front of OnMessage for a while (the main pane's keyboard filter, an open
  // skinned menu): the most recently installed one sees the messages instead of OnMessage.
  MessageHookChain<MSG>& MessageHooks() { return messageHooks_; }

  // Show command taken from the process's start-up information (tests may override it).
  int StartupShowCommand = SW_SHOWDEFAULT;

 private:
  bool ProcessMessage(MSG& msg);
  void DispatchOne(MSG& msg);
  void ShowPendingMainForm();
  void FocusTopWindow();
  static LRESULT CALLBACK AppWndProc(HWND, UINT, WPARAM, LPARAM);

  MessageHookChain<MSG> messageHooks_;
  std::string title_;
  HWND handle_ = nullptr;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool showMainOnRestore_ = false;  // a minimised start has not shown the main form yet
};

// The one application object of the process (set by its constructor).
extern TApplication* Application;

// The start-up error box ("Application Error") for an error before the message loop runs.
void ShowStartupError(const std::exception& e, const void* address);

}  // namespace tavlox::ui
