// The texts of the two error boxes: the standard box adds a full stop only when the last character
// sorts after "."; the start-up box names the kind of every error of the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>

#include "http/NetException.h"
#include "http/Stream.h"
#include "skin/SkinTypes.h"
#include "ui/Exceptions.h"

namespace tavlox::ui {
namespace {

TEST(StandardErrorText, FullStopRule) {
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"", ""},
      {"disk full", "disk full."},
      {"ends.", "ends."},
      {"really!", "really!"},       // "!" sorts before "."
      {"trailing ", "trailing "},   // so does a blank
      {"a-", "a-"},                 // and "-"
      {"a/", "a/."},                // "/" sorts after "."
      {"99", "99."},
      {"\xb4\xed\xce\xf3", "\xb4\xed\xce\xf3."},  // GBK text: bytes above 0x7F
  };
  for (const Case& c : cases) EXPECT_EQ(StandardErrorText(c.message), c.shown) << c.message;
}

TEST(ExceptionClassName, OwnKindsAndOthers) {
  EXPECT_STREQ(ExceptionClassName(Exception("x")), "Exception");
  EXPECT_STREQ(ExceptionClassName(EOleSysError("x", 5)), "EOleSysError");
  EXPECT_STREQ(ExceptionClassName(std::runtime_error("x")), "Exception");
}

// Every kind the portable parts raise, as the start-up box names it (the Win32 kinds are checked
// under Wine with the real box).
TEST(StartupErrorText, NamesTheKindOfEveryError) {
  static const struct {
    std::function<void()> raise;
    const char* kind;
    const char* message;
  } tests[] = {
      {[] { throw Exception("plain"); }, "Exception", "plain"},
      {[] { throw EOleSysError("ole", 5); }, "EOleSysError", "ole"},
      {[] { throw base::EConvertError::NotAnInteger("x1"); }, "EConvertError", "'x1' is not a valid integer value"},
      {[] { throw skin::EDecompressionError(); }, "EDecompressionError", "compression error"},
      {[] { throw skin::ECompressionError(); }, "ECompressionError", "error"},
      {[] { throw skin::EReadError(); }, "EReadError", "Stream read error"},
      {[] { throw skin::EInvalidGraphic(); }, "EInvalidGraphic", "Bitmap image is not valid"},
      {[] { throw skin::ESkinFileError("no file"); }, "ESkinFileError", "no file"},
      {[] { throw skin::SkinError("skin"); }, "SkinError", "skin"},
      {[] { throw ENetException("net"); }, "ENetException", "net"},
      {[] { throw ENetReadTimeout("Read timed out."); }, "ENetReadTimeout", "Read timed out."},
      {[] { throw ENetSocketError(10061, "Socket Error # 10061"); }, "ENetSocketError", "Socket Error # 10061"},
      {[] { throw ENetHTTPProtocolException(404, "HTTP/1.1 404 Not Found", ""); }, "ENetHTTPProtocolException",
       "HTTP/1.1 404 Not Found"},
      {[] { throw EStreamError("stream"); }, "EStreamError", "stream"},
      {[] { throw std::bad_alloc(); }, "EOutOfMemory", nullptr},
      {[] { throw std::runtime_error("other"); }, "Exception", "other"},
  };
  const void* const address = &tests;
  char at[64];
  std::snprintf(at, sizeof at, "%p", address);
  for (const auto& t : tests) {
    try {
      t.raise();
      ADD_FAILURE() << t.kind << " not raised";
    } catch (const std::exception& e) {
      const std::string message = t.message ? t.message : e.what();
      const std::string dot = message.back() == '.' ? "" : ".";
      EXPECT_EQ(
          StartupErrorText(e, "tavlox.exe", address),
          std::string("Exception ") + t.kind + " in module tavlox.exe at " + at + ".\r\n" + message + dot + "\r\n")
          << t.kind;
    }
  }
}

}  // namespace
}  // namespace tavlox::ui
