/*
 * Implements the ANSI/UTF-16 conversions, error texts, HRESULT check and executable directory with
 * direct platform calls.
 */
#include "ui/Win32Util.h"

#include <cstdio>

#include "base/FilePath.h"
#include "base/SystemMessage.h"
#include "ui/Exceptions.h"

namespace tavlox::ui {

std::wstring AnsiToWide(const std::string& s) {
  if (s.empty()) return {};
  // Two passes: the first call, with no buffer, returns the length needed in UTF-16 units, and the
  // second fills a string of exactly that size. Because the length is given explicitly, no
  // terminator is counted.
  int n = MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

std::string WideToAnsi(const wchar_t* s, int length) {
  if (!s) return {};
  // A negative length means the text ends at its null, so it is measured with wcslen.
  if (length < 0) length = static_cast<int>(wcslen(s));
  if (length == 0) return {};
  int n = WideCharToMultiByte(CP_ACP, 0, s, length, nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_ACP, 0, s, length, out.data(), n, nullptr, nullptr);
  return out;
}

std::string SysErrorMessage(long code) {
  std::string text = base::SystemMessage(static_cast<unsigned long>(code));
  if (text.empty()) {
    char hex[32];
    // A code with no platform text, such as 0x1234, becomes "OLE error 00001234".
    std::snprintf(hex, sizeof hex, "OLE error %08lX", static_cast<unsigned long>(code));
    text = hex;
  }
  return text;
}

HRESULT OleCheck(HRESULT hr) {
  if (FAILED(hr)) throw EOleSysError(SysErrorMessage(hr), hr);
  return hr;
}

bool IsAnsiLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

std::string ExecutableDirectory() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A result equal to the buffer size means the path was cut off, so the buffer doubles (260,
    // then 520) and the call repeats.
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::string(base::DirectoryOf(path, IsAnsiLeadByte));
}

}  // namespace tavlox::ui
