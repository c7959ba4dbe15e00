/*
 * Parses Set-cookie and Set-cookie2 values into cookie objects, files them per domain in the
 * manager, and builds the Cookie header for a request. Parse splits a value at semicolons into a
 * name=value pair and upper-cased attributes. CheckDomain then accepts the cookie and fills in its
 * domain, and Store files it under that domain, replacing a cookie of the same name.
 * CookieHeaderFor first drops expired cookies, then keeps those whose domain, path and channel fit
 * the URI. The collection's mutex is held exclusively while storing or dropping, and shared while
 * counting or building a header.
 */
#include "http/Cookies.h"

#include <algorithm>
#include <mutex>

#include "base/AnsiText.h"
#include "base/Numbers.h"
#include "http/InternetDate.h"
#include "http/NetURI.h"

using tavlox::base::SameText;
using tavlox::base::Trim;
using tavlox::base::UpperAscii;

namespace {
// The value of the first "NAME=value" part with that name (already upper-cased), if any.
bool FindAttribute(const std::vector<std::string>& parts, const std::string& name, std::string& value) {
  for (const std::string& p : parts) {
    size_t eq = p.find('=');
    // Only the text before the first '=' is compared, byte for byte, so names match only because
    // Parse upper-cased them; a part without '=', such as SECURE, never matches here.
    if (eq != std::string::npos && p.compare(0, eq, name) == 0 && eq == name.size()) {
      value = p.substr(eq + 1);
      return true;
    }
  }
  return false;
}
// A whole-part match that is case-sensitive: "SECURE" matches, but "SECURE=1" does not.
bool HasWord(const std::vector<std::string>& parts, const std::string& word) {
  return std::find(parts.begin(), parts.end(), word) != parts.end();
}
}  // namespace

