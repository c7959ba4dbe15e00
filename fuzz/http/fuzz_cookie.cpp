// Cookie parsing and the store: arbitrary Set-cookie values from arbitrary hosts, then a Cookie
// header for an arbitrary URL.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "http/Cookies.h"
#include "http/NetException.h"
#include "http/NetURI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Fields separated by newlines: host, then values; the last one is the URL asked about.
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    parts.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  TNetCookieManager m;
  const std::string host = parts[0];
  for (size_t i = 1; i + 1 < parts.size(); ++i) {
    try {
      if (i % 2) m.AcceptCookie(parts[i], host);
      else m.AcceptCookie2(parts[i], host);
    } catch (const EConvertError&) {
    }
  }
  const TNetURI uri(parts.back());
  const std::string header =
      m.CookieHeaderFor(uri, (size & 1) ? TNetCookieManager::Channel::Secure : TNetCookieManager::Channel::Plain);
  if (!header.empty()) {
    // Cookies go only to a host that ends with a stored domain (its leading dot aside) right
    // after a dot, or is that domain.
    auto upper = [](std::string t) {
      for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      return t;
    };
    const std::string host = upper(uri.HostName);
    bool owned = false;
    for (const TNetCookieList& d : m.CookieCollection().Domains) {
      if (d.Cookies.empty()) continue;
      std::string tail = upper(d.Domain);
      if (!tail.empty() && tail[0] == '.') tail.erase(0, 1);
      if (host.size() < tail.size() || host.compare(host.size() - tail.size(), tail.size(), tail) != 0) continue;
      if (host.size() == tail.size() || host[host.size() - tail.size() - 1] == '.') owned = true;
    }
    if (!owned) __builtin_trap();
  }
  return 0;
}
