// Test helper: a small HTTP server on a loopback port. It records the request line of every
// request and answers each with a short page, closing the connection.
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavlox::testing {

// Owns one listening socket and one background thread; requests_ is shared between that thread and
// callers, guarded by mutex_.
class LoopbackServer {
 public:
  // Port 0 picks a free port. `ok()` is false when the port could not be bound.
  explicit LoopbackServer(unsigned short port = 0) {
    WSADATA wsa;
    // Each server makes its own WSAStartup call, balanced by the WSACleanup in the destructor.
    WSAStartup(MAKEWORD(2, 2), &wsa);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    // On failure listener_ becomes INVALID_SOCKET, so Ok() is false, no thread starts, and the
    // destructor skips the close and the join.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 16) != 0) {
      closesocket(listener_);
      listener_ = INVALID_SOCKET;
      return;
    }
    int len = sizeof addr;
    // Reads back the port actually bound, which matters when port 0 let the system choose one.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // Setting stop_ before closing the listener lets Serve leave at its next check. That happens
    // within one 50 ms select timeout, or after a connection in progress finishes.
    stop_ = true;
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
    if (thread_.joinable()) thread_.join();
    WSACleanup();
  }
  bool Ok() const { return listener_ != INVALID_SOCKET; }
  unsigned short Port() const { return port_; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  // Request lines seen so far ("GET /path HTTP/1.1").
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  // Surrounding the path with spaces matches it only as a whole request target, so "/a" does not
  // count "/ab".
  size_t CountPath(const std::string& path) {
    size_t n = 0;
    for (auto& r : Requests())
      if (r.find(" " + path + " ") != std::string::npos) ++n;
    return n;
  }

 private:
  void Serve() {
    while (!stop_) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(listener_, &set);
      timeval tv{0, 50000};
      // The short select timeout keeps the loop checking stop_ instead of blocking in accept.
      if (select(0, &set, nullptr, nullptr, &tv) <= 0) continue;
      SOCKET s = accept(listener_, nullptr, nullptr);
      if (s == INVALID_SOCKET) continue;
      std::string head;
      char buf[2048];
      DWORD timeout = 2000;
      setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
      // Reads until the blank line that ends the headers, the 64 KiB cap, a 2-second receive
      // timeout, or a closed connection.
      while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        int n = recv(s, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, n);
      }
      // Only the request line is recorded; a connection that sent no complete line is still
      // answered but not logged.
      auto eol = head.find("\r\n");
      if (eol != std::string::npos) {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(head.substr(0, eol));
      }
      // Content-Length 13 is the byte count of "<p>hello</p>\n": 3 + 5 + 4 + 1.
      const char reply[] =
          "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 13\r\nConnection: close\r\n\r\n<p>hello</p>\n";
      // sizeof includes the terminating NUL, which is not sent.
      send(s, reply, sizeof reply - 1, 0);
      // Shutting down the sending side first signals the end of the reply before the socket is
      // closed.
      shutdown(s, SD_SEND);
      closesocket(s);
    }
  }

  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace tavlox::testing
