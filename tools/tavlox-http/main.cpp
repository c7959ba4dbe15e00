// tavlox-http: runs GET and HEAD requests in order on one client object (so keep-alive and
// cookies carry from one request to the next) and prints one JSON object per request.
//
//   tavlox-http [--events] [--read-timeout MS] [--body hex|none] [--out FILE] (--get URL | --head URL)...
//
// Exit status: 0 when every request succeeded, 1 when any failed, 2 for a usage error.
// The JSON is built in RequestJson.h.
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "RequestJson.h"
#include "http/NetHTTP.h"

namespace {

// Written to stdout for --help, and to stderr by Usage after a problem.
const char kUsage[] =
    "usage: tavlox-http [--events] [--read-timeout MS] [--body hex|none] [--out FILE] (--get URL | --head URL)...\n"
    "  --get URL          GET the URL (into memory, or appended to FILE with --out)\n"
    "  --head URL         HEAD the URL\n"
    "  --events           list the progress and status events of each request\n"
    "  --read-timeout MS  wait limit in ms of the connect and of each receive (default 0: no limit)\n"
    "  --body hex|none    print the body as lowercase hex (default) or not at all\n"
    "  --out FILE         write GET bodies to FILE instead of memory (no body_hex then)\n"
    "Prints one JSON object per request. Exit status 0: all succeeded, 1: any failed, 2: usage error.\n";

// One request from the command line; get is true for --get and false for --head.
struct Job {
  bool get;
  std::string url;
};

// Returns 2, the usage-error exit status, so callers can return its result straight from main.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "tavlox-http: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Binary mode stops Windows from turning each line's "\n" into "\r\n".
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  bool events = false, bodyHex = true;
  int readTimeout = 0;
  std::optional<std::string> outPath;
  std::vector<Job> jobs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it. It gives null when the
    // option comes last, so "--get" alone is a usage error and nothing is read past argv.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--events") {
      events = true;
    } else if (a == "--read-timeout") {
      const char* v = value();
      if (!v) return Usage("--read-timeout needs a value");
      char* end = nullptr;
      long ms = std::strtol(v, &end, 10);
      // An empty value fails on !*v and "5s" fails on *end. Negatives and anything above
      // 2147483647 are rejected, which keeps int(ms) in range where long is wider than int.
      if (!*v || *end || ms < 0 || ms > 2147483647L) return Usage(std::string("bad --read-timeout value: ") + v);
      readTimeout = int(ms);
    } else if (a == "--body") {
      const char* v = value();
      if (!v || (std::strcmp(v, "hex") != 0 && std::strcmp(v, "none") != 0)) return Usage("--body takes hex or none");
      bodyHex = std::strcmp(v, "hex") == 0;
    } else if (a == "--out") {
      const char* v = value();
      if (!v) return Usage("--out needs a file name");
      outPath = v;
    } else if (a == "--get" || a == "--head") {
      const char* v = value();
      if (!v) return Usage(a + " needs a URL");
      // Jobs keep command-line order. Options may stand anywhere, and they apply to every job
      // because parsing ends before the first request.
      jobs.push_back({a == "--get", v});
    } else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      return Usage("unknown argument: " + a);
    }
  }
  if (jobs.empty()) return Usage("no request given");

  std::unique_ptr<TFileStream> file;
  if (outPath) {
    try {
      // Opened once before any request, so every GET writes into this one stream in job order. If
      // it cannot be opened, the tool exits with 1 before any JSON is printed.
      file = std::make_unique<TFileStream>(*outPath, TFileStream::Mode::Create);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tavlox-http: %s\n", e.what());
      return 1;
    }
  }

  TNetHTTP http;
  http.SetReadTimeout(readTimeout);
  std::vector<std::string> eventList;
  if (events) tavlox::tools::CollectEvents(http, eventList);

  bool allOk = true;
  for (const Job& job : jobs) {
    // The event handlers keep appending to this one vector, so it is cleared for each job to make
    // each line list only its own events.
    eventList.clear();
    // A new stream for each job makes body_hex show this GET's body alone.
    TMemoryStream memory;
    tavlox::tools::RequestReport report;
    report.get = job.get;
    report.url = job.url;
    // RunRequest catches the request's exceptions and sets report.ok, so a failed request becomes
    // an "error" member and the loop goes on.
    report.error = tavlox::tools::RunRequest(
        [&] {
          if (job.get)
            http.FetchInto(job.url, file ? static_cast<TNetStream&>(*file) : memory);
          else
            http.ProbeHead(job.url);
        },
        report.ok);
    // One failure makes the exit status 1, yet the later jobs still run.
    allOk = allOk && report.ok;
    // body_hex appears only for hex output without --out; for a HEAD job RequestLine writes null
    // there.
    if (bodyHex && !file) report.body = &memory;
    if (events) report.events = &eventList;
    const std::string line = tavlox::tools::RequestLine(http, report);
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Flushed after each line so a reader gets each result as its request finishes.
    std::fflush(stdout);
  }
  return allOk ? 0 : 1;
}
