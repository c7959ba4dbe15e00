// The program's own message boxes. The main pane closes every standard dialog box that takes
// activation from the main window (page alerts and the engine's other dialogs), and those dialogs
// share their window class with the platform's message boxes. The boxes the program opens itself
// (the standard error box, the shell's prompts and messages) must wait for the user, so the
// program opens them through here, and the pane leaves alone every window IsProgramMessageBox
// names.
#pragma once

#include <windows.h>

namespace tavlox::ui {

// MessageBoxA, with the dialog window it creates marked as the program's own while it is open.
int ProgramMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// True for a window of the platform's standard dialog class "#32770" (message boxes, the
// engine's dialogs and the pages' script boxes share it).
bool IsStandardDialog(HWND window);

// True for the dialog window of a ProgramMessageBox call that has not returned yet.
bool IsProgramMessageBox(HWND window);

}  // namespace tavlox::ui
