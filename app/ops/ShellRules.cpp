/*
 * Holds pure rules with no platform calls: string tests for links, process names and command-line
 * switches; builders for the cache directory and the connection string; and the grid of tray sweep
 * positions. Each function depends only on its arguments, so any result can be traced by hand.
 */
#include "app/ops/ShellRules.h"

#include <algorithm>

namespace tavlox::ops {

bool OpensInMainPane(std::string_view url) { return url.find("mini.php") != std::string_view::npos; }

bool ExeNameMatches(std::string_view exeFile, std::string_view target) {
  // e.g. "C:\x\a.exe" cuts after the last backslash and gives "a.exe"; a name with neither
  // separator is used whole.
  size_t cut = exeFile.find_last_of("\\:");
  std::string_view shortName = cut == std::string_view::npos ? exeFile : exeFile.substr(cut + 1);
  return base::SameText(shortName, target) || base::SameText(exeFile, target);
}

bool ShouldDeleteCacheEntry(uint32_t attributes, std::string_view name) {
  // Only the exact word 16 is kept, so a hidden directory (16 plus 2, giving 18) is handed to the
  // delete. Any name that contains the marker is kept.
  return attributes != kDirectoryOnlyAttributes && name.find(kPartialDownloadMarker) == std::string_view::npos;
}

std::string CacheDirectoryOf(std::string_view value, LeadBytePredicate isLeadByte) {
  std::string dir(value);
  if (dir.empty()) return dir;
  // Walk the characters so that the last one is known, not just the last byte.
  size_t lastStart = 0;
  for (size_t i = 0; i < dir.size();) {
    lastStart = i;
    // A lead byte in the last position has no second half, so it is counted as a single character.
    bool doubleByte = isLeadByte && isLeadByte(static_cast<unsigned char>(dir[i])) && i + 1 < dir.size();
    i += doubleByte ? 2 : 1;
  }
  // With the GBK predicate, a two-byte character ending in 0x5C starts at size minus 2, so the
  // directory still gets a backslash appended.
  bool endsInSeparator = lastStart == dir.size() - 1 && (dir.back() == '\\' || dir.back() == '/');
  if (!endsInSeparator) dir += '\\';
  return dir;
}

std::vector<CursorPoint> TraySweepPositions(const ScreenRect& area, int32_t cx, int32_t cy) {
  std::vector<CursorPoint> points;
  if (cx <= 0 || cy <= 0) return points;
  // Computed in 64 bits so that extreme coordinates cannot overflow; e.g. a 100 by 30 area with
  // 16-pixel icons gives rows 0 to 1 and columns 0 to 6, which is 14 points.
  const int64_t rows = (int64_t{area.bottom} - area.top) / cy;
  const int64_t cols = (int64_t{area.right} - area.left) / cx;
  if (rows < 0 || cols < 0) return points;
  points.reserve(static_cast<size_t>((rows + 1) * (cols + 1)));
  for (int64_t row = 0; row <= rows; ++row)
    for (int64_t col = 0; col <= cols; ++col)
      points.push_back({static_cast<int32_t>(area.left + col * cx), static_cast<int32_t>(area.top + row * cy)});
  return points;
}

std::string JetConnectionString(std::string_view exeDir) {
  // Empty properties are written as two double quotes rather than left blank.
  static const char* const kEmpty = "\"\"";
  const std::pair<const char*, std::string> pairs[] = {
      {"Provider", "Microsoft.Jet.OLEDB.4.0"},
      {"User ID", "Admin"},
      {"Data Source", std::string(exeDir) + "db1.mdb"},
      {"Mode", "Share Deny None"},
      {"Extended Properties", kEmpty},
      {"Jet OLEDB:System database", kEmpty},
      {"Jet OLEDB:Registry Path", kEmpty},
      {"Jet OLEDB:Database Password", kEmpty},
      {"Jet OLEDB:Engine Type", "5"},
      {"Jet OLEDB:Database Locking Mode", "1"},
      {"Jet OLEDB:Global Partial Bulk Ops", "2"},
      {"Jet OLEDB:Global Bulk Transactions", "1"},
      {"Jet OLEDB:New Database Password", kEmpty},
      {"Jet OLEDB:Create System Database", "False"},
      {"Jet OLEDB:Encrypt Database", "False"},
      {"Jet OLEDB:Don't Copy Locale on Compact", "False"},
      {"Jet OLEDB:Compact Without Replica Repair", "False"},
      {"Jet OLEDB:SFP", "False"},
  };
  std::string out;
  for (const auto& [key, value] : pairs) {
    // Pairs are joined with ";", with none before the first or after the last.
    if (!out.empty()) out += ';';
    out += key;
    out += '=';
    out += value;
  }
  return out;
}

bool IsCommandSwitch(std::string_view arg, std::string_view word) {
  if (arg.empty() || (arg[0] != '-' && arg[0] != '/')) return false;
  return base::SameText(arg.substr(1), word);
}

TStartMode StartModeOf(const std::vector<std::string>& args) {
  auto any = [&](std::string_view word) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return IsCommandSwitch(a, word); });
  };
  // The order of these tests sets the precedence; e.g. "/regserver -Embedding" yields Automation.
  if (any("AUTOMATION") || any("EMBEDDING")) return TStartMode::Automation;
  if (any("REGSERVER")) return TStartMode::RegServer;
  if (any("UNREGSERVER")) return TStartMode::UnregServer;
  return TStartMode::Normal;
}

}  // namespace tavlox::ops
