// Small Win32 helpers every Win32 part shares: the conversions between the shell's ANSI strings
// and the wide strings of COM, the platform's error texts, the check of an HRESULT and the
// program's own directory. The owners of handles and COM pointers have headers of their own
// (ComPtr.h, UniqueHandle.h, GdiOwners.h, Bstr.h, Variant.h).
#pragma once

#include <windows.h>

#include <string>

namespace tavlox::ui {

// ANSI code page <-> UTF-16.
std::wstring AnsiToWide(const std::string& s);
std::string WideToAnsi(const wchar_t* s, int length = -1);
inline std::string WideToAnsi(const std::wstring& s) { return WideToAnsi(s.c_str(), static_cast<int>(s.size())); }

// The platform's message text for an HRESULT or Win32 error, in the ANSI code page, without the
// trailing line break; "OLE error XXXXXXXX" when the platform has none.
std::string SysErrorMessage(long code);

// Raises EOleSysError, carrying the platform's text, for a failed HRESULT; returns it otherwise.
HRESULT OleCheck(HRESULT hr);

// The lead-byte test of the ANSI code page in use, for the portable text functions.
bool IsAnsiLeadByte(unsigned char byte);

// The running program's full path less its file name, with the trailing backslash, in the ANSI
// code page. Empty when the platform cannot say.
std::string ExecutableDirectory();

}  // namespace tavlox::ui
