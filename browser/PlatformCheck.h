// Whether the system is Windows XP with Service Pack 2 or later: from there on the HTML engine
// asks its host before page script moves or resizes the window, so the main pane need not cancel
// such moves itself.
#pragma once

namespace tavlox::browser {

// Version 5.1 or later with Service Pack 2.0 or later, by VerifyVersionInfo; false when the
// system lacks the functions to tell.
bool IsXpSp2OrLater();

}  // namespace tavlox::browser
