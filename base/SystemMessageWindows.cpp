/*
 * Wraps FormatMessageA with a system-allocated buffer, which is why the buffer pointer's address
 * is passed as the text pointer and why LocalFree must release it.
 */
#include <windows.h>

#include "base/SystemMessage.h"

namespace tavlox::base {

std::string SystemMessage(unsigned long code) {
  char* buffer = nullptr;
  DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  // The text is copied before LocalFree releases the buffer; afterwards the line break the system
  // appends is stripped, so messages fit on one line.
  std::string text = n && buffer ? std::string(buffer, n) : std::string();
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace tavlox::base
