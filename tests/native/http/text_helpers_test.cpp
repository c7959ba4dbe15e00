// URL splitting, path resolution, header lines and internet dates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "http/HeaderList.h"
#include "http/InternetDate.h"
#include "http/NetException.h"
#include "http/NetURI.h"

namespace {

// Expected TNetURI fields for one URL; "" stands for an empty field.
struct UriCase {
  const char* url;
  const char* scheme;
  const char* login;
  const char* password;
  const char* host;
  const char* port;
  const char* directory;
  const char* file;
  const char* query;
  const char* fragment;
};

// From the table: a URL without a path gets "/" as its directory. The query keeps its "?", and the
// fragment drops its "#". Backslashes become slashes. Without a "?", the first "=" starts the
// query ("/a/x=1/b" gives file "x" and query "=1/b"), while after a "?" an "=" stays in the file
// name.
TEST(NetURI, SplitsUrls) {
  const UriCase cases[] = {
      {"http://upd.example/tavlox/ver.txt", "http", "", "", "upd.example", "", "/tavlox/", "ver.txt", "", ""},
      {"http://upd.example", "http", "", "", "upd.example", "", "/", "", "", ""},
      {"http://upd.example/", "http", "", "", "upd.example", "", "/", "", "", ""},
      {"http://h:8080/a/b.php?x=1#frag", "http", "", "", "h", "8080", "/a/", "b.php", "?x=1", "frag"},
      {"http://h/a/b#frag", "http", "", "", "h", "", "/a/", "b", "", "frag"},
      {"http://user:pw@h/x", "http", "user", "pw", "h", "", "/", "x", "", ""},
      // The first ":" splits the credentials and the host part.
      {"http://user:p:w@h:81:2/x", "http", "user", "p:w", "h", "81:2", "/", "x", "", ""},
      {"http://user@h/x", "http", "user", "", "h", "", "/", "x", "", ""},
      {"http://:pw@h/x", "http", "", "", "h", "", "/", "x", "", ""},
      {"http://h\\dir\\file.txt", "http", "", "", "h", "", "/dir/", "file.txt", "", ""},
      {"/dir/file.txt", "", "", "", "", "", "/dir/", "file.txt", "", ""},
      {"file.txt", "", "", "", "", "", "", "file.txt", "", ""},
      {"http://h/a/b=c?d", "http", "", "", "h", "", "/a/", "b=c", "?d", ""},
      {"http://h/a/x=1/b", "http", "", "", "h", "", "/a/", "x", "=1/b", ""},
      {"http://h/a b/\xc4\xe3.exe", "http", "", "", "h", "", "/a b/", "\xc4\xe3.exe", "", ""},
      // The second byte of a double-byte character is never taken for a backslash.
      {"http://h/\x95\\x.txt", "http", "", "", "h", "", "/", "\x95\\x.txt", "", ""},
  };
  for (const UriCase& c : cases) {
    // Adds the URL to every failure report in this pass.
    SCOPED_TRACE(c.url);
    TNetURI u(c.url);
    EXPECT_EQ(u.Scheme, c.scheme);
    EXPECT_EQ(u.LoginName, c.login);
    EXPECT_EQ(u.LoginPassword, c.password);
    EXPECT_EQ(u.HostName, c.host);
    EXPECT_EQ(u.PortText, c.port);
    EXPECT_EQ(u.Directory, c.directory);
    EXPECT_EQ(u.FileName, c.file);
    EXPECT_EQ(u.Query, c.query);
    EXPECT_EQ(u.Fragment, c.fragment);
  }
}

// ComposeUri puts credentials and fragment in or leaves them out on request. It raises
// ENetURIException when the scheme is empty and, with a scheme set, when the host is empty.
TEST(NetURI, ComposesAndRefusesMissingParts) {
  TNetURI u("http://user:pw@h:81/d/f?q#x");
  EXPECT_EQ(u.ComposeUri(TNetURI::CredentialsPart::Include, TNetURI::FragmentPart::Include),
            "http://user:pw@h:81/d/f?q#x");
  EXPECT_EQ(u.ComposeUri(TNetURI::CredentialsPart::Omit, TNetURI::FragmentPart::Omit), "http://h:81/d/f?q");
  TNetURI noScheme("/d/f");
  try {
    noScheme.ComposeUri(TNetURI::CredentialsPart::Omit, TNetURI::FragmentPart::Omit);
    FAIL();
  } catch (const ENetURIException& e) {
    EXPECT_EQ(e.Message(), "Protocol field is empty");
  }
  TNetURI noHost;
  noHost.Scheme = "http";
  try {
    noHost.ComposeUri(TNetURI::CredentialsPart::Omit, TNetURI::FragmentPart::Omit);
    FAIL();
  } catch (const ENetURIException& e) {
    EXPECT_EQ(e.Message(), "Host field is empty");
  }
}

// An absolute path replaces the base, and a relative one is appended as if the base were a
// directory ("/a/b" + "c/" gives "/a/b/c/"). ".." removes one segment, "." stays, a double slash
// is collapsed, an empty path returns the base and an empty base returns the path.
TEST(NetURI, ResolvesPaths) {
  const struct {
    const char *base, *path, *result;
  } cases[] = {
      {"/a/b/", "/x/y", "/x/y"}, {"/a/b/", "c", "/a/b/c"},      {"/a/b", "c/", "/a/b/c/"},
      {"/a/b/", "../c", "/a/c"}, {"/a/b/", "./c", "/a/b/./c"}, {"/a//b/", "c", "/a/b/c"},
      {"/a/b/", "", "/a/b/"},    {"", "c", "c"},             {"/a/", "..", "/"},
      {"/a/b", "..", "/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(TNetURI::ResolvePath(c.base, c.path), c.result) << c.base << " + " << c.path;
}

// Names match without case and values are trimmed. Lines starting with a tab or blanks continue
// the previous value and are joined with one blank. A line without a colon matches nothing, and
// ValuesOf collects every repeat of a name.
TEST(HeaderList, LooksUpNamesWithoutCaseAndUnfolds) {
  TNetHeaderList h;
  h.Lines = {"content-length:  42 ", "X-Multi: one", "\ttwo", "  three  ", "Content-Type : text/plain",
             "Set-Cookie: a=1", "set-cookie: b=2", "NoColon"};
  EXPECT_EQ(h.ValueOf("Content-Length"), "42");
  EXPECT_EQ(h.ValueOf("X-MULTI"), "one two three");
  EXPECT_EQ(h.ValueOf("Content-Type"), "") << "a blank before the colon is part of the name";
  EXPECT_EQ(h.ValueOf("Missing"), "");
  std::vector<std::string> v;
  h.ValuesOf("SET-COOKIE", v);
  EXPECT_EQ(v, (std::vector<std::string>{"a=1", "b=2"}));
}

// A replaced header keeps its position, takes the name as passed and loses its continuation lines.
// A new name is appended, and an empty value deletes the header together with its continuation.
TEST(HeaderList, SetHeaderReplacesInPlaceAppendsAndDeletes) {
  TNetHeaderList h;
  h.Lines = {"A: 1", "B: 2", " more", "C: 3"};
  h.SetHeader("b", "new");
  EXPECT_EQ(h.Lines, (std::vector<std::string>{"A: 1", "b: new", "C: 3"}));
  h.SetHeader("D", "4");
  EXPECT_EQ(h.Lines.back(), "D: 4");
  h.Lines = {"A: 1", "B: 2", "\tmore", "C: 3"};
  h.SetHeader("B", "");
  EXPECT_EQ(h.Lines, (std::vector<std::string>{"A: 1", "C: 3"}));
}

TEST(HeaderList, FoldsLongLinesOutsideQuotes) {
  // At width 1024 each folded piece fits the width, continuation pieces start with exactly one
  // blank and no piece ends in one, so unfolding gives the value back.
  TNetHeaderList h(1024);
  std::string value;
  while (value.size() < 1100) value += "word" + std::to_string(value.size()) + " ";
  value.pop_back();
  h.SetHeader("X-Long", value);
  ASSERT_GE(h.Lines.size(), 2u);
  for (size_t i = 0; i < h.Lines.size(); ++i) {
    EXPECT_LE(h.Lines[i].size(), 1024u);
    if (i > 0) {
      EXPECT_EQ(h.Lines[i][0], ' ');
      EXPECT_NE(h.Lines[i][1], ' ');
    }
    EXPECT_NE(h.Lines[i].back(), ' ');
  }
  EXPECT_EQ(h.ValueOf("X-Long"), value);

  // No breakable place outside quotes: one long line.
  for (std::string unbreakable : {std::string(1100, 'a'), "\"" + std::string(600, 'a') + " " + std::string(600, 'b') + "\""}) {
    TNetHeaderList one(1024);
    one.SetHeader("X", unbreakable);
    EXPECT_EQ(one.Lines.size(), 1u);
  }
  // A comma stays at the end of its piece.
  TNetHeaderList commas(20);
  commas.SetHeader("X", "aaaa,bbbb,cccc,dddd,eeee,ffff");
  ASSERT_GE(commas.Lines.size(), 2u);
  EXPECT_EQ(commas.Lines[0].back(), ',');

  // The width counts: a line of exactly the width stays whole, a blank at the width is a place to
  // break, one beyond it is not.
  const struct {
    const char* text;
    size_t width;
    std::vector<std::string> pieces;
  } widths[] = {
      {"X: 12345 789", 12, {"X: 12345 789"}},
      {"X: 12345 7890", 12, {"X: 12345", " 7890"}},
      {"X: 1234567 90", 10, {"X: 1234567", " 90"}},
      {"X: 12345678 0", 10, {"X: 12345678 0"}},
  };
  // "X: 12345 789" is 12 bytes and fits. At 13 bytes the blank at index 8 splits it. In "X:
  // 1234567 90" the blank sits at index 10, equal to the width, so it splits. In "X: 12345678 0"
  // the blank at index 11 is past the width, so the line stays whole.
  for (const auto& w : widths) EXPECT_EQ(FoldHeaderLine(w.text, w.width, 3), w.pieces) << w.text << " at " << w.width;
}

// Sets TZ to the POSIX "CST-8", where minus means east, giving UTC+8 with no daylight saving.
// TearDown restores the saved value or unsets TZ, and tzset makes the C library reread it.
class LocalZone : public testing::Test {
 protected:
  // A fixed zone eight hours east of UTC without daylight saving.
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved_ = tz ? tz : "";
    had_ = tz != nullptr;
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  void TearDown() override {
    if (had_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::string saved_;
  bool had_ = false;
};

// Half a second of tolerance, as a TDateTime counts in days.
void ExpectDate(const std::string& text, int y, int mo, int d, int h, int mi, int s) {
  TDateTime t = InternetStrToDateTime(text);
  TDateTime want = EncodeDateTime(y, mo, d, h, mi, s);
  EXPECT_NEAR(t, want, 0.5 / 86400) << text;
}

TEST_F(LocalZone, ReadsTheCommonFormsAsLocalTime) {
  // 480 minutes is the eight hours of the fixed zone.
  ASSERT_EQ(LocalUtcOffsetMinutes(), 480);
  // 08:49:37 UTC is 16:49:37 in a zone eight hours east.
  ExpectDate("Sun, 06 Nov 1994 08:49:37 GMT", 1994, 11, 6, 16, 49, 37);
  ExpectDate("Sunday, 06-Nov-94 08:49:37 GMT", 1994, 11, 6, 16, 49, 37);
  ExpectDate("Sun Nov  6 08:49:37 1994", 1994, 11, 6, 16, 49, 37);
  ExpectDate("  sun, 6 nov 1994 08:49:37 gmt  ", 1994, 11, 6, 16, 49, 37);
  // The explicit offset replaces GMT. 08:00 +0800 is 00:00 UTC, so 08:00 local. 08:00 -0130 is
  // 09:30 UTC, so 17:30 local.
  ExpectDate("Thu, 01 Jan 2026 08:00:00 +0800", 2026, 1, 1, 8, 0, 0);  // midnight UTC
  ExpectDate("Thu, 01 Jan 2026 08:00:00 GMT", 2026, 1, 1, 16, 0, 0);
  ExpectDate("Thu, 01 Jan 2026 08:00:00 -0130", 2026, 1, 1, 17, 30, 0);
  // Two-digit years split between 79 and 80: 79 becomes 2079 and 80 becomes 1980.
  ExpectDate("01 Jan 79 00:00:00 GMT", 2079, 1, 1, 8, 0, 0);
  ExpectDate("01 Jan 80 00:00:00 GMT", 1980, 1, 1, 8, 0, 0);
  ExpectDate("01 Jan 99 00:00:00 GMT", 1999, 1, 1, 8, 0, 0);
  ExpectDate("01 Jan 100 00:00:00 GMT", 100, 1, 1, 8, 0, 0);  // three digits are the year as it stands
  ExpectDate("Sun, 6-Nov-94 08:49:37 GMT", 1994, 11, 6, 16, 49, 37);  // a dash right after one digit
  ExpectDate("Sun, 06 November 1994 08:49:37 GMT", 1994, 11, 6, 16, 49, 37);
  ExpectDate("Tue, 29 Feb 2000 00:00:00 GMT", 2000, 2, 29, 8, 0, 0);  // a leap year of a century
  // Without a time the date is midnight UTC, 08:00 here.
  ExpectDate("Fri, 01 Jan 2027", 2027, 1, 1, 8, 0, 0);
  ExpectDate("Fri, xx Jan 2027 00:00:00 GMT", 2027, 1, 1, 8, 0, 0);  // a day that is no number is the 1st
}

// Each of these yields 0: empty or blank text, an unknown month, 31 February, a missing or
// unreadable year and time, and 29 February in 1900 and 2100, which are not leap years.
TEST_F(LocalZone, UnreadableDatesAreZero) {
  for (const char* text : {"", "   ", "garbage", "06 Foo 1994 08:49:37 GMT", "31 Feb 2026 00:00:00 GMT",
                           "Sun, 06 Nov", "Sun, 06 Nov xx yy", "-", "Mon,", "Wed, 29 Feb 1900 00:00:00 GMT",
                           "Sat, 29 Feb 2100 00:00:00 GMT"})
    EXPECT_EQ(InternetStrToDateTime(text), 0) << text;
}

// The writer gives local time with the local offset and the day without a leading zero. "XST+3:30"
// lies 3 h 30 min west, hence "-0330", and each form reads back to the same instant.
TEST_F(LocalZone, WritesWithTheLocalOffsetAndReadsBack) {
  TDateTime t = EncodeDateTime(2026, 12, 3, 7, 5, 9);
  std::string s = DateTimeToInternetStr(t);
  EXPECT_EQ(s, "Thu, 3 Dec 2026 07:05:09 +0800");
  EXPECT_NEAR(InternetStrToDateTime(s), t, 0.5 / 86400);
  setenv("TZ", "XST+3:30", 1);
  tzset();
  EXPECT_EQ(DateTimeToInternetStr(t), "Thu, 3 Dec 2026 07:05:09 -0330");
  EXPECT_NEAR(InternetStrToDateTime(DateTimeToInternetStr(t)), t, 0.5 / 86400);
  // Local time equal to UTC counts as ahead or equal: "+".
  setenv("TZ", "UTC0", 1);
  tzset();
  EXPECT_EQ(DateTimeToInternetStr(t), "Thu, 3 Dec 2026 07:05:09 +0000");
}

}  // namespace
