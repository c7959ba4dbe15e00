// The shared helpers where their rules are their own: dotted addresses, the ends of a text,
// the scope guard. The integer syntaxes are tested where they are used (the version check, the
// skin's value readers, the HTTP client).
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/AnsiText.h"
#include "base/Exception.h"
#include "base/Numbers.h"
#include "base/ScopeGuard.h"

namespace tavlox::base {
namespace {

TEST(DottedQuad, OneRuleForConnectingAndForCookies) {
  static const struct {
    const char* text;
    bool quad;
  } tests[] = {
      {"0.0.0.0", true},    {"127.0.0.1", true}, {"255.255.255.255", true}, {"001.02.3.004", true},
      {"256.1.1.1", false}, {"1.2.3", false},    {"1.2.3.4.5", false},      {"1..2.3", false},
      {"", false},          {"+1.2.3.4", false}, {"1.2.3.-4", false},       {"0001.2.3.4", false},
      {" 1.2.3.4", false},  {"1.2.3.4 ", false}, {"a.b.c.d", false},        {"localhost", false},
  };
  for (const auto& t : tests) EXPECT_EQ(IsDottedQuad(t.text), t.quad) << "\"" << t.text << "\"";
}

TEST(DottedQuad, BytesAndText) {
  EXPECT_EQ(DottedQuadBytes("192.168.0.7"), (std::array<uint8_t, 4>{192, 168, 0, 7}));
  EXPECT_EQ(DottedQuadBytes("1.2"), (std::array<uint8_t, 4>{1, 2, 0, 0}));
  EXPECT_EQ(DottedQuadBytes("256.+1.x.9"), (std::array<uint8_t, 4>{0, 1, 0, 9}));
  EXPECT_EQ(DottedQuadText({10, 0, 255, 1}), "10.0.255.1");
}

TEST(AnsiText, CaseAndBlanksTouchOnlyAscii) {
  EXPECT_EQ(Trim(" \t\r\nab c\x01 "), "ab c");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_TRUE(SameText("Keep-Alive", "KEEP-ALIVE"));
  EXPECT_FALSE(SameText("\xC4\xE3", "\xE4\xE3"));  // bytes above 0x7F compare exactly
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_LT(CompareText("ab", "AB0"), 0);
  EXPECT_EQ(CompareText("aBc", "AbC"), 0);
  EXPECT_GT(CompareText("\xB0", "a"), 0);  // unsigned bytes
}

TEST(ScopeGuard, RunsOnEveryWayOutUnlessDismissed) {
  int runs = 0;
  {
    auto g = ScopeExit([&] { ++runs; });
  }
  EXPECT_EQ(runs, 1);
  try {
    auto g = ScopeExit([&] { ++runs; });
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(runs, 2);
  {
    auto g = ScopeExit([&] { ++runs; });
    g.Dismiss();
  }
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace tavlox::base
