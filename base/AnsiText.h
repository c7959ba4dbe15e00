// Helpers for the program's 8-bit texts (the ANSI code page, GBK for the Chinese texts). Only the
// ASCII letters a to z change case, so the bytes of double-byte characters pass through untouched.
#pragma once

#include <string>
#include <string_view>

namespace tavlox::base {

inline char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UpperAscii(std::string_view text);
// Equal without regard to the case of a to z.
bool SameText(std::string_view a, std::string_view b);
// Orders texts without regard to the case of a to z, byte by byte as unsigned values; a text
// that is the start of another sorts first. Negative, 0 or positive.
int CompareText(std::string_view a, std::string_view b);

// Blanks and control characters count as white space at the ends of a text.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
std::string_view Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);

// Tells whether a byte starts a double-byte character of the 8-bit code page in use.
using LeadBytePredicate = bool (*)(unsigned char);
// Lead bytes of GBK (code page 936), the code page of the program's 8-bit texts: the byte after
// one is the second half of the character, even when it is 0x5C, a backslash on its own.
inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace tavlox::base
