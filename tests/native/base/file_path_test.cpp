// The directory of a path in the program's 8-bit texts: a GBK character whose second byte is
// 0x5C ("\") must not cut the path.
#include <gtest/gtest.h>

#include <string_view>

#include "base/FilePath.h"

namespace tavlox::base {
namespace {

// 0xB5 0x5C is a GBK character ("礬") whose second byte reads as a backslash on its own.
#define GBK_5C "\xB5\x5C"

TEST(FilePath, DirectoryOfKeepsTheTrailingSeparator) {
  static const struct {
    std::string_view path;
    std::string_view directory;
  } tests[] = {
      {"C:\\Tavlox\\tavlox.exe", "C:\\Tavlox\\"},
      {"C:\\\xD3\xB0\xD4\xBA\\tavlox.exe", "C:\\\xD3\xB0\xD4\xBA\\"},  // 影院, no 0x5C byte
      {"C:\\" GBK_5C "\\tavlox.exe", "C:\\" GBK_5C "\\"},              // the character inside a folder name
      {"C:\\Tavlox\\" GBK_5C, "C:\\Tavlox\\"},                         // ... and as the file's name
      {"C:\\Tavlox\\" GBK_5C GBK_5C "x.exe", "C:\\Tavlox\\"},
      {"\\\\server\\share\\tavlox.exe", "\\\\server\\share\\"},
      {"C:tavlox.exe", "C:"},
      {"C:\\", "C:\\"},
      {"tavlox.exe", ""},
      {"", ""},
      {"C:\\Tavlox\\\xB5", "C:\\Tavlox\\"},  // a lead byte with nothing after it is a byte of its own
  };
  for (const auto& t : tests) EXPECT_EQ(DirectoryOf(t.path), t.directory) << "\"" << t.path << "\"";
}

TEST(FilePath, WithoutDoubleByteCharactersEveryBackslashSeparates) {
  EXPECT_EQ(DirectoryOf("C:\\" GBK_5C "x", [](unsigned char) { return false; }), "C:\\\xB5\\");
}

}  // namespace
}  // namespace tavlox::base
