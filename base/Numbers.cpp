/*
 * Integer parsing for three text syntaxes, plus dotted IPv4 helpers; TryStrToInt and
 * ParseSkinInteger share ParseSignedInt32 after their own blank handling, the HTTP decimal family
 * goes through ParseDecimal, and the raising forms wrap the optional ones.
 */
#include "base/Numbers.h"

#include <cstdlib>
#include <string>

#include "base/AnsiText.h"
#include "base/Exception.h"

namespace tavlox::base {
namespace {

// Returns -1 for a byte that is no digit in the current base; lower and upper case hex letters
// both count.
int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What the runtime's and the definition text's syntaxes share once the blanks are gone: the sign,
// the hexadecimal prefixes, the digits and the 32-bit ranges.
std::optional<int32_t> ParseSignedInt32(std::string_view text, bool bareXPrefix) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool hex = false;
  // With bareXPrefix, "x1F" reads as 31; without it the x fails the digit test below.
  if (!text.empty() && (text.front() == '$' || (bareXPrefix && (text.front() == 'x' || text.front() == 'X')))) {
    hex = true;
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hex = true;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;  // no digits at all
  uint64_t value = 0;
  for (char c : text) {
    const int digit = DigitValue(c, hex);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Checked after every digit, so the 64-bit accumulator stays far from overflow however many
    // digits follow.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    // Hexadecimal gives the 32-bit pattern, negated when a "-" came first.
    const uint32_t bits = static_cast<uint32_t>(value);
    // Example: "-$1" gives 0u - 1 = 0xFFFFFFFF, which is -1; "$80000000" gives INT32_MIN.
    return static_cast<int32_t>(negative ? 0u - bits : bits);
  }
  // A minus allows one more: "-2147483648" has magnitude 0x80000000, and 0u minus that is
  // 0x80000000 again, INT32_MIN, which is why the negation is done in unsigned arithmetic.
  if (value > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
  const uint32_t magnitude = static_cast<uint32_t>(value);
  return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

[[noreturn]] void RaiseNotAnInteger(std::string_view text) { throw EConvertError::NotAnInteger(text); }

}  // namespace

// Only spaces are skipped, not tabs; StrToInt still reports the text with its spaces.
std::optional<int32_t> TryStrToInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return ParseSignedInt32(text, true);
}

int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  RaiseNotAnInteger(text);
}

std::optional<int32_t> ParseSkinInteger(std::string_view text) { return ParseSignedInt32(Trim(text), false); }

std::optional<int64_t> ParseDecimal(std::string_view text, int64_t lo, int64_t hi) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // An empty text or a lone sign is no number.
  if (i == text.size()) return std::nullopt;
  uint64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Stops before v * 10 + 9 could wrap 64 bits.
    if (v > (UINT64_MAX - 9) / 10) return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(text[i] - '0');
    // A magnitude past INT64_MAX + 1 fits neither sign, so the scan ends early.
    if (v > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
  }
  if (!negative && v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  // INT64_MAX + 1 cannot be negated as an int64_t, so "-9223372036854775808" maps straight to
  // INT64_MIN.
  const int64_t r = negative ? (v == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(v))
                             : static_cast<int64_t>(v);
  if (r < lo || r > hi) return std::nullopt;
  return r;
}

std::optional<int32_t> ParseDecimal32(std::string_view text) {
  auto v = ParseDecimal(text, INT32_MIN, INT32_MAX);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

int32_t Decimal32Or(std::string_view text, int32_t def) { return ParseDecimal32(text).value_or(def); }

int32_t ToDecimal32(std::string_view text) {
  if (auto v = ParseDecimal32(text)) return *v;
  RaiseNotAnInteger(text);
}

bool IsDottedQuad(std::string_view text) {
  for (int part = 0; part < 4; ++part) {
    // The fourth part takes the rest of the text, so "1.2.3.4.5" fails because its last part "4.5"
    // holds a dot.
    const size_t dot = part < 3 ? text.find('.') : std::string_view::npos;
    if (part < 3 && dot == std::string_view::npos) return false;
    const std::string_view digits = text.substr(0, dot);
    if (digits.empty() || digits.size() > 3) return false;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    if (dot != std::string_view::npos) text.remove_prefix(dot + 1);
  }
  return true;
}

std::array<uint8_t, 4> DottedQuadBytes(std::string_view text) {
  std::array<uint8_t, 4> bytes{};
  for (uint8_t& byte : bytes) {
    const size_t dot = text.find('.');
    // atoi stops at the first non-digit and the cast keeps the low 8 bits: "300" becomes 44.
    byte = static_cast<uint8_t>(std::atoi(std::string(text.substr(0, dot)).c_str()));
    // With fewer than three dots the later bytes stay 0: "10.1" gives 10.1.0.0.
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return bytes;
}

std::string DottedQuadText(const std::array<uint8_t, 4>& bytes) {
  // to_string receives each byte promoted to int, so its decimal digits are written, not the byte
  // as a character.
  return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "." +
         std::to_string(bytes[3]);
}

}  // namespace tavlox::base
