// A loopback TCP server that plays a script: for each accepted connection in turn, a list of
// steps (expect exact request bytes, send bytes, pause, close, reset, stall until the end).
// What arrived differently from the script is collected in Errors().
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
using ServerSocket = SOCKET;
// With these two macros, the shared code below can test for and close sockets alike on Windows and
// POSIX.
#define SCRIPTED_INVALID INVALID_SOCKET
#define scripted_close closesocket
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
using ServerSocket = int;
#define SCRIPTED_INVALID (-1)
#define scripted_close ::close
#endif

struct ScriptStep {
  // Expect and Send use bytes, Delay uses ms, and the other kinds use neither.
  enum Kind { Expect, Send, Delay, Close, Reset, Stall, ExpectClose } kind;
  std::string bytes;
  int ms = 0;
};

// These builders keep scripts short. Each one fills only the member its kind reads.
inline ScriptStep Expect(std::string bytes) { return {ScriptStep::Expect, std::move(bytes), 0}; }
inline ScriptStep Send(std::string bytes) { return {ScriptStep::Send, std::move(bytes), 0}; }
inline ScriptStep Delay(int ms) { return {ScriptStep::Delay, {}, ms}; }
inline ScriptStep Close() { return {ScriptStep::Close, {}, 0}; }
inline ScriptStep Reset() { return {ScriptStep::Reset, {}, 0}; }
// Keeps the connection open and silent until the server is stopped.
inline ScriptStep Stall() { return {ScriptStep::Stall, {}, 0}; }
// Waits until the client closes its side (reads must return 0).
inline ScriptStep ExpectClose() { return {ScriptStep::ExpectClose, {}, 0}; }

using ConnectionScript = std::vector<ScriptStep>;