void TNetNetscapeCookie::Parse(const std::string& value) {
  // An identical value returns at once with every field unchanged, including an expiry derived
  // from Max-Age at the first parse.
  if (value == SourceText) return;
  SourceText = value;
  std::vector<std::string> parts;
  // Without a semicolon the whole value is one untrimmed part. Otherwise each part is trimmed, and
  // empty parts between semicolons are kept, but an empty last part, as in "a=b;", is dropped.
  if (value.find(';') == std::string::npos) {
    parts.push_back(value);
  } else {
    size_t start = 0;
    while (true) {
      size_t semi = value.find(';', start);
      std::string part(
          Trim(std::string_view(value).substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
      if (semi == std::string::npos) {
        if (!part.empty()) parts.push_back(part);
        break;
      }
      parts.push_back(part);
      start = semi + 1;
    }
  }
  // Fields are reset so that attributes missing from this value do not survive an earlier parse;
  // Flavor is not reset.
  ItemName.clear(); ItemValue.clear(); ItemPath.clear(); ItemDomain.clear(); ExpiryText.clear();
  SecureOnly = false; MaxAgeSeconds = -1; VersionText.clear(); CommentText.clear(); CommentLink.clear();
  DiscardFlag = false; Ports.clear();
  if (parts.empty()) return;

  const std::string& first = parts[0];
  size_t eq = first.find('=');
  // The split is at the first '=': "a=b=c" gives name "a" and value "b=c". A first part without
  // '=' leaves both empty.
  if (eq != std::string::npos) {
    ItemName = first.substr(0, eq);
    ItemValue = first.substr(eq + 1);
  }
  // Only the attribute name is upper-cased: "Path=/Docs" becomes "PATH=/Docs".
  parts.erase(parts.begin());
  for (std::string& p : parts) {
    size_t e = p.find('=');
    p = e == std::string::npos ? UpperAscii(p) : UpperAscii(p.substr(0, e)) + p.substr(e);
  }

  std::string v;
  if (FindAttribute(parts, "PATH", v)) {
    // One double quote is stripped from each end, each end on its own.
    if (!v.empty() && v.front() == '"') v.erase(0, 1);
    if (!v.empty() && v.back() == '"') v.pop_back();
    ItemPath = v;
  }
  bool hasExpires = FindAttribute(parts, "EXPIRES", ExpiryText);
  FindAttribute(parts, "DOMAIN", ItemDomain);
  SecureOnly = HasWord(parts, "SECURE");

  // A Max-Age that ParseDecimal rejects leaves -1, which is the same as having no Max-Age.
  if (FindAttribute(parts, "MAX-AGE", v)) {
    auto n = tavlox::base::ParseDecimal(v);
    MaxAgeSeconds = n ? *n : -1;
  }
  FindAttribute(parts, "VERSION", VersionText);
  FindAttribute(parts, "COMMENT", CommentText);
  // With no Expires, a Max-Age of 0 or more becomes an expiry text of now plus that many seconds
  // as a fraction of a day (3600 adds 1/24). When Expires is present, its text is kept and Max-Age
  // is not turned into one.
  if (!hasExpires) {
    Flavor = TNetCookieFlavor::Netscape;
    if (MaxAgeSeconds >= 0) ExpiryText = DateTimeToInternetStr(NowLocal() + double(MaxAgeSeconds) / 86400.0);
  }

  // Only Set-cookie2 cookies read these attributes. With no Port the list is {80}, and an unquoted
  // Port value leaves the list empty. "\"80, 8080\"" gives {80, 8080}.
  if (dynamic_cast<TNetCookieRFC2965*>(this)) {
    FindAttribute(parts, "COMMENTURL", CommentLink);
    DiscardFlag = HasWord(parts, "DISCARD");
    if (!FindAttribute(parts, "PORT", v)) {
      Ports.assign(1, 80);
    } else if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
      std::string list = v.substr(1, v.size() - 2);
      size_t start = 0;
      while (true) {
        size_t comma = list.find(',', start);
        Ports.push_back(tavlox::base::ToDecimal32(
            Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start))));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
  }
}

bool TNetNetscapeCookie::CheckDomain(const std::string& host) {
  if (ItemDomain.empty()) ItemDomain = host;
  const std::string& h = host;
  if (tavlox::base::IsDottedQuad(h)) return ItemDomain == h;
  size_t hostDot = h.find('.');
  std::string fromDot = hostDot == std::string::npos ? std::string() : h.substr(hostDot);
  if (!(hostDot != std::string::npos && h[0] == '.')) {
    if (!tavlox::base::IsDottedQuad(ItemDomain) && !(!ItemDomain.empty() && ItemDomain[0] == '.'))
      return ItemDomain == h;
    return ItemDomain == fromDot;
  }
  return SameText(ItemDomain, fromDot);
}

bool CookieDomainMatches(const std::string& host, const std::string& domain) {
  const std::string h = UpperAscii(host);
  const std::string d = UpperAscii(domain);
  const bool dotted = !d.empty() && d[0] == '.';
  auto endsWith = [&h](const std::string& tail) {
    return h.size() >= tail.size() && h.compare(h.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (h == (dotted ? d.substr(1) : d)) return true;
  // Only a domain with a leading dot reaches further: to every host below it. A domain without
  // one (a cookie set without a domain keeps its sender's host) goes to exactly that host; a
  // host below it may be somebody else's (a user's page under a hosting provider's name).
  return dotted && endsWith(d);
}

TNetCookieManager::TNetCookieManager() = default;

// Expired cookies are dropped before OnDestroy sees the collection, and anything the handler
// throws is swallowed.
TNetCookieManager::~TNetCookieManager() {
  DropExpired();
  if (OnDestroy) {
    try {
      OnDestroy(*this, cookies_);
    } catch (...) {
    }
  }
}

// Set-cookie values become RFC 2109 cookies and Set-cookie2 values become RFC 2965 ones; the class
// alone decides whether Parse reads Port, Discard and CommentURL.
void TNetCookieManager::AcceptCookie(const std::string& value, const std::string& host) {
  auto c = std::make_unique<TNetCookieRFC2109>();
  c->Parse(value);
  Store(std::move(c), host);
}

void TNetCookieManager::AcceptCookie2(const std::string& value, const std::string& host) {
  auto c = std::make_unique<TNetCookieRFC2965>();
  c->Parse(value);
  Store(std::move(c), host);
}

void TNetCookieManager::Store(std::unique_ptr<TNetNetscapeCookie> cookie, const std::string& host) {
  // The domain check and OnNewCookie run before the lock is taken; the handler may veto the cookie
  // or change the domain and name used for filing below.
  if (!cookie->CheckDomain(host)) return;
  bool accept = true;
  if (OnNewCookie) OnNewCookie(*this, *cookie, accept);
  if (!accept) return;
  std::unique_lock lock(cookies_.Lock);
  // Domains and names are matched ignoring case, and an unknown domain gets a new list at the end.
  auto d = std::find_if(cookies_.Domains.begin(), cookies_.Domains.end(),
                        [&](const TNetCookieList& l) { return SameText(l.Domain, cookie->ItemDomain); });
  if (d == cookies_.Domains.end()) {
    cookies_.Domains.push_back(TNetCookieList{cookie->ItemDomain, {}});
    d = cookies_.Domains.end() - 1;
  }
  // Replacing the cookie in place keeps each list in the order in which names first appeared.
  for (auto& stored : d->Cookies)
    if (SameText(stored->ItemName, cookie->ItemName)) {
      // Same domain and name: the newer cookie takes the stored one's place in the list.
      stored = std::move(cookie);
      return;
    }
  d->Cookies.push_back(std::move(cookie));
}

// Cookies without an expiry text stay until the manager is destroyed. An unreadable expiry parses
// as 0 and is dropped along with past ones.
void TNetCookieManager::DropExpired() {
  std::unique_lock lock(cookies_.Lock);
  const TDateTime now = NowLocal();
  for (auto& d : cookies_.Domains) {
    auto& list = d.Cookies;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::unique_ptr<TNetNetscapeCookie>& c) {
                                if (c->ExpiryText.empty()) return false;
                                TDateTime expiry = InternetStrToDateTime(c->ExpiryText);
                                return expiry == 0 || expiry < now;
                              }),
               list.end());
  }
}

