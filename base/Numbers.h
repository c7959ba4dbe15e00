// Numbers in texts. Three integer syntaxes live here side by side; they differ on purpose, each
// being the rule of one kind of text the program reads:
//
//  - TryStrToInt, StrToInt: the runtime's string-to-integer conversion. Leading spaces (nothing
//    else), an optional sign, then decimal digits, or hexadecimal digits after "$", "x", "X", "0x"
//    or "0X", and nothing after the digits. Decimal must fit a signed 32-bit value; hexadecimal is
//    the 32-bit pattern (so "$FFFFFFFF" is -1). The update check reads both versions with it.
//  - ParseSkinInteger: the integers of the skin's definition text. Blanks and control characters
//    around the number are ignored; an optional sign, then decimal digits, or hexadecimal digits
//    after "$", "0x" or "0X" (a bare "x" is no prefix here); the same 32-bit ranges. The skin's
//    value readers use it for integers and colours and for each number of a point or rectangle.
//  - ParseDecimal and its 32-bit forms: the decimal numbers of the HTTP client. An optional sign
//    and decimal digits, nothing else: no blanks, no hexadecimal. Content lengths, status codes,
//    ports, Content-Range bounds, cookie attributes, the fields of internet dates, the parts of
//    dotted addresses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavlox::base {

// The runtime's syntax (see above).
std::optional<int32_t> TryStrToInt(std::string_view text);
// As TryStrToInt, raising EConvertError "'<text>' is not a valid integer value" on failure.
int32_t StrToInt(std::string_view text);

// The definition text's syntax (see above). Nothing when the text is not an integer.
std::optional<int32_t> ParseSkinInteger(std::string_view text);

// The HTTP client's decimal syntax (see above); nothing when the text is not one or the value
// lies outside [lo, hi].
std::optional<int64_t> ParseDecimal(std::string_view text, int64_t lo = INT64_MIN, int64_t hi = INT64_MAX);
std::optional<int32_t> ParseDecimal32(std::string_view text);
// The value, or `def` when the text is not a decimal 32-bit integer.
int32_t Decimal32Or(std::string_view text, int32_t def);
// The value; raises EConvertError "'<text>' is not a valid integer value" when the text is not a
// decimal 32-bit integer.
int32_t ToDecimal32(std::string_view text);

// An IPv4 address in dotted decimal: four parts joined by dots, each one to three decimal digits
// with a value from 0 to 255. The HTTP client connects to such a host without a name lookup, and
// the cookie store matches such a host only by equal text.
bool IsDottedQuad(std::string_view text);
// The four bytes of a dotted address, each part read as a decimal integer the way the C
// library's atoi reads it and cut to 8 bits; missing parts are 0.
std::array<uint8_t, 4> DottedQuadBytes(std::string_view text);
// Four bytes as a dotted address ("127.0.0.1").
std::string DottedQuadText(const std::array<uint8_t, 4>& bytes);

}  // namespace tavlox::base