// The constructor binds and listens, so Port and Url work before Start. Start runs the script on a
// thread. Errors and Received call Stop first, so they read the vectors only after that thread has
// ended. The destructor calls Stop too.
class ScriptedServer {
 public:
  // Listens at once; Start plays the script (the port is known before the script is written).
  ScriptedServer() {
#ifdef _WIN32
    WSADATA d;
    // Called for each instance. Winsock counts startups, so several servers in one test can
    // coexist.
    WSAStartup(MAKEWORD(2, 2), &d);
#endif
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    // Lets a later test bind without waiting for sockets of an earlier server to leave their
    // closing state.
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&one), sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port. getsockname then reads the chosen one back into a.
    a.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listen_, 8);
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  // Delegates to the default constructor so the socket is listening before the script starts.
  explicit ScriptedServer(std::vector<ConnectionScript> connections) : ScriptedServer() { Start(std::move(connections)); }
  // Call at most once. Assigning to thread_ while a previous thread is still joinable ends the
  // program.
  void Start(std::vector<ConnectionScript> connections) {
    script_ = std::move(connections);
    thread_ = std::thread([this] { Run(); });
  }
  ~ScriptedServer() { Stop(); }

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Ends stalls and waits for the rest of the script (expected bytes and closes are still awaited,
  // up to their own time limits).
  void Stop() {
    // Set before joining so Run's polling loops notice it within about 20 ms. A second Stop finds
    // nothing to join or close.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_ != SCRIPTED_INVALID) {
      scripted_close(listen_);
      listen_ = SCRIPTED_INVALID;
    }
  }
  // Because of the Stop inside, calling this ends the server. The returned list is complete.
  std::vector<std::string> Errors() {
    Stop();
    std::lock_guard l(m_);
    return errors_;
  }
  // Atomic, so it may be read while the script is still running.
  int Accepted() const { return accepted_; }
  // Everything received on each connection.
  std::vector<std::string> Received() {
    Stop();
    std::lock_guard l(m_);
    return received_;
  }

 private:
  // Returns true when s has data, a closed peer, or a pending connection within ms. It returns
  // false on timeout or failure. For example, 20 ms becomes {0, 20000} microseconds for select.
  bool WaitReadable(ServerSocket s, int ms) {
#ifdef _WIN32
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    return select(0, &set, nullptr, nullptr, &tv) > 0;
#else
    pollfd p{s, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
#endif
  }
  void Error(const std::string& e) {
    std::lock_guard l(m_);
    errors_.push_back(e);
  }
  // Plays the scripts in order, one connection each. Each connection has 20 s to arrive; it is
  // polled every 20 ms so Stop can interrupt the wait.
  void Run() {
    for (size_t ci = 0; ci < script_.size(); ++ci) {
      ServerSocket c = SCRIPTED_INVALID;
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        if (WaitReadable(listen_, 20)) {
          c = ::accept(listen_, nullptr, nullptr);
          break;
        }
      }
      if (c == SCRIPTED_INVALID) {
        // An early Stop is not an error. It only ends the run.
        if (!stop_) Error("connection " + std::to_string(ci) + " never came");
        return;
      }
      ++accepted_;
      {
        std::lock_guard l(m_);
        // One entry per accepted connection, so received_[i] belongs to connection i.
        received_.emplace_back();
      }
      bool closed = false;
      for (const ScriptStep& step : script_[ci]) {
        if (closed) break;
        switch (step.kind) {
          case ScriptStep::Expect: {
            std::string got;
            // Reads for up to 10 s but never past the expected length. Bytes meant for the next
            // Expect stay in the socket. For example, if 50 bytes are expected and 30 have
            // arrived, want is min(4096, 20) = 20.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (got.size() < step.bytes.size() && std::chrono::steady_clock::now() < until) {
              if (!WaitReadable(c, 20)) continue;
              char buf[4096];
              size_t want = std::min(sizeof buf, step.bytes.size() - got.size());
              int n = ::recv(c, buf, int(want), 0);
              // A peer close (0) or a failure ends the read early. The comparison below then
              // reports the shortfall.
              if (n <= 0) break;
              got.append(buf, size_t(n));
            }
            {
              std::lock_guard l(m_);
              received_.back() += got;
            }
            // Mismatches are recorded, not thrown. The script continues on this connection.
            if (got != step.bytes) Error("connection " + std::to_string(ci) + ": expected [" + step.bytes + "] got [" + got + "]");
            break;
          }
          case ScriptStep::Send: {
            size_t sent = 0;
            while (sent < step.bytes.size()) {
              // send may take only part of the buffer, so the loop resumes at the offset until all
              // bytes are out.
              int n = ::send(c, step.bytes.data() + sent, int(step.bytes.size() - sent), 0);
              if (n <= 0) break;
              sent += size_t(n);
            }
            break;
          }
          case ScriptStep::Delay:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.ms));
            break;
          case ScriptStep::Close:
            scripted_close(c);
            closed = true;
            break;
          case ScriptStep::Reset: {
            // Linger on with a zero timeout makes the close send a reset instead of an orderly
            // shutdown.
            linger lg{1, 0};
            setsockopt(c, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&lg), sizeof lg);
            scripted_close(c);
            closed = true;
            break;
          }
          case ScriptStep::Stall:
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
          case ScriptStep::ExpectClose: {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            bool sawClose = false;
            // Data that arrives before the close is kept in received_, not treated as an error.
            // Only recv returning 0 or failing counts as the close.
            while (std::chrono::steady_clock::now() < until) {
              if (!WaitReadable(c, 20)) continue;
              char buf[256];
              int n = ::recv(c, buf, sizeof buf, 0);
              if (n <= 0) {
                sawClose = true;
                break;
              }
              std::lock_guard l(m_);
              received_.back().append(buf, size_t(n));
            }
            if (!sawClose) Error("connection " + std::to_string(ci) + ": the client did not close");
            break;
          }
        }
      }
      // Closes connections whose script has no Close or Reset step before moving to the next one.
      if (!closed) scripted_close(c);
    }
    // No connection beyond the script may come.
    while (!stop_) {
      if (WaitReadable(listen_, 20)) {
        ServerSocket c = ::accept(listen_, nullptr, nullptr);
        if (c != SCRIPTED_INVALID) scripted_close(c);
        Error("an unexpected extra connection");
      }
    }
  }

  // Written by Start before the thread begins and read only by that thread.
  std::vector<ConnectionScript> script_;
  ServerSocket listen_ = SCRIPTED_INVALID;
  int port_ = 0;
  std::thread thread_;
  // Shared between the test thread and the script thread, like accepted_.
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  // Guards errors_ and received_, which both threads touch.
  std::mutex m_;
  std::vector<std::string> errors_;
  std::vector<std::string> received_;
};

// A loopback port where nothing listens (connections to it are refused).
inline int RefusedPort() {
  // Start is never called, so the destructor only closes the listener, leaving the port without
  // one.
  ScriptedServer gone;
  return gone.Port();
}
