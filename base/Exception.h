// The root of every error the program raises. Each class names itself, so that the start-up error
// box can say which kind of error ended the start ("Exception %s in module %s at %p.").
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tavlox::base {

// A failure with a message in the ANSI code page.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  // The class name as a text; every class of the tree that is raised gives its own.
  virtual const char* ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
};

// A text that had to be an integer is not one: "'<text>' is not a valid integer value".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EConvertError"; }
  // The error for `text`, with the message above.
  static EConvertError NotAnInteger(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
};

// The class name of any error: its own for the program's errors, "EOutOfMemory" when memory ran
// out, "Exception" for anything else.
const char* ExceptionClassName(const std::exception& e) noexcept;

}  // namespace tavlox::base
