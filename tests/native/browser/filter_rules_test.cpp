// The main pane's text rules: the caption of a watched dialog and the reading of DDE commands.
#include <gtest/gtest.h>

#include <string>

#include "browser/FilterRules.h"

namespace tavlox::browser {
namespace {

// Each row feeds ReplaceDialogCaption a dialog title, a caption, and the close-errors switch, then
// states the rewritten title and close verdict. The rows show that an empty caption acts as "Web
// Browser". "Microsoft Internet Explorer" is replaced first; failing that, "Internet Explorer" is
// replaced. Any other title gets the caption plus a colon and two blanks in front. The verdict is
// true only when the switch is on and the resulting title contains "Error".
TEST(FilterRules, DialogCaption) {
  const struct {
    const char* title;
    const char* caption;
    bool closeErrors;
    const char* expected;
    bool close;
  } rows[] = {
      {"Microsoft Internet Explorer", "", false, "Web Browser", false},
      {"Microsoft Internet Explorer", "Tavlox", false, "Tavlox", false},
      {"Internet Explorer Script Error", "", true, "Web Browser Script Error", true},
      {"Internet Explorer Script Error", "", false, "Web Browser Script Error", false},
      {"Explorer User Prompt", "", false, "Web Browser:  Explorer User Prompt", false},
      {"", "", false, "Web Browser:  ", false},
      // Only the first occurrences change.
      {"Microsoft Microsoft Internet Explorer Internet Explorer", "X", false, "Microsoft X Internet Explorer", false},
      // A title that already names the caption keeps it once.
      {"Web Browser says", "", false, "Web Browser says", false},
      {"Error", "", true, "Web Browser:  Error", true},
      // A caption that contains "Error" closes every dialog it is put on.
      {"Alert", "Error box", true, "Error box:  Alert", true},
  };
  for (const auto& row : rows) {
    // The caption is passed as a C string. The empty-caption rows therefore test the fallback
    // text, not an absent argument.
    const DialogTitle out = ReplaceDialogCaption(row.title, row.caption, row.closeErrors);
    // Title and caption go into the failure message, because rows with equal titles differ only by
    // caption or switch.
    EXPECT_EQ(out.title, row.expected) << row.title << " / " << row.caption;
    // The two rows with "Internet Explorer Script Error" differ only in the switch. They show the
    // switch alone decides between true and false there.
    EXPECT_EQ(out.closeAsError, row.close) << row.title << " / " << row.caption;
  }
}

// HtmlCommandAddress is expected to do the following, per these rows. Outer blanks, including a
// trailing CR LF, are trimmed. A leading quote takes the text up to the next quote and drops what
// follows, such as the ",,-1,,,,," tail. Blanks just inside the quotes are trimmed too. An
// unquoted address keeps its inner blank ("b c"). An unclosed quote runs to the end.
TEST(FilterRules, HtmlCommandAddress) {
  const struct {
    const char* command;
    const char* expected;
  } rows[] = {
      {"\"http://127.0.0.1/box/\"", "http://127.0.0.1/box/"},
      {"\"http://a/x\",,-1,,,,,", "http://a/x"},
      {"http://127.0.0.1/box/", "http://127.0.0.1/box/"},
      {"  http://a/b c  \r\n", "http://a/b c"},
      {"\" http://a/ \"", "http://a/"},
      {"\"http://a/unclosed", "http://a/unclosed"},
      {"", ""},
      {"\"\"", ""},
      {"\"", ""},
      {"   ", ""},
  };
  // The command is streamed on failure so the failing row can be told apart. Several rows expect
  // the same empty result.
  for (const auto& row : rows) EXPECT_EQ(HtmlCommandAddress(row.command), row.expected) << row.command;
}

// ParseFolderCommand reads "[Name(path, idlist, show)]". Per the rows, the name runs from the
// first '[' to the first '('. The path may be quoted, which keeps commas in it, or bare. An id
// list ":value:process" is Shared, and a bare nonzero decimal is Address. The show number defaults
// to 1, and an "SW" prefix is allowed.
TEST(FilterRules, FolderCommand) {
  using IdList = FolderCommand::IdList;
  const struct {
    const char* command;
    const char* name;
    const char* path;
    IdList idList;
    // For a Shared list this is the number before the second colon; for an Address list it is the
    // whole number. Otherwise it is 0.
    uint64_t value;
    // Filled only for the Shared form, as 56 in ":1234:56". A value too large for 32 bits, such as
    // 99999999999, turns the whole list into None.
    uint32_t process;
    // A show number beyond the int range, as in the 99999999999 row, falls back to 1 rather than
    // failing the parse.
    int show;
  } rows[] = {
      {"[ViewFolder(\"C:\\a, b\", :1234:56, 3)]", "ViewFolder", "C:\\a, b", IdList::Shared, 1234, 56, 3},
      {"[ExploreFolder(\"\", :88:9, 1)]", "ExploreFolder", "", IdList::Shared, 88, 9, 1},
      {"[FindFolder(\"C:\\\", 12345678, 5)]", "FindFolder", "C:\\", IdList::Address, 12345678, 0, 5},
      {"[ViewFolder(C:\\plain, , SW7)]", "ViewFolder", "C:\\plain", IdList::None, 0, 0, 7},
      {"[ViewFolder()]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"C:\\x\")]", "ViewFolder", "C:\\x", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"unclosed", "ViewFolder", "unclosed", IdList::None, 0, 0, 1},
      // Malformed or oversized id lists are no id list at all.
      {"[ViewFolder(\"\", :12, 1)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"\", :12:x, 1)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"\", :1:99999999999, 1)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"\", 0, 1)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"\", 99999999999999999999999, 1)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"\", 12ab, 1)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"[ViewFolder(\"\", , 99999999999)]", "ViewFolder", "", IdList::None, 0, 0, 1},
      {"x[[Odd(name(\"p\")]", "[Odd", "name(\"p\"", IdList::None, 0, 0, 1},
  };
  for (const auto& row : rows) {
    const auto out = ParseFolderCommand(row.command);
    // ASSERT rather than EXPECT, because the following checks dereference the result.
    ASSERT_TRUE(out) << row.command;
    EXPECT_EQ(out->name, row.name) << row.command;
    EXPECT_EQ(out->path, row.path) << row.command;
    EXPECT_EQ(out->idList, row.idList) << row.command;
    EXPECT_EQ(out->idListValue, row.value) << row.command;
    EXPECT_EQ(out->idListProcess, row.process) << row.command;
    EXPECT_EQ(out->showCommand, row.show) << row.command;
  }
  // These are rejected outright: an empty command, one with no leading '[', one with '[' but no
  // '(' after it, and "(x)[y", whose '(' comes before the bracket.
  for (const char* command : {"", "ViewFolder(\"x\")", "[ViewFolder", "(x)[y"})
    EXPECT_FALSE(ParseFolderCommand(command)) << command;
}

}  // namespace
}  // namespace tavlox::browser
