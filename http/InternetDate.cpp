/*
 * Converts between TDateTime values (days from 1899-12-30, with the time of day as a fraction) and
 * Internet date texts. Civil dates go to and from day numbers counted from the Unix epoch, which
 * is day 25569. Local time is the system clock plus the local UTC offset, read from the Windows
 * time zone data or from localtime_r. Formatting writes the current offset as +hhmm. Parsing
 * accepts several orders of day, month and year, and turns a numeric zone back into local time.
 */
#include "http/InternetDate.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/AnsiText.h"
#include "base/Numbers.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthsLong[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years start in March so the leap day ends a year, and 400-year eras keep the arithmetic
  // non-negative. For 1970-01-01: y is 1969, era 4, yoe 369, doy 306, doe 135080, and the result
  // is 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  // The inverse of DaysFromCivil: shift to a March-based calendar, split the count into eras and
  // years of the era, then map the day of the year back to a month and day. Day 0 gives
  // 1970-01-01.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}
constexpr int64_t kUnixEpochDays = 25569;  // 1970-01-01 as a day number of TDateTime

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static const int d[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : d[m - 1];
}

int MonthOf(const std::string& word) {
  for (int i = 0; i < 12; ++i)
    if (tavlox::base::SameText(word, kMonths[i]) || tavlox::base::SameText(word, kMonthsLong[i])) return i + 1;
  return 0;
}

// Takes the text up to the separator (or the end) off the front of s, then the blanks after it.
std::string TakeWord(std::string& s, char sep) {
  size_t p = s.find(sep);
  std::string w = s.substr(0, p);
  s = p == std::string::npos ? std::string() : std::string(tavlox::base::TrimLeft(std::string_view(s).substr(p + 1)));
  return w;
}
}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  // Years outside 1..9999 and days past the month's end are rejected with result untouched, so
  // 2024-02-29 passes and 2023-02-29 fails.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  result = double(DaysFromCivil(year, unsigned(month), unsigned(day)) + kUnixEpochDays);
  return true;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  TDateTime d = 0;
  // For an invalid date the day part stays 0, and only the time of day is returned.
  TryEncodeDate(year, month, day, d);
  return d + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

void DecodeDateTime(TDateTime t, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& dayOfWeek) {
  // Round to the nearest second first, so 23:59:59.9999 does not read as the next day's 24:00.
  int64_t totalSeconds = int64_t(std::llround(t * 86400.0));
  // Division floors toward minus infinity so the second of the day stays in 0..86399: -1 second is
  // day -1 at 23:59:59.
  int64_t days = totalSeconds >= 0 ? totalSeconds / 86400 : -((-totalSeconds + 86399) / 86400);
  int64_t secs = totalSeconds - days * 86400;
  CivilFromDays(days - kUnixEpochDays, year, month, day);
  hour = int(secs / 3600);
  minute = int(secs / 60 % 60);
  second = int(secs % 60);
  // 1899-12-30 was a Saturday.
  dayOfWeek = int(((days % 7) + 7 + 6) % 7) + 1;
}

// Gives minutes east of UTC at the current moment. The Windows Bias counts minutes west, so the
// bias in force is added and the sum negated; tm_gmtoff counts seconds east.
int LocalUtcOffsetMinutes() {
#ifdef _WIN32
  TIME_ZONE_INFORMATION tz{};
  DWORD r = GetTimeZoneInformation(&tz);
  LONG bias = tz.Bias;
  if (r == TIME_ZONE_ID_DAYLIGHT) bias += tz.DaylightBias;
  else if (r == TIME_ZONE_ID_STANDARD) bias += tz.StandardBias;
  return -int(bias);
#else
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return int(local.tm_gmtoff / 60);
#endif
}

TDateTime NowLocal() {
  using namespace std::chrono;
  int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // 43200 seconds after the epoch at offset 0 gives 25569.5.
  return kUnixEpochDays + (double(ms) / 1000.0 + LocalUtcOffsetMinutes() * 60.0) / 86400.0;
}