// The count is taken under a shared lock, summed over every domain list.
size_t TNetCookieManager::Count() const {
  std::shared_lock lock(cookies_.Lock);
  size_t n = 0;
  for (const auto& d : cookies_.Domains) n += d.Cookies.size();
  return n;
}

// Taken is emitted in reverse, so paths that sort later come first. With a at "/" and b at
// "/docs", the result is "b=2; a=1".
std::string TNetCookieManager::CookieHeaderFor(const TNetURI& uri, Channel channel) {
  DropExpired();
  std::shared_lock lock(cookies_.Lock);
  std::vector<const TNetNetscapeCookie*> taken;  // ascending by path, equal paths newest first
  for (const auto& d : cookies_.Domains) {
    if (!CookieDomainMatches(uri.HostName, d.Domain)) continue;
    for (auto it = d.Cookies.rbegin(); it != d.Cookies.rend(); ++it) {
      const TNetNetscapeCookie& c = **it;
      // A cookie without a path is never sent. The path matches as a plain prefix of the URI's
      // directory, so "/doc" matches "/docs/". Cookies with an empty value are skipped too.
      if (c.ItemPath.empty() || uri.Directory.compare(0, c.ItemPath.size(), c.ItemPath) != 0) continue;
      if (c.SecureOnly && channel != Channel::Secure) continue;
      if (c.ItemValue.empty()) continue;
      auto pos = std::lower_bound(taken.begin(), taken.end(), &c,
                                  [](const TNetNetscapeCookie* a, const TNetNetscapeCookie* b) {
                                    return tavlox::base::CompareText(a->ItemPath, b->ItemPath) < 0;
                                  });
      taken.insert(pos, &c);
    }
  }
  std::string value;
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
    if (!value.empty()) value += "; ";
    value += (*it)->ItemName + "=" + (*it)->ItemValue;
  }
  return value;
}
