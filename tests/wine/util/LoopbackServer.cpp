/*
 * Runs the scripted HTTP server on a background thread. The constructor binds and listens on the
 * loopback address, then starts Run, which polls the listener and hands each accepted connection
 * to Serve, one after another. Serve reads one header block, records "METHOD path", picks the
 * answer under the shared mutex, sends it and closes. Answer, AnswerOthers and Requests take the
 * same mutex, so a test can script and inspect from its own thread while the server runs. The
 * destructor joins the thread before closing the listener and the held sockets of silent answers.
 */
#include "tests/wine/util/LoopbackServer.h"

#include <ws2tcpip.h>

#include <algorithm>

namespace tavlox::wine_test {

LoopbackServer::LoopbackServer(unsigned short port) {
  // The same bytes serve HEAD and GET for paths without an answer of their own.
  others_.getBytes = others_.headBytes = Response("404 Not Found", "missing");
  WSADATA wsa;
  WSAStartup(MAKEWORD(2, 2), &wsa);
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  // On failure listener_ becomes INVALID_SOCKET, so Ok() is false, no thread starts and port_
  // stays 0.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 16) != 0) {
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
    return;
  }
  int len = sizeof addr;
  // With port 0 the system chose the port; getsockname reads back the one actually bound.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
  for (SOCKET s : silent_) closesocket(s);
  WSACleanup();
}

std::string LoopbackServer::Host() const { return "127.0.0.1:" + std::to_string(port_); }

std::string LoopbackServer::Url(const std::string& path) const { return "http://" + Host() + path; }

void LoopbackServer::Answer(const std::string& path, ScriptedAnswer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = std::move(answer);
}

void LoopbackServer::AnswerOthers(ScriptedAnswer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  others_ = std::move(answer);
}

std::vector<std::string> LoopbackServer::Requests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

size_t LoopbackServer::CountPath(const std::string& path) {
  const auto requests = Requests();
  // Each record is "METHOD path", so the path is the text after the first space: "GET /a" gives
  // "/a".
  return std::count_if(requests.begin(), requests.end(),
                       [&](const std::string& r) { return r.substr(r.find(' ') + 1) == path; });
}

std::string LoopbackServer::Response(const std::string& status, const std::string& body, const std::string& headers,
                                     bool withLength) {
  std::string r = "HTTP/1.1 " + status + "\r\n" + headers;
  if (withLength) r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  r += "Connection: close\r\n\r\n" + body;
  return r;
}

ScriptedAnswer LoopbackServer::Page(const std::string& html) {
  ScriptedAnswer page;
  page.headBytes = page.getBytes = Response("200 OK", html, "Content-Type: text/html\r\n");
  page.waitForClientClose = false;
  return page;
}

void LoopbackServer::Run() {
  while (!stop_) {
    // Polled, so that the destructor's stop is seen without closing the socket under accept.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(listener_, &set);
    timeval tv{0, 50000};
    // A 50 ms timeout or an error loops back to check stop_.
    if (select(0, &set, nullptr, nullptr, &tv) <= 0) continue;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    // Serve runs on this thread, so a slow client holds up every later connection.
    Serve(client);
  }
}

void LoopbackServer::Serve(SOCKET client) {
  // One request per connection: read the header block. A client that connects and sends nothing
  // (a browser opening a spare connection) is given up after a while.
  std::string in;
  char buffer[4096];
  // Winsock takes this timeout as a DWORD in milliseconds: each recv waits at most 2 s.
  DWORD headLimit = 2000;
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&headLimit), sizeof headLimit);
  // Reading stops at the end of the headers, at 64 KiB, or on close, error or timeout; any request
  // body is ignored.
  while (in.find("\r\n\r\n") == std::string::npos && in.size() < 65536) {
    int n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    in.append(buffer, n);
  }
  const std::string line = in.substr(0, in.find("\r\n"));
  const std::string method = line.substr(0, line.find(' '));
  // "GET /x HTTP/1.1" gives method "GET" and, after the cut at the next space, path "/x"; a line
  // without a space gives an empty path.
  std::string path = method.size() < line.size() ? line.substr(method.size() + 1) : std::string();
  path = path.substr(0, path.find(' '));
  ScriptedAnswer answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A client that sent nothing is not recorded, yet it is still answered from the lookup under
    // the empty path.
    if (!line.empty()) requests_.push_back(method + " " + path);
    auto it = answers_.find(path);
    answer = it != answers_.end() ? it->second : others_;
  }
  if (answer.kind == ScriptedAnswer::Kind::Silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The client is left waiting; this socket is closed only by the destructor.
    silent_.push_back(client);  // accepted, never answered
    return;
  }
  const std::string& out = method == "HEAD" ? answer.headBytes : answer.getBytes;
  size_t sent = 0;
  while (sent < out.size()) {
    // Sends at most 64 KiB per call and gives up on the first failed send.
    int n = send(client, out.data() + sent, static_cast<int>(std::min<size_t>(out.size() - sent, 65536)), 0);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  // The half-close tells the client the response is complete.
  shutdown(client, SD_SEND);
  if (answer.waitForClientClose) {
    DWORD limit = 5000;
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limit), sizeof limit);
    // Let the client read everything before the socket goes.
    while (recv(client, buffer, sizeof buffer, 0) > 0) {
    }
  }
  closesocket(client);
}

}  // namespace tavlox::wine_test
