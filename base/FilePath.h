// Paths as the program's 8-bit texts hold them.
#pragma once

#include <string_view>

#include "base/AnsiText.h"

namespace tavlox::base {

// The directory of `path` with its trailing separator: everything up to and including the last
// "\" or ":", empty when there is none. A byte 0x5C that is the second half of a double-byte
// character is a letter, not a separator.
std::string_view DirectoryOf(std::string_view path, LeadBytePredicate isLeadByte = IsGbkLeadByte);

}  // namespace tavlox::base
