// The socket stack on Windows Sockets 2. WS2_32.DLL is loaded by name when the stack is created
// and each of its functions is looked up on its first call; nothing links against it.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/Numbers.h"
#include "base/SystemMessage.h"
#include "http/NetException.h"
#include "http/SocketStack.h"

namespace {

const char kLibraryName[] = "WS2_32.DLL";

// These are shared by every stack and every entry: set once in LoadAndStart and cleared by
// CleanupAtExit.
HMODULE g_library = nullptr;
bool g_started = false;

// The system's text is added only for a nonzero code. Example: code 0 gives the title alone as the
// message.
[[noreturn]] void RaiseStubError(const std::string& title, DWORD code) {
  std::string sys = code ? tavlox::base::SystemMessage(code) : std::string();
  std::string message = title;
  if (code) message += ": " + sys;
  throw ENetWS2StubError(title, code, sys, message);
}

// Ends the library's use at process end, and only after it was started.
void CleanupAtExit() {
  if (g_started) {
    // WSACleanup is looked up directly rather than through an entry, so a missing function is
    // skipped at exit instead of raised.
    auto cleanup = reinterpret_cast<int(WSAAPI*)()>(reinterpret_cast<void*>(GetProcAddress(g_library, "WSACleanup")));
    if (cleanup) cleanup();
    g_started = false;
  }
  if (g_library) {
    FreeLibrary(g_library);
    g_library = nullptr;
  }
}

// One entry point of the library: looked up by name on its first call, called directly after.
template <typename Fn>
class Ws2Entry {
 public:
  explicit Ws2Entry(const char* name) : name_(name) {}
  // After the first lookup the address comes from one acquire load. Two threads that miss at once
  // both look it up and store the same address.
  Fn Get() {
    if (Fn fn = fn_.load(std::memory_order_acquire)) return fn;
    // Called before any stack has loaded the library, or after the cleanup at exit, this raises
    // WSANOTINITIALISED.
    if (!g_library) RaiseStubError(std::string("Error on call Winsock2 library function ") + name_, WSANOTINITIALISED);
    FARPROC p = GetProcAddress(g_library, name_);
    // A library without the function fails the call; nothing proceeds without it.
    if (!p) RaiseStubError(std::string("Error on call Winsock2 library function ") + name_, GetLastError());
    Fn fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
    fn_.store(fn, std::memory_order_release);
    return fn;
  }

 private:
  const char* name_;
  std::atomic<Fn> fn_{nullptr};
};

// Each entry p_<name> takes its function type from the header's declaration of that function and
// looks it up by the same name. Example: WS2_ENTRY(recv) defines p_recv, typed like ::recv, which
// looks up "recv".
#define WS2_ENTRY(name) Ws2Entry<decltype(&::name)> p_##name(#name)
WS2_ENTRY(socket);
WS2_ENTRY(bind);
WS2_ENTRY(getsockname);
WS2_ENTRY(getpeername);
WS2_ENTRY(gethostbyname);
WS2_ENTRY(setsockopt);
WS2_ENTRY(connect);
WS2_ENTRY(select);
WS2_ENTRY(recv);
WS2_ENTRY(send);
WS2_ENTRY(shutdown);
WS2_ENTRY(closesocket);
WS2_ENTRY(WSAGetLastError);
WS2_ENTRY(htons);
WS2_ENTRY(ntohs);
#undef WS2_ENTRY

// Runs once per process and asks for version 2.2. The cleanup is registered right after the load,
// so the library is freed even when the start fails. If the lambda throws, call_once counts it as
// not run, and the next stack tries again.
void LoadAndStart() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_library = LoadLibraryA(kLibraryName);
    if (!g_library) RaiseStubError(std::string("Error on loading Winsock2 library (") + kLibraryName + ")", GetLastError());
    std::atexit(CleanupAtExit);
    auto startup = reinterpret_cast<int(WSAAPI*)(WORD, LPWSADATA)>(
        reinterpret_cast<void*>(GetProcAddress(g_library, "WSAStartup")));
    WSADATA data{};
    if (!startup || startup(MAKEWORD(2, 2), &data) != 0) throw ENetStackInitializationFailed("Winsock Initialization Error.");
    g_started = true;
  });
  // The flag is false here only once CleanupAtExit has reset it, so a stack created during exit
  // fails instead of using an ended library.
  if (!g_started) throw ENetStackInitializationFailed("Winsock Initialization Error.");
}

// Copies the four address bytes in network order.
std::string Dotted(const in_addr& a) {
  std::array<uint8_t, 4> bytes;
  std::memcpy(bytes.data(), &a, 4);
  return tavlox::base::DottedQuadText(bytes);
}

sockaddr_in Address(const std::string& ip, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  // Uses the loaded library's htons, so this needs LoadAndStart to have run.
  a.sin_port = p_htons.Get()(u_short(port));
  const std::array<uint8_t, 4> bytes = tavlox::base::DottedQuadBytes(ip);
  std::memcpy(&a.sin_addr, bytes.data(), 4);
  return a;
}

