// A small HTTP server on 127.0.0.1 for the Win32 tests: each request path gets a scripted answer
// (paths without one get the answer for the others, by default "404 Not Found"); every request is
// recorded. One connection at a time, one request per connection.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavlox::wine_test {

struct ScriptedAnswer {
  enum class Kind { Bytes, Silent } kind = Kind::Bytes;
  std::string headBytes;  // sent for HEAD
  std::string getBytes;   // sent for GET
  // Waits (bounded) for the client to close first, so that it reads every byte of a long answer.
  bool waitForClientClose = true;
};

class LoopbackServer {
 public:
  // Port 0 picks a free port. `Ok()` is false when the port could not be bound.
  explicit LoopbackServer(unsigned short port = 0);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool Ok() const { return listener_ != INVALID_SOCKET; }
  int Port() const { return port_; }
  // "127.0.0.1:<port>".
  std::string Host() const;
  std::string Url(const std::string& path) const;
  void Answer(const std::string& path, ScriptedAnswer answer);
  // The answer for every path without one of its own.
  void AnswerOthers(ScriptedAnswer answer);
  // "METHOD path" of every request, in order.
  std::vector<std::string> Requests();
  // How many requests asked for `path`.
  size_t CountPath(const std::string& path);

  // A complete response with the given status line, extra headers and body.
  static std::string Response(const std::string& status, const std::string& body, const std::string& headers = {},
                              bool withLength = true);
  // A short HTML page for any method, the connection closed right after it.
  static ScriptedAnswer Page(const std::string& html = "<p>hello</p>\n");

 private:
  void Run();
  void Serve(SOCKET client);
  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, ScriptedAnswer> answers_;
  ScriptedAnswer others_;
  std::vector<std::string> requests_;
  std::vector<SOCKET> silent_;
  std::thread thread_;
};

}  // namespace tavlox::wine_test
