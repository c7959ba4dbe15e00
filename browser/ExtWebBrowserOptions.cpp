/*
 * Turns the option sets into the flag words the HTML engine reads and builds the user-agent and
 * about texts. Each option's ordinal indexes a table of the engine's values, and a set's flag word
 * is the sum of the values of its members. The registered token and the check against it are both
 * built by the one Wrap function.
 */
#include "browser/ExtWebBrowserOptions.h"

#include <array>

namespace tavlox::browser {
namespace {

// The published values, in option order.
constexpr std::array<std::uint32_t, 19> kDownloadControlValues = {
    0x10,        // DLCTL_DLIMAGES
    0x20,        // DLCTL_VIDEOS
    0x40,        // DLCTL_BGSOUNDS
    0x80,        // DLCTL_NO_SCRIPTS
    0x100,       // DLCTL_NO_JAVA
    0x200,       // DLCTL_NO_RUNACTIVEXCTLS
    0x400,       // DLCTL_NO_DLACTIVEXCTLS
    0x800,       // DLCTL_DOWNLOADONLY
    0x1000,      // DLCTL_NO_FRAMEDOWNLOAD
    0x2000,      // DLCTL_RESYNCHRONIZE
    0x4000,      // DLCTL_PRAGMA_NO_CACHE
    0x8000,      // DLCTL_NO_BEHAVIORS
    0x10000,     // DLCTL_NO_METACHARSET
    0x20000,     // DLCTL_URL_ENCODING_DISABLE_UTF8
    0x40000,     // DLCTL_URL_ENCODING_ENABLE_UTF8
    0x10000000,  // DLCTL_FORCEOFFLINE
    0x20000000,  // DLCTL_NO_CLIENTPULL
    0x40000000,  // DLCTL_SILENT
    0x80000000,  // DLCTL_OFFLINE
};

// DOCHOSTUIFLAG_* in option order; 0x8000 has no option.
constexpr std::array<std::uint32_t, 29> kUserInterfaceValues = {
    0x1,      0x2,      0x4,      0x8,       0x10,      0x20,      0x40,      0x80,       0x100,      0x200,
    0x400,    0x800,    0x1000,   0x2000,    0x4000,    0x10000,   0x20000,   0x40000,    0x80000,    0x100000,
    0x200000, 0x400000, 0x800000, 0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000, 0x20000000,
};

// Ordinals at or past N are never looked at. The table values are distinct powers of two, so the
// sum equals their bitwise OR and cannot overflow: {DownloadImages, DontExecuteScripts} gives 0x10
// + 0x80 = 0x90.
template <class E, size_t N>
std::uint32_t SumOf(const TOptionSet<E>& options, const std::array<std::uint32_t, N>& values) {
  std::uint32_t sum = 0;
  for (size_t i = 0; i < N; ++i)
    if (options.Contains(static_cast<E>(i))) sum += values[i];
  return sum;
}

constexpr char kUserAgentPrefix[] = "Mozilla/4.0(Compatible ";

std::string Wrap(const std::string& userAgent) {
  return kUserAgentPrefix + userAgent + "ExtWebBrowser-" + " 1.0 " + " from: " + kExtWebBrowserSite + " ";
}

}  // namespace

std::uint32_t DownloadControlValue(TDownloadControlOption option) {
  // Ordinals past the table's 19 entries give 0 rather than reading out of range.
  return option < kDownloadControlValues.size() ? kDownloadControlValues[option] : 0;
}

std::uint32_t DownloadControlFlags(const TDownloadControlOptions& options) {
  return SumOf(options, kDownloadControlValues);
}

std::uint32_t UserInterfaceValue(TUserInterfaceOption option) {
  // The table skips 0x8000, so from ForceSameWindowNavigation (ordinal 15) on, an option's value
  // is 1 shifted by its ordinal plus one: ordinal 15 gives 0x10000.
  return option < kUserInterfaceValues.size() ? kUserInterfaceValues[option] : 0;
}

std::uint32_t HostUIFlags(const TUserInterfaceOptions& options) { return SumOf(options, kUserInterfaceValues); }

bool ConsumesShortCut(const TShortCuts& shortCuts, std::uint32_t key, bool control, bool shift, bool alt) {
  // Virtual-key codes of letters are their upper-case ASCII codes, hence the character cases
  // below.
  if (!control || shift || alt) return false;
  switch (key) {
    case 'N': return shortCuts.DisableCTRL_N;
    case 'P': return shortCuts.DisableCTRL_P;
    case 'A': return shortCuts.DisableCTRL_A;
    case 'C': return shortCuts.DisableCTRL_C;
    case 'F': return shortCuts.DisableCTRL_F;
    default: return false;
  }
}

std::string DefaultUserAgent() {
  return std::string("Mozilla/4.0(Compatible-ExtWebBrowser 1.0 ") + kExtWebBrowserSite + " ";
}

std::string DefaultAbout() { return std::string("ExtWebBrowser 1.0 - ") + kExtWebBrowserSite; }

std::string RebuildUserAgent(const std::string& userAgent) {
  // An input equal to the wrapped empty text is returned as it is; any other text, the empty one
  // included, is wrapped once.
  const std::string fromEmpty = Wrap("");
  return userAgent == fromEmpty ? userAgent : Wrap(userAgent);
}

}  // namespace tavlox::browser
