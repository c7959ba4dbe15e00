// The operating system's own text for an error code. Windows only (FormatMessage); the header
// stays free of platform headers so that portable callers may name it.
#pragma once

#include <string>

namespace tavlox::base {

// The system's message for `code` (a Win32 error or an HRESULT) in the ANSI code page, without
// the line break and blanks that end it; empty when the system has no text for the code.
std::string SystemMessage(unsigned long code);

}  // namespace tavlox::base