class TNetStackWindows : public TNetStack {
 public:
  // A stack that exists has a loaded and started library, because the constructor throws
  // otherwise.
  TNetStackWindows() { LoadAndStart(); }

  TNetSocket NewSocket() override {
    SOCKET s = p_socket.Get()(AF_INET, SOCK_STREAM, 0);
    return s == INVALID_SOCKET ? kNetInvalidSocket : TNetSocket(s);
  }
  int Bind(TNetSocket s, const std::string& ip, int port) override {
    sockaddr_in a = Address(ip.empty() ? "0.0.0.0" : ip, port);
    // On failure the code stays with the library and WSAGetLastError reads it later, so nothing is
    // recorded here, unlike the POSIX stack.
    return p_bind.Get()(SOCKET(s), reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 0 : -1;
  }
  int GetSockName(TNetSocket s, std::string& ip, int& port) override {
    sockaddr_in a{};
    int len = sizeof a;
    if (p_getsockname.Get()(SOCKET(s), reinterpret_cast<sockaddr*>(&a), &len) != 0) return -1;
    ip = Dotted(a.sin_addr);
    port = p_ntohs.Get()(a.sin_port);
    return 0;
  }
  int GetPeerName(TNetSocket s, std::string& ip, int& port) override {
    sockaddr_in a{};
    int len = sizeof a;
    if (p_getpeername.Get()(SOCKET(s), reinterpret_cast<sockaddr*>(&a), &len) != 0) return -1;
    ip = Dotted(a.sin_addr);
    port = p_ntohs.Get()(a.sin_port);
    return 0;
  }
  int Connect(TNetSocket s, const std::string& ip, int port) override {
    if (port < 0 || port > 65535) {
      // The port check is kept as a flag that the next WSAGetLastError reports.
      portError_ = true;
      return -1;
    }
    sockaddr_in a = Address(ip, port);
    return p_connect.Get()(SOCKET(s), reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 0 : -1;
  }
  int SetNoDelay(TNetSocket s) override {
    DWORD one = 1;
    return p_setsockopt.Get()(SOCKET(s), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one) == 0 ? 0 : -1;
  }
  int Select(TNetSocket s, int timeoutMs) override {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(SOCKET(s), &set);
    // Example: 2500 ms gives 2 seconds and 500000 microseconds.
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    // A negative wait passes no timeout, which makes select wait without limit.
    int r = p_select.Get()(0, &set, nullptr, nullptr, timeoutMs < 0 ? nullptr : &tv);
    return r == SOCKET_ERROR ? -1 : r;
  }
  int Recv(TNetSocket s, void* buffer, int count) override {
    int r = p_recv.Get()(SOCKET(s), static_cast<char*>(buffer), count, 0);
    return r == SOCKET_ERROR ? -1 : r;
  }
  int Send(TNetSocket s, const void* data, int count) override {
    int r = p_send.Get()(SOCKET(s), static_cast<const char*>(data), count, 0);
    return r == SOCKET_ERROR ? -1 : r;
  }
  // The value of how is passed on unchanged: in Windows Sockets 0 shuts down receiving, 1 sending
  // and 2 both.
  void Shutdown(TNetSocket s, int how) override { p_shutdown.Get()(SOCKET(s), how); }
  void CloseSocket(TNetSocket s) override { p_closesocket.Get()(SOCKET(s)); }
  bool AbortConnect(TNetSocket s) override {
    // Closing the socket is what ends a blocking connect here; the connecting thread then fails
    // with 10038 or 10009, which it ignores.
    p_closesocket.Get()(SOCKET(s));
    return true;
  }
  // Each flag answers a single query and is cleared when reported, with the host flag taking
  // precedence. Otherwise the code is the library's own last error.
  int WSAGetLastError() override {
    if (hostWithoutAddress_) {
      hostWithoutAddress_ = false;
      return WSAHOST_NOT_FOUND;
    }
    if (portError_) {
      portError_ = false;
      return WSAEADDRNOTAVAIL;
    }
    return p_WSAGetLastError.Get()();
  }
  bool HostByName(const std::string& host, std::string& dotted) override {
    hostent* h = p_gethostbyname.Get()(host.c_str());
    // When the lookup itself fails, the next WSAGetLastError reports the library's own code.
    if (!h) return false;
    if (h->h_addrtype != AF_INET || !h->h_addr_list || !h->h_addr_list[0]) {
      // A name without an IPv4 address is not found for this client.
      portError_ = false;
      hostWithoutAddress_ = true;
      return false;
    }
    // Only the first address in the list is used.
    dotted = Dotted(*reinterpret_cast<in_addr*>(h->h_addr_list[0]));
    return true;
  }

 private:
  bool portError_ = false;
  bool hostWithoutAddress_ = false;
};

}  // namespace

// Returns a new stack that the caller owns; creating it loads the library.
TNetStack* CreatePlatformStack() { return new TNetStackWindows; }
