/*
 * Reads watched dialog titles and DDE commands without platform calls. The caption rule splices
 * the title found by find; the command parsers take fields off the front of string views with
 * NextField and numbers with LeadingNumber, and keep a field's default whenever its text does not
 * parse.
 */
#include "browser/FilterRules.h"

#include <limits>

#include "base/AnsiText.h"

namespace tavlox::browser {

// With an empty caption, "Microsoft Internet Explorer" becomes "Web Browser" with no prefix, while
// "Script Error" becomes "Web Browser:  Script Error" and, with closeErrors, gets closeAsError.
DialogTitle ReplaceDialogCaption(std::string_view title, std::string_view newCaption, bool closeErrors) {
  const std::string caption = newCaption.empty() ? std::string("Web Browser") : std::string(newCaption);
  std::string result(title);
  if (size_t at = result.find("Microsoft "); at != std::string::npos) result.erase(at, 10);
  if (size_t at = result.find("Internet Explorer"); at != std::string::npos)
    result = result.substr(0, at) + caption + result.substr(at + 17);
  if (result.find(caption) == std::string::npos) result = caption + ":  " + result;
  DialogTitle out;
  // The search is case-sensitive and runs on the rewritten title, so a caption holding "Error"
  // marks every title.
  out.closeAsError = closeErrors && result.find("Error") != std::string::npos;
  out.title = std::move(result);
  return out;
}

std::string HtmlCommandAddress(std::string_view command) {
  std::string_view address = command;
  if (!command.empty() && command.front() == '"') {
    address = command.substr(1);
    address = address.substr(0, address.find('"'));
  }
  return std::string(base::Trim(address));
}

namespace {

// A run of decimal digits at the start of `text`, as a number; empty when there are none or the
// number does not fit.
std::optional<std::uint64_t> LeadingNumber(std::string_view& text) {
  std::uint64_t value = 0;
  size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned digit = static_cast<unsigned>(text[i] - '0');
    // value * 10 + digit fits exactly when value is at most (max - digit) / 10; an overflowing run
    // returns before text is touched.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (i == 0) return std::nullopt;
  text.remove_prefix(i);
  return value;
}

// Takes the next field up to a "," (or the end) off `rest`.
std::string_view NextField(std::string_view& rest) {
  const size_t comma = rest.find(',');
  std::string_view field = rest.substr(0, comma);
  // Without a comma the whole rest is the field and rest becomes empty, so every later field reads
  // as empty.
  rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  return field;
}

void ReadIdList(std::string_view field, FolderCommand& out) {
  field = base::Trim(field);
  // ":12:34" gives Shared with handle 12 and process 34; a missing second colon, trailing text or
  // a bare 0 leaves None.
  if (!field.empty() && field.front() == ':') {
    field.remove_prefix(1);
    const auto handle = LeadingNumber(field);
    if (!handle || field.empty() || field.front() != ':') return;
    field.remove_prefix(1);
    const auto process = LeadingNumber(field);
    if (!process || *process > std::numeric_limits<std::uint32_t>::max() || !base::Trim(field).empty()) return;
    out.idList = FolderCommand::IdList::Shared;
    out.idListValue = *handle;
    out.idListProcess = static_cast<std::uint32_t>(*process);
    return;
  }
  const auto address = LeadingNumber(field);
  if (!address || *address == 0 || !base::Trim(field).empty()) return;
  out.idList = FolderCommand::IdList::Address;
  out.idListValue = *address;
}

}  // namespace

// For example [Open("a, b",:12:34,3)] gives name Open, path a, b, a Shared list 12 in process 34
// and show command 3.
std::optional<FolderCommand> ParseFolderCommand(std::string_view command) {
  const size_t open = command.find('[');
  if (open == std::string_view::npos) return std::nullopt;
  const size_t paren = command.find('(', open + 1);
  if (paren == std::string_view::npos) return std::nullopt;
  FolderCommand out;
  out.name = std::string(command.substr(open + 1, paren - open - 1));
  std::string_view rest = command.substr(paren + 1);
  if (size_t close = rest.rfind(')'); close != std::string_view::npos) rest = rest.substr(0, close);

  // The path, in quotation marks so that it may hold commas.
  rest = base::TrimLeft(rest);
  if (!rest.empty() && rest.front() == '"') {
    rest.remove_prefix(1);
    const size_t quote = rest.find('"');
    out.path = std::string(base::Trim(rest.substr(0, quote)));
    // An unclosed quotation mark takes the path to the end and leaves no fields, so the list stays
    // None and the show command 1.
    rest = quote == std::string_view::npos ? std::string_view() : rest.substr(quote + 1);
    NextField(rest);  // what follows the quotation mark up to the comma
  } else {
    out.path = std::string(base::Trim(NextField(rest)));
  }
  ReadIdList(NextField(rest), out);
  std::string_view show = NextField(rest);
  // The first digit anywhere in the field starts the number, so "-1" gives 1.
  const size_t digit = show.find_first_of("0123456789");
  if (digit != std::string_view::npos) {
    show.remove_prefix(digit);
    const auto number = LeadingNumber(show);
    if (number && *number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      out.showCommand = static_cast<int>(*number);
  }
  return out;
}

}  // namespace tavlox::browser