std::string DateTimeToInternetStr(TDateTime localTime) {
  int y, mo, d, h, mi, s, dow;
  DecodeDateTime(localTime, y, mo, d, h, mi, s, dow);
  // The zone written is the offset now, not at the given time. An offset of -330 writes "-0530".
  int offset = LocalUtcOffsetMinutes();
  int a = offset < 0 ? -offset : offset;
  char zone[16];
  std::snprintf(zone, sizeof zone, "%c%02d%02d", offset >= 0 ? '+' : '-', a / 60, a % 60);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s, %d %s %d %02d:%02d:%02d %s", kDays[dow - 1], d, kMonths[mo - 1], y, h, mi, s,
                zone);
  return buf;
}

TDateTime InternetStrToDateTime(const std::string& text) {
  std::string t(tavlox::base::Trim(text));
  // Any text that cannot be read returns 0, which DropExpired treats as expired.
  if (t.empty()) return 0;
  // A leading weekday name is skipped up to the first blank.
  if (t.size() >= 3) {
    for (const char* dn : kDays)
      if (tavlox::base::SameText(t.substr(0, 3), dn)) {
        size_t blank = t.find(' ');
        if (blank != std::string::npos) t = std::string(tavlox::base::TrimLeft(std::string_view(t).substr(blank + 1)));
        break;
      }
  }
  size_t dash = t.find('-'), blank = t.find(' ');
  // A dash before the first blank makes '-' the separator, as in "06-Nov-94 08:49:37 GMT".
  char sep = (dash != std::string::npos && dash >= 1 && (blank == std::string::npos || dash < blank)) ? '-' : ' ';

  std::string dayText, monthText;
  {
    size_t p = t.find(sep);
    std::string first = t.substr(0, p);
    // A month name in first place makes the order month then day; otherwise the day comes first.
    if (MonthOf(first)) {
      monthText = TakeWord(t, sep);
      dayText = TakeWord(t, sep);
    } else {
      dayText = TakeWord(t, sep);
      monthText = TakeWord(t, sep);
    }
  }
  int month = MonthOf(monthText);
  if (!month) return 0;
  // A day that is not a number reads as day 1.
  int day = tavlox::base::Decimal32Or(dayText, 1);

  std::string timeText;
  std::string yearWord = TakeWord(t, ' ');
  auto year = tavlox::base::ParseDecimal32(yearWord);
  // When the word after the day and month is not a number, it is taken as the time, and the year
  // must be the next word, as in "Nov 6 08:49:37 1994".
  if (!year) {
    timeText = yearWord;
    std::string rest(tavlox::base::Trim(t));
    // The year ends the text in this order (time, year), possibly followed by a zone.
    std::string yw = TakeWord(rest, ' ');
    year = tavlox::base::ParseDecimal32(yw);
    if (!year) return 0;
    t = rest;
  }
  int y = *year;
  // Years 0..79 become 2000..2079, and 80..99 become 1980..1999.
  if (y < 80) y += 2000;
  else if (y < 100) y += 1900;

  TDateTime result;
  if (!TryEncodeDate(y, month, day, result)) return 0;

  if (timeText.empty() && t.find(':') != std::string::npos) timeText = TakeWord(t, ' ');
  if (!timeText.empty()) {
    int parts[3] = {0, 0, 0};
    std::string rest = timeText;
    // Missing or non-numeric hour, minute or second parts count as 0.
    for (int i = 0; i < 3 && !rest.empty(); ++i) parts[i] = tavlox::base::Decimal32Or(TakeWord(rest, ':'), 0);
    result += (parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]) / 86400.0;
  }

  std::string zone(tavlox::base::Trim(t));
  // Only a numeric +hhmm or -hhmm zone is applied; a name such as GMT is read as UTC. The text is
  // first brought to UTC ("+0200" subtracts 120/1440) and then moved to local time.
  if (zone.size() > 4 && (zone[0] == '+' || zone[0] == '-')) {
    auto digit = [&](size_t i) { return zone[i] >= '0' && zone[i] <= '9'; };
    if (digit(1) && digit(2) && digit(3) && digit(4)) {
      int minutes = ((zone[1] - '0') * 10 + (zone[2] - '0')) * 60 + (zone[3] - '0') * 10 + (zone[4] - '0');
      result -= (zone[0] == '+' ? minutes : -minutes) / 1440.0;
    }
  }
  return result + LocalUtcOffsetMinutes() / 1440.0;
}
