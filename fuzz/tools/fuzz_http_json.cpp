// The lines of tavlox-http: a HEAD and a GET of a fuzzed URL on one client whose socket reads the
// rest of the input (../http/MemoryStack.h), each printed as the tool prints it, events and body
// included. Every line must be valid JSON (strict UTF-8 included) and give back the URL, the
// status line and the header lines byte for byte.
//
// Input: a flags byte (bit 0: the GET first), the URL's length and bytes, then the socket's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../FuzzCheck.h"
#include "../http/MemoryStack.h"
#include "JsonCheck.h"
#include "RequestJson.h"

using tavlox::fuzzing::JsonCheck;

using tavlox::fuzzing::Check;

namespace {

bool Has(const std::vector<std::string>& strings, const std::string& s) {
  return std::find(strings.begin(), strings.end(), s) != strings.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool getFirst = data[0] & 1;
  const size_t urlLength = std::min<size_t>(data[1], size - 2);
  std::string url(reinterpret_cast<const char*>(data + 2), urlLength);
  // A URL without a host goes nowhere; most inputs should reach the socket.
  if (!(data[0] & 2)) url = "http://fuzz.example/" + url;
  tavlox::fuzzing::FeedMemoryStack(data + 2 + urlLength, size - 2 - urlLength);

  TNetHTTP http;
  std::vector<std::string> events;
  tavlox::tools::CollectEvents(http, events);
  for (const bool get : {getFirst, !getFirst}) {
    events.clear();
    TMemoryStream memory;
    tavlox::tools::RequestReport report;
    report.get = get;
    report.url = url;
    report.error = tavlox::tools::RunRequest(
        [&] {
          if (get)
            http.FetchInto(url, memory);
          else
            http.ProbeHead(url);
        },
        report.ok);
    report.body = &memory;
    report.events = &events;
    const std::string line = tavlox::tools::RequestLine(http, report);
    Check(!line.empty() && line.back() == '\n');
    std::vector<std::string> strings;
    Check(JsonCheck::Valid(line, &strings));
    Check(Has(strings, url));
    if (http.LastStatusRead()) {
      Check(Has(strings, http.LastResponse().StatusLine));
      for (const std::string& h : http.LastResponse().HeaderLines.Lines) Check(Has(strings, h));
    }
  }
  return 0;
}
