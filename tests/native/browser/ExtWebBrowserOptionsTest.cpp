// The main pane's flag words, key filter and user-agent text.
#include <gtest/gtest.h>

#include "browser/ExtWebBrowserOptions.h"

namespace tavlox::browser {
namespace {

// Each row pairs an option set with the flag word DownloadControlFlags must return. Most rows take
// four neighbouring options, so the expected words are runs of four bits, such as 0x780 and
// 0x7800. The last row names WorkOffline twice, yet its bit counts once, because the set holds
// each option only once.
TEST(DownloadControlFlags, SumOfTheOptionsInTheSet) {
  static const struct {
    TDownloadControlOptions options;
    std::uint32_t flags;
  } tests[] = {
      {{}, 0},
      {{DownloadImages, DownloadVideos, DownloadBGSounds}, 0x70},  // the main pane's
      {{DownloadImages}, 0x10},
      {{DontExecuteScripts, DontExecuteJava, DontExecuteActiveX, DontDownloadActiveX}, 0x780},
      {{DownloadButDontDisplay, DontDownloadFrame, CheckPageResynchronize, DownloadAndIgnoreCache}, 0x7800},
      {{DontDownloadBehaviors, SuppressedMetaCharset, DisableUrlIfEncodingUTF8, EnableUrlIfEncodingUTF8}, 0x78000},
      {{ForceOfflineMode, DontPerformClientPull, DonloadInSilentMode, WorkOffline}, 0xF0000000},
      {{WorkOffline, DownloadImages, WorkOffline}, 0x80000010},  // a set: once each
  };
  for (const auto& t : tests) EXPECT_EQ(DownloadControlFlags(t.options), t.flags) << std::hex << t.flags;
}

// Walks every option up to WorkOffline and checks that each has one bit no earlier option used.
// Their union, 0xF007FFF0, leaves the low four bits and 0x0FF80000 unused. The set of every option
// must produce exactly that union.
TEST(DownloadControlFlags, EveryOptionHasItsOwnBit) {
  std::uint32_t all = 0;
  TDownloadControlOptions every;
  for (int i = 0; i <= WorkOffline; ++i) {
    const auto option = static_cast<TDownloadControlOption>(i);
    const std::uint32_t v = DownloadControlValue(option);
    // v & (v - 1) clears the lowest set bit, so the result is zero only when v is a power of two
    // or zero.
    EXPECT_EQ(v & (v - 1), 0u) << i;  // one bit
    EXPECT_EQ(all & v, 0u) << i;
    all |= v;
    every.Include(option);
  }
  EXPECT_EQ(all, 0xF007FFF0u);
  EXPECT_EQ(DownloadControlFlags(every), all);
}

// The main pane's set is empty, so it sends 0. EnablesFormsAutoComplete and
// ForceSameWindowNavigation give 0x4000 and 0x10000, with the 0x8000 bit between them unused.
TEST(HostUIFlags, SumOfTheOptionsInTheSet) {
  static const struct {
    TUserInterfaceOptions options;
    std::uint32_t flags;
  } tests[] = {
      {{}, 0},  // the main pane's
      {{DisableTextSelect}, 0x1},
      {{DisableHelpMenu, DontUse3DBorders, DontUseScrollBars}, 0xE},
      {{EnablesFormsAutoComplete, ForceSameWindowNavigation}, 0x14000},  // 0x8000 is skipped
      {{ForceUserActivationOnActiveXJava}, 0x20000000},
      {{EmableImeLocalLanguages, EnableThemes, DisableThemes}, 0xE0000},
  };
  for (const auto& t : tests) EXPECT_EQ(HostUIFlags(t.options), t.flags) << std::hex << t.flags;
  TUserInterfaceOptions every;
  for (int i = 0; i <= ForceUserActivationOnActiveXJava; ++i) every.Include(static_cast<TUserInterfaceOption>(i));
  // All options up to ForceUserActivationOnActiveXJava set bits 0 through 29 except 0x8000, so
  // that last option holds bit 29, which is 0x20000000.
  EXPECT_EQ(HostUIFlags(every), 0x3FFFFFFFu & ~0x8000u);
}

// Excluding the only member leaves a set that is empty and equal to a default-constructed one, so
// equality compares contents.
TEST(OptionSet, IncludeExcludeAndCompare) {
  TDownloadControlOptions set{DownloadImages};
  EXPECT_TRUE(set.Contains(DownloadImages));
  EXPECT_FALSE(set.Contains(DownloadVideos));
  set.Exclude(DownloadImages);
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_EQ(set, TDownloadControlOptions{});
  EXPECT_NE(set, TDownloadControlOptions{WorkOffline});
}

// The defaults enable only Ctrl+N, and the second object also enables A, C, F and P. A key is
// consumed only when it is enabled, Control is held and both Shift and Alt are up. The key is
// compared with the uppercase letter, so 'n' does not match.
TEST(ShortCuts, OnlyControlWithoutShiftOrAltOnAnEnabledKey) {
  const TShortCuts main;  // the constructor's values: only Ctrl+N
  TShortCuts all;
  all.DisableCTRL_A = all.DisableCTRL_C = all.DisableCTRL_F = all.DisableCTRL_P = true;
  static const struct {
    bool allEnabled;
    std::uint32_t key;
    bool control, shift, alt;
    bool consumed;
  } tests[] = {
      {false, 'N', true, false, false, true},    // Ctrl+N
      {false, 'N', true, true, false, false},    // Ctrl+Shift+N
      {false, 'N', true, false, true, false},    // Ctrl+Alt+N
      {false, 'N', false, false, false, false},  // N
      {false, 'P', true, false, false, false},   // not enabled here
      {false, 'A', true, false, false, false},
      {false, 'n', true, false, false, false},  // a character code, not the key
      {true, 'P', true, false, false, true},
      {true, 'A', true, false, false, true},
      {true, 'C', true, false, false, true},
      {true, 'F', true, false, false, true},
      {true, 'B', true, false, false, false},
      {true, 'F', true, true, true, false},
  };
  // Each row picks the default or the fully enabled object, and prints the key and modifiers on
  // failure.
  for (const auto& t : tests)
    EXPECT_EQ(ConsumesShortCut(t.allEnabled ? all : main, t.key, t.control, t.shift, t.alt), t.consumed)
        << char(t.key) << " ctrl " << t.control << " shift " << t.shift << " alt " << t.alt;
}

// The exact default text is pinned here, because RebuildUserAgent below treats it as ordinary
// input. The about text must contain the site constant.
TEST(UserAgent, DefaultsNameTheWrapperAndItsSite) {
  EXPECT_EQ(DefaultUserAgent(), "Mozilla/4.0(Compatible-ExtWebBrowser 1.0 http://www.tavlox.example/extwebbrowser/ ");
  EXPECT_NE(DefaultAbout().find(kExtWebBrowserSite), std::string::npos);
}

// The prefix and suffix are added around any input except the exact text that wrapping the empty
// string produces. That text is recognised only by exact match, so one trailing space makes it
// wrap again, and the default text gets wrapped as well.
TEST(UserAgent, WrappedOnceUnlessAlreadyTheWrappedEmptyText) {
  const std::string suffix = "ExtWebBrowser- 1.0  from: http://www.tavlox.example/extwebbrowser/ ";
  const std::string fromEmpty = "Mozilla/4.0(Compatible " + suffix;
  static const struct {
    std::string in, out;
  } tests[] = {
      {"", fromEmpty},
      {fromEmpty, fromEmpty},  // never prefixed twice
      {"X", "Mozilla/4.0(Compatible X" + suffix},
      // The form's value, the default: the wrapper's name and version appear twice.
      {DefaultUserAgent(),
       "Mozilla/4.0(Compatible Mozilla/4.0(Compatible-ExtWebBrowser 1.0 http://www.tavlox.example/extwebbrowser/ " +
           suffix},
      {fromEmpty + " ", "Mozilla/4.0(Compatible " + fromEmpty + " " + suffix},  // almost is not enough
  };
  // Each row prints its input on failure, since the expected texts are long and differ only near
  // their ends.
  for (const auto& t : tests) EXPECT_EQ(RebuildUserAgent(t.in), t.out) << t.in;
  // Each load wraps any other text once more.
  EXPECT_EQ(RebuildUserAgent(RebuildUserAgent("X")),
            "Mozilla/4.0(Compatible Mozilla/4.0(Compatible X" + suffix + suffix);
}

// These are the constructors' defaults. Message boxes keep their caption and icon replacements on,
// have DisableAll off and have no new caption. The three error flags are true, and the text size
// is 2 with sounds on. The proxy has port 80, no server and no auto-load. Printing is off, in
// portrait, with a one-line HTML header.
TEST(OptionGroups, ConstructorValues) {
  const TMessagesBoxes boxes;
  EXPECT_FALSE(boxes.DisableAll);
  EXPECT_TRUE(boxes.ReplaceCaption);
  EXPECT_TRUE(boxes.ReplaceIcon);
  EXPECT_FALSE(boxes.InternalErrMsg);
  EXPECT_TRUE(boxes.NewCaption.empty());
  const TDisableErrors errors;
  EXPECT_TRUE(errors.EnableDDE && errors.ScriptError && errors.fpExceptions);
  const TVisualEffects effects;
  EXPECT_EQ(effects.TextSize, 2);
  EXPECT_FALSE(effects.DisableSounds);
  const TProxySettings proxy;
  EXPECT_FALSE(proxy.AutoLoadProxy);
  EXPECT_EQ(proxy.Port, 80);
  EXPECT_TRUE(proxy.Server.empty());
  const TPrintOptions print;
  EXPECT_FALSE(print.Enabled);
  EXPECT_EQ(print.HTMLHeader, std::vector<std::string>{"<HTML></HTML>"});
  EXPECT_EQ(print.Orientation, poPortrait);
}

}  // namespace
}  // namespace tavlox::browser
