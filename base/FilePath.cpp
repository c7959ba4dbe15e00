/*
 * Finds a path's directory part by one forward scan that remembers the end of the last separator
 * seen.
 */
#include "base/FilePath.h"

namespace tavlox::base {

std::string_view DirectoryOf(std::string_view path, LeadBytePredicate isLeadByte) {
  size_t end = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    // A lead byte that is the text's last byte has no second half and is read as a plain byte.
    if (isLeadByte && isLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (path[i] == '\\' || path[i] == ':') end = i + 1;
  }
  return path.substr(0, end);
}

}  // namespace tavlox::base
