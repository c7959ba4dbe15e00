// The cookie store: parsing, the domain check, replacing, expiry and the Cookie header.
#include <gtest/gtest.h>

#include "http/Cookies.h"
#include "http/InternetDate.h"
#include "http/NetException.h"
#include "http/NetURI.h"

namespace {

std::string HeaderFor(TNetCookieManager& m, const std::string& url) {
  return m.CookieHeaderFor(TNetURI(url), TNetCookieManager::Channel::Plain);
}

TEST(Cookie, ParsesNameValueAndAttributes) {
  TNetCookieRFC2109 c;
  c.Parse("sid=abc=def; path=\"/x/\"; Domain=.example.com; expires=Wed, 01 Jan 2031 00:00:00 GMT; secure; Max-Age=60;");
  EXPECT_EQ(c.ItemName, "sid");
  EXPECT_EQ(c.ItemValue, "abc=def");
  EXPECT_EQ(c.ItemPath, "/x/");
  EXPECT_EQ(c.ItemDomain, ".example.com");
  EXPECT_EQ(c.ExpiryText, "Wed, 01 Jan 2031 00:00:00 GMT");
  EXPECT_TRUE(c.SecureOnly);
  EXPECT_EQ(c.MaxAgeSeconds, 60);
  EXPECT_EQ(c.Flavor, TNetCookieFlavor::RFC2109);

  TNetCookieRFC2109 bare;
  bare.Parse("novalue");
  EXPECT_EQ(bare.ItemName, "");
  EXPECT_EQ(bare.ItemValue, "");

  TNetCookieRFC2109 maxAge;
  maxAge.Parse("a=1; max-age=3600; path=/; path=/ignored");
  EXPECT_EQ(maxAge.Flavor, TNetCookieFlavor::Netscape);
  EXPECT_EQ(maxAge.ItemPath, "/") << "the first occurrence of an attribute counts";
  TDateTime expiry = InternetStrToDateTime(maxAge.ExpiryText);
  EXPECT_NEAR(expiry, NowLocal() + 3600.0 / 86400, 5.0 / 86400);
}

TEST(Cookie, Rfc2965Ports) {
  TNetCookieRFC2965 c;
  c.Parse("a=1; Port=\"80, 8080\"; Discard; CommentURL=http://x/");
  EXPECT_EQ(c.Ports, (std::vector<int>{80, 8080}));
  EXPECT_TRUE(c.DiscardFlag);
  EXPECT_EQ(c.CommentLink, "http://x/");
  TNetCookieRFC2965 none;
  none.Parse("a=1");
  EXPECT_EQ(none.Ports, (std::vector<int>{80}));
  TNetCookieRFC2965 bad;
  EXPECT_THROW(bad.Parse("a=1; Port=\"80,x\""), EConvertError);
}

TEST(Cookie, DomainCheck) {
  const struct {
    const char *domain, *host;
    bool accepted;
  } cases[] = {
      {"", "www.example.com", true},
      {"www.example.com", "www.example.com", true},
      {"WWW.example.com", "www.example.com", false},  // an exact host name is compared with case
      {".example.com", "www.example.com", true},
      {".example.com", "a.www.example.com", false},  // only one label below the domain
      {"example.com", "www.example.com", false},
      {"", "127.0.0.1", true},
      {"127.0.0.1", "127.0.0.1", true},
      {".0.0.1", "127.0.0.1", false},
      {"localhost", "localhost", true},
      // A host that begins with a dot (no real one does) is compared without case.
      {".example.com", ".EXAMPLE.com", true},
      {".example.com", ".example.org", false},
  };
  for (const auto& c : cases) {
    TNetCookieRFC2109 k;
    k.Parse(std::string("a=1; path=/") + (*c.domain ? std::string("; domain=") + c.domain : std::string()));
    EXPECT_EQ(k.CheckDomain(c.host), c.accepted) << c.domain << " from " << c.host;
  }
}

TEST(CookieManager, SendsBackWhatItMay) {
  TNetCookieManager m;
  m.AcceptCookie("sid=1; path=/", "h.example");
  m.AcceptCookie("nopath=1", "h.example");
  m.AcceptCookie("empty=; path=/", "h.example");
  m.AcceptCookie("sec=1; path=/; secure", "h.example");
  m.AcceptCookie("old=1; path=/; expires=Thu, 01 Jan 1998 00:00:00 GMT", "h.example");
  m.AcceptCookie("bad=1; path=/; expires=not a date", "h.example");
  m.AcceptCookie("other=1; path=/; domain=elsewhere.example", "h.example");
  EXPECT_EQ(m.Count(), 6u);  // the foreign domain is rejected
  EXPECT_EQ(HeaderFor(m, "http://h.example/any/dir/x.txt"), "sid=1");
  EXPECT_EQ(m.Count(), 4u) << "expired and unreadable expiry dates are dropped";
  EXPECT_EQ(m.CookieHeaderFor(TNetURI("http://h.example/"), TNetCookieManager::Channel::Secure), "sec=1; sid=1");
  EXPECT_EQ(HeaderFor(m, "http://other.example/"), "");
}

TEST(CookieManager, LongerPathsFirstAndReplacementInPlace) {
  TNetCookieManager m;
  m.AcceptCookie("root=r; path=/", "upd.example");
  m.AcceptCookie("sub=s; path=/tavlox/", "upd.example");
  m.AcceptCookie("root2=r2; path=/", "upd.example");
  EXPECT_EQ(HeaderFor(m, "http://upd.example/tavlox/ver.txt"), "sub=s; root2=r2; root=r");
  EXPECT_EQ(HeaderFor(m, "http://upd.example/other/"), "root2=r2; root=r");
  // A path goes only at the start of the directory, not anywhere in it.
  EXPECT_EQ(HeaderFor(m, "http://upd.example/x/tavlox/ver.txt"), "root2=r2; root=r");
  // Same domain and name, another path: the newer cookie replaces the stored one.
  m.AcceptCookie("ROOT=new; path=/tavlox/", "upd.example");
  EXPECT_EQ(m.Count(), 3u);
  EXPECT_EQ(HeaderFor(m, "http://upd.example/tavlox/ver.txt"), "sub=s; ROOT=new; root2=r2");
  EXPECT_EQ(HeaderFor(m, "http://upd.example/"), "root2=r2");
}

TEST(CookieManager, DotDomainReachesSiblingHosts) {
  TNetCookieManager m;
  m.AcceptCookie("d=1; path=/; domain=.example.com", "a.example.com");
  EXPECT_EQ(HeaderFor(m, "http://b.example.com/"), "d=1");
  EXPECT_EQ(HeaderFor(m, "http://deep.b.example.com/"), "d=1");
  EXPECT_EQ(HeaderFor(m, "http://example.org/"), "");
}

// A cookie goes back only to hosts of its own domain: the domain is matched at a label boundary,
// never as text inside another host name.
TEST(CookieManager, SentOnlyToTheHostsOfItsDomain) {
  static const struct {
    const char* sender;  // the host that set the cookie
    const char* domain;  // its domain attribute ("" for none)
    const char* host;    // the host of a later request
    bool sent;
  } tests[] = {
      // A domain with a leading dot: the domain itself, the sender, its siblings, every host below.
      {"www.example.com", ".example.com", "example.com", true},
      {"www.example.com", ".example.com", "www.example.com", true},
      {"www.example.com", ".example.com", "img.example.com", true},
      {"www.example.com", ".example.com", "a.b.example.com", true},
      {"www.example.com", ".example.com", "WWW.Example.COM", true},
      // ... and no host that merely contains its text.
      {"www.example.com", ".example.com", "example.com.attacker.net", false},
      {"www.example.com", ".example.com", "www.example.com.attacker.net", false},
      {"www.example.com", ".example.com", "myexample.com", false},
      {"www.example.com", ".example.com", "www.myexample.com", false},
      {"www.example.com", ".example.com", "example.co", false},
      {"www.example.com", ".example.com", "xample.com", false},
      // Set without a domain: exactly the sender, not even the hosts below it.
      {"example.com", "", "example.com", true},
      {"example.com", "", "EXAMPLE.com", true},
      {"example.com", "", "www.example.com", false},
      {"example.com", "", "myexample.com", false},
      {"example.com", "", "example.com.attacker.net", false},
      {"example.com", "", "ample.com", false},
      {"example.com", "", "com", false},
      // A domain without a leading dot, from exactly that host.
      {"h.example", "h.example", "h.example", true},
      {"h.example", "h.example", "xh.example", false},
      {"h.example", "h.example", "h.example.org", false},
      {"h.example", "h.example", "a.h.example", false},
      // Hosts without a dot, and addresses.
      {"localhost", "", "localhost", true},
      {"localhost", "", "notlocalhost", false},
      {"localhost", "", "localhost.attacker.net", false},
      {"127.0.0.1", "", "127.0.0.1", true},
      {"127.0.0.1", "", "27.0.0.1", false},
      {"127.0.0.1", "", "127.0.0.10", false},
      {"127.0.0.1", "", "127.0.0.1.attacker.net", false},
  };
  for (const auto& t : tests) {
    TNetCookieManager m;
    m.AcceptCookie(std::string("k=v; path=/") + (*t.domain ? std::string("; domain=") + t.domain : ""), t.sender);
    ASSERT_EQ(m.Count(), 1u) << t.domain << " from " << t.sender;
    EXPECT_EQ(HeaderFor(m, std::string("http://") + t.host + "/x/y.txt"), t.sent ? "k=v" : "")
        << t.domain << " from " << t.sender << " to " << t.host;
  }
}

TEST(CookieManager, DomainMatchingAtLabelBoundaries) {
  static const struct {
    const char *host, *domain;
    bool matches;
  } tests[] = {
      {"example.com", "example.com", true},     {"example.com", ".example.com", true},
      {"a.example.com", ".example.com", true},  {"a.example.com", "example.com", false},
      {"aexample.com", ".example.com", false},  {"aexample.com", "example.com", false},
      {"example.com.", ".example.com", false},  {"example.comx", "example.com", false},
      {"", "", true},                            {"a", "", false},
      {"a.", "", false},                         {".", ".", true},
      {"", ".", true},                           {"x", ".x", true},
      {"EXAMPLE.COM", "example.com", true},      {"x.example.com", ".EXAMPLE.com", true},
      {"com", ".example.com", false},            {"example.com", "..example.com", false},
  };
  for (const auto& t : tests)
    EXPECT_EQ(CookieDomainMatches(t.host, t.domain), t.matches) << "host [" << t.host << "] domain [" << t.domain << "]";
}

TEST(CookieManager, NewCookieEventMayRefuse) {
  TNetCookieManager m;
  m.OnNewCookie = [](TNetCookieManager&, TNetNetscapeCookie& c, bool& accept) { accept = c.ItemName != "no"; };
  m.AcceptCookie("no=1; path=/", "h");
  m.AcceptCookie("yes=1; path=/", "h");
  EXPECT_EQ(HeaderFor(m, "http://h/"), "yes=1");
}

}  // namespace
