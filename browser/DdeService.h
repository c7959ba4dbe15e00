// The main pane's in-process DDE server: the shell's "open" requests for web pages (the
// "htmlfile" application and topic) and for folders that the program itself makes reach the main
// pane. A hidden window of the pane answers WM_DDE_INITIATE from windows of the same thread; the
// pane's own window then is the server of the conversation and gets WM_DDE_EXECUTE, which it
// hands to Execute.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string>

namespace tavlox::browser {

// The names the shell uses for DDE, read from HKEY_CLASSES_ROOT; empty when not read.
struct DdeNames {
  std::string htmlApplication, htmlTopic;
  std::string folderApplication, folderTopic;
  std::string viewCommand, exploreCommand, findCommand;
};

// The names of the process (read by every main pane at construction, cleared at the end).
DdeNames& ProcessDdeNames();
// Reads them; a failure ends the reading silently and leaves the rest empty.
void ReadDdeNames();

class TDdeService {
 public:
  // `paneWindow` names the window that serves the conversations; `navigate` opens an address
  // (a text or an item id list) in the pane and may raise.
  TDdeService(std::function<HWND()> paneWindow, std::function<void(const VARIANT& address)> navigate);
  ~TDdeService();
  TDdeService(const TDdeService&) = delete;
  TDdeService& operator=(const TDdeService&) = delete;

  HWND UtilityWindow() const { return window_; }

  // False switches the service off: initiates are ignored, executes refused.
  std::function<bool()> Enabled;
  // The shell's ShellExecuteEx, replaceable so that its use can be observed.
  std::function<BOOL(SHELLEXECUTEINFOA*)> ShellExecuteEx = ::ShellExecuteExA;

  // WM_DDE_EXECUTE at the pane's window.
  void Execute(WPARAM client, LPARAM lparam);
  // WM_DDE_TERMINATE at the pane's window.
  void Terminate(WPARAM client);

  // Process-wide: set while ShellExecuteEx runs (a nested initiate from the shell is ignored).
  static bool Busy() { return busy_; }
  // Process-wide: the kind of the last conversation accepted past the thread check.
  static bool HtmlMode() { return htmlMode_; }

 private:
  static LRESULT CALLBACK UtilityProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
  void Initiate(HWND client, ATOM application, ATOM topic);
  bool ExecuteFolder(const std::string& command);

  std::function<HWND()> paneWindow_;
  std::function<void(const VARIANT&)> navigate_;
  HWND window_ = nullptr;
  static inline bool busy_ = false;
  static inline bool htmlMode_ = true;
};

}  // namespace tavlox::browser
