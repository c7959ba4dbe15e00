// The main pane's text rules that need no platform: the caption it gives a dialog box it watches,
// and the reading of the commands its DDE service is sent. Portable, tested natively and fuzzed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavlox::browser {

// The title a watched dialog gets when its caption is replaced: the first "Microsoft " goes, the
// first "Internet Explorer" becomes `caption` ("Web Browser" when empty); a title that does not
// name the caption then is prefixed with it. `closeAsError` tells that the title names an error
// and the dialog is to be closed (only with `closeErrors`).
struct DialogTitle {
  std::string title;
  bool closeAsError = false;
};
DialogTitle ReplaceDialogCaption(std::string_view title, std::string_view newCaption, bool closeErrors);

// The address of a DDE request to open a web page: between the first two quotation marks when
// the command begins with one (to the end when the second is missing), else the whole text;
// trimmed. Empty: nothing to open.
std::string HtmlCommandAddress(std::string_view command);

// A DDE request about a folder: `[Name("path", idlist, show)]`.
struct FolderCommand {
  std::string name;  // between the first "[" and the first "(" after it
  std::string path;  // the first field, without its quotation marks, trimmed; empty: none
  // The second field, the item id list: ":handle:process" names shared memory of another
  // process, a plain number the list's address in this process.
  enum class IdList { None, Shared, Address } idList = IdList::None;
  std::uint64_t idListValue = 0;    // the handle or the address
  std::uint32_t idListProcess = 0;  // the process that owns the shared memory
  int showCommand = 1;              // the first number in the third field, 1 when there is none
};
// Empty when the command has no "[" followed by a "(".
std::optional<FolderCommand> ParseFolderCommand(std::string_view command);

}  // namespace tavlox::browser
