// The errors raised by the shell and its framework, and the texts of the two boxes that show an
// error. Every error is one of the program's tree (base::Exception), so both boxes can name its
// kind. Portable: no platform header.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/Exception.h"

namespace tavlox::ui {

// The framework's own failures are the program's plain errors.
using Exception = base::Exception;
using base::ExceptionClassName;

// A failed COM call: carries the HRESULT; its text is the platform's message for it.
class EOleSysError : public Exception {
 public:
  EOleSysError(const std::string& message, long hr) : Exception(message), ErrorCode(hr) {}
  const char* ClassName() const noexcept override { return "EOleSysError"; }
  long ErrorCode;
};

// The standard error box's text: a "." is added when the message is not empty and its last
// character sorts after "." (so ".", "!" and a blank get none; GBK text does).
inline std::string StandardErrorText(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    message += '.';
  return message;
}

// The start-up error box's text, "Exception <kind> in module <module> at <address>.\r\n<message>"
// with a "." unless the message already ends in one, and a final line break. `module` is the
// program file's name without its directory.
inline std::string StartupErrorText(const std::exception& e, std::string_view module, const void* address) {
  const std::string message = e.what();
  const char* dot = (!message.empty() && message.back() == '.') ? "" : ".";
  std::string text(message.size() + module.size() + 128, '\0');
  const int n =
      std::snprintf(text.data(), text.size(), "Exception %s in module %.*s at %p.\r\n%s%s\r\n", ExceptionClassName(e),
                    static_cast<int>(module.size()), module.data(), address, message.c_str(), dot);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

}  // namespace tavlox::ui
