// Any command text a DDE client sends: reading it as a web address, as a folder command and as a
// dialog title must stay inside the text and give bounded results.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "browser/FilterRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (tavlox::browser::HtmlCommandAddress(text).size() > size) std::abort();
  if (const auto folder = tavlox::browser::ParseFolderCommand(text)) {
    if (folder->name.size() + folder->path.size() > size || folder->showCommand < 0) std::abort();
  }
  const auto title = tavlox::browser::ReplaceDialogCaption(text, text.substr(0, size / 2), true);
  if (title.title.size() > 3 * size + 16) std::abort();
  return 0;
}
