// The application object: the main form, the message loop and its hooks, the taskbar window, and
// the two error boxes.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "ui/Forms.h"
#include "ui/MessageHookChain.h"

namespace tavlox::ui {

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
