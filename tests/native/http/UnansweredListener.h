// A loopback listener whose accept queue is full and never drained, for tests of connects with a
// time limit. Loopback only: tests never aim a connection attempt at any other address.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

// A loopback listener whose accept queue is full and never drained: the system drops further
// connection attempts unanswered (they neither succeed nor are refused) until it is closed.
class UnansweredListener {
 public:
  UnansweredListener() {
#ifdef _WIN32
    WSADATA d;
    WSAStartup(MAKEWORD(2, 2), &d);
#endif
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listen_, 0);
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Connections that are never accepted fill the queue; the ones beyond it stay unanswered too.
    for (int i = 0; i < 4; ++i) {
      Socket c = ::socket(AF_INET, SOCK_STREAM, 0);
#ifdef _WIN32
      u_long nonBlocking = 1;
      ioctlsocket(c, FIONBIO, &nonBlocking);
#else
      fcntl(c, F_SETFL, fcntl(c, F_GETFL) | O_NONBLOCK);
#endif
      ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      fillers_.push_back(c);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ~UnansweredListener() {
    for (Socket c : fillers_) CloseSocket(c);
    CloseSocket(listen_);
  }
  UnansweredListener(const UnansweredListener&) = delete;
  UnansweredListener& operator=(const UnansweredListener&) = delete;
  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
#ifdef _WIN32
  using Socket = SOCKET;
  static constexpr Socket kInvalid = INVALID_SOCKET;
  static void CloseSocket(Socket s) { closesocket(s); }
#else
  using Socket = int;
  static constexpr Socket kInvalid = -1;
  static void CloseSocket(Socket s) { ::close(s); }
#endif
  Socket listen_ = kInvalid;
  int port_ = 0;
  std::vector<Socket> fillers_;
};
