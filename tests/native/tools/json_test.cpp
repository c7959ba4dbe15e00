// The JSON writer of tavlox-skin: texts in well-formed UTF-8 are copied, every other byte (an ANSI
// code page text, broken or forbidden UTF-8) is written by value as \u0080..\u00ff, so that the
// output is always valid UTF-8 and loses nothing.
#include <gtest/gtest.h>

#include "Json.h"

using tavlox::tools::Json;

namespace {

TEST(ToolJson, StringsAreValidUtf8AndLoseNothing) {
  static const struct {
    const char* text;
    const char* expected;
  } tests[] = {
      {"plain", "\"plain\""},
      {"\"\\", "\"\\\"\\\\\""},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      {"\xc2\x80", "\"\xc2\x80\""},                      // U+0080
      {"\xe4\xb8\xad", "\"\xe4\xb8\xad\""},              // U+4E2D
      {"\xef\xbf\xbf", "\"\xef\xbf\xbf\""},              // U+FFFF
      {"\xf0\x90\x80\x80", "\"\xf0\x90\x80\x80\""},      // U+10000
      {"\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},      // U+10FFFF
      {"\xc3", "\"\\u00c3\""},                           // cut short
      {"\xb9\xd8\xb1\xd5", "\"\\u00b9\xd8\xb1\\u00d5\""},  // GBK: D8 B1 reads as UTF-8
      {"\xc0\x80", "\"\\u00c0\\u0080\""},                // overlong two-byte form
      {"\xe0\x80\x80", "\"\\u00e0\\u0080\\u0080\""},     // overlong three-byte form
      {"\xe0\x9f\xbf", "\"\\u00e0\\u009f\\u00bf\""},
      {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},     // a surrogate
      {"\xed\xbf\xbf", "\"\\u00ed\\u00bf\\u00bf\""},
      {"\xed\x9f\xbf", "\"\xed\x9f\xbf\""},              // U+D7FF, just below them
      {"\xf0\x8f\xbf\xbf", "\"\\u00f0\\u008f\\u00bf\\u00bf\""},  // overlong four-byte form
      {"\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},  // above U+10FFFF
      {"\xf5\x80\x80\x80", "\"\\u00f5\\u0080\\u0080\\u0080\""},
  };
  for (const auto& t : tests) {
    Json j;
    j.Str(t.text);
    EXPECT_EQ(j.out, t.expected) << t.expected;
  }
}

}  // namespace
