// The client's Windows Sockets back end for real: the library is loaded by name at run time;
// connect, send, receive, closes, resets, time limits, a refused port and an unknown host.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "http/NetHTTP.h"
#include "tests/native/http/ScriptedServer.h"
#include "tests/native/http/UnansweredListener.h"

namespace {

using Strings = std::vector<std::string>;

std::string Request(const std::string& method, const std::string& target, const std::string& host,
                    const std::string& extra = "") {
  return method + " " + target + " HTTP/1.1\r\nContent-Type: text/html\r\nHost: " + host +
         "\r\nAccept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Net Library)\r\n" + extra + "\r\n";
}
// The Host value for a loopback server is the numeric address plus the server's own port, so the
// expected Host line matches what the client derives from s.Url().
std::string HostOf(const ScriptedServer& s) { return "127.0.0.1:" + std::to_string(s.Port()); }

// One scripted connection serves both requests in order: the HEAD, then a GET that must carry the
// cookie set by the HEAD reply. Accepted() == 1 checks that the client kept that connection open
// for the GET instead of opening a new one.
TEST(Winsock, GetAndHeadOnOneKeptConnectionWithCookies) {
  ScriptedServer s;
  std::string big(100000, 'z');
  s.Start({{Expect(Request("HEAD", "/QvodSetup3_blue.exe", HostOf(s))),
            Send("HTTP/1.1 200 OK\r\nSet-Cookie: sid=7; path=/\r\nContent-Length: 100000\r\n\r\n"),
            Expect(Request("GET", "/QvodSetup3_blue.exe", HostOf(s), "Cookie: sid=7\r\n")),
            Send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + big), Close()}});
  TNetHTTP h;
  Strings work;
  // Only the count is recorded. The last count reported must equal the full body length, 100000.
  h.OnWork = [&](TNetHTTP&, TWorkMode m, int64_t n) { work.push_back(std::to_string(n)); };
  h.ProbeHead(s.Url("/QvodSetup3_blue.exe"));
  EXPECT_EQ(h.LastResponse().ContentLength(), 100000);
  TMemoryStream m;
  h.FetchInto(s.Url("/QvodSetup3_blue.exe"), m);
  EXPECT_EQ(m.Bytes(), big);
  EXPECT_TRUE(h.LastBodyComplete());
  ASSERT_FALSE(work.empty());
  EXPECT_EQ(work.back(), "100000");
  EXPECT_EQ(s.Errors(), Strings{});
  EXPECT_EQ(s.Accepted(), 1);
}

// Two scripted connections, one per request, and each closes after its reply. /a has no
// Content-Length, so its 40000 bytes end only at the close. /b is chunked: one 5-byte chunk
// "hello", then the zero-size chunk that ends the body.
TEST(Winsock, ReadToCloseAndChunked) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/a", HostOf(s))), Send("HTTP/1.1 200 OK\r\n\r\n" + std::string(40000, 'c')), Close()},
           {Expect(Request("GET", "/b", HostOf(s))),
            Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"), Close()}});
  TNetHTTP h;
  EXPECT_EQ(h.FetchText(s.Url("/a")), std::string(40000, 'c'));
  EXPECT_EQ(h.FetchText(s.Url("/b")), "hello");
  EXPECT_EQ(s.Errors(), Strings{});
}

// A 404 reply is thrown rather than returned. The exception keeps the reply code, the status line
// as its message, and the body "nope" read by its Content-Length of 4.
TEST(Winsock, ProtocolErrorCarriesTheBody) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/tavlox/ver.txt", HostOf(s))),
            Send("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope"), Close()}});
  TNetHTTP h;
  try {
    h.FetchText(s.Url("/tavlox/ver.txt"));
    FAIL();
  } catch (const ENetHTTPProtocolException& e) {
    EXPECT_EQ(e.ReplyCode(), 404);
    EXPECT_EQ(e.Message(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(e.ReplyBody(), "nope");
  }
}

// The server reads the request and closes without sending a single byte. That case is reported as
// a graceful close, not as a socket error.
TEST(Winsock, ServerCloseBeforeTheStatusLine) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Close()}});
  TNetHTTP h;
  try {
    h.FetchText(s.Url("/"));
    FAIL();
  } catch (const ENetConnClosedGracefully& e) {
    EXPECT_EQ(e.Message(), "Connection Closed Gracefully.");
  }
}

// Stall keeps the connection open with no answer. The 250 ms lower bound checks that the 300 ms
// limit was actually waited for, not failed at once, with 50 ms of slack for the clock.
TEST(Winsock, ReadTimeoutWithALimit) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Stall()}});
  TNetHTTP h;
  h.SetReadTimeout(300);
  auto t0 = std::chrono::steady_clock::now();
  try {
    h.FetchText(s.Url("/"));
    FAIL();
  } catch (const ENetReadTimeout& e) {
    EXPECT_EQ(e.Message(), "Read Timeout");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(250));
}

TEST(Winsock, ResetByThePeer) {
  ScriptedServer s;
  // The header promises 100 bytes, but only "ab" arrives before the reset 100 ms later. Either
  // outcome is accepted: a socket error 10054, or a return whose body is marked incomplete.
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nab"), Delay(100), Reset()}});
  TNetHTTP h;
  try {
    h.FetchText(s.Url("/"));
    // Some stacks report the reset as a plain end: the counted body then ends short.
    EXPECT_FALSE(h.LastBodyComplete());
  } catch (const ENetSocketError& e) {
    EXPECT_EQ(e.SocketErrorCode(), 10054);
    EXPECT_EQ(e.Message(), "Socket Error # 10054\r\nConnection reset by peer.");
  }
}

// The server is destroyed at the end of the inner block, so the port it held has no listener when
// the client connects.
TEST(Winsock, RefusedPort) {
  int port;
  {
    ScriptedServer gone;
    port = gone.Port();
  }
  TNetHTTP h;
  try {
    h.FetchText("http://127.0.0.1:" + std::to_string(port) + "/");
    FAIL();
  } catch (const ENetSocketError& e) {
    EXPECT_EQ(e.SocketErrorCode(), 10061);
    EXPECT_EQ(e.Message(), "Socket Error # 10061\r\nConnection refused.");
  }
}

// The read limit also bounds the connect: a helper thread connects while the caller waits.
TEST(Winsock, LimitedConnectToAListenerThatAnswersNothing) {
  // With a 500 ms limit the connect must fail as a connect timeout after at least 450 ms and well
  // under 10 s. The status list must show exactly one hsConnecting and no hsConnected.
  UnansweredListener quiet;
  TNetHTTP h;
  h.SetReadTimeout(500);
  Strings status;
  h.OnStatus = [&](TNetHTTP&, TNetStatus st, const std::string&) { status.push_back(StatusName(st)); };
  const auto t0 = std::chrono::steady_clock::now();
  try {
    h.FetchText(quiet.Url("/tavlox/ver.txt"));
    FAIL();
  } catch (const ENetConnectTimeout& e) {
    EXPECT_EQ(e.Message(), "Connect timed out.");
  }
  const auto took = std::chrono::steady_clock::now() - t0;
  EXPECT_GE(took, std::chrono::milliseconds(450));
  EXPECT_LT(took, std::chrono::milliseconds(10000)) << "not the system's own connect time-out";
  EXPECT_EQ(std::count(status.begin(), status.end(), "hsConnecting"), 1);
  EXPECT_EQ(std::count(status.begin(), status.end(), "hsConnected"), 0);
  // After the timeout the component is closed and has read no status line, which is what lets the
  // same object fetch normally below.
  EXPECT_FALSE(h.IsOpen());
  EXPECT_FALSE(h.LastStatusRead());

  // The same component connects normally afterwards.
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), Close()}});
  EXPECT_EQ(h.FetchText(s.Url("/")), "ok");
  EXPECT_EQ(s.Errors(), Strings{});
}

// Under a limit, a refused connect surfaces as ENetConnectException with the refused text. After
// that, with a 60 s limit, a connect that succeeds must return in under 10 s, so the limit is only
// an upper bound.
TEST(Winsock, LimitedConnectRefusedAndAnswered) {
  TNetHTTP h;
  h.SetReadTimeout(5000);
  try {
    h.FetchText("http://127.0.0.1:" + std::to_string(RefusedPort()) + "/");
    FAIL();
  } catch (const ENetConnectException& e) {
    EXPECT_EQ(e.Message(), "Socket Error # 10061\r\nConnection refused.");
  }
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), Close()}});
  h.SetReadTimeout(60000);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(h.FetchText(s.Url("/")), "ok");
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(10000)) << "the limit is not waited out";
  EXPECT_EQ(s.Errors(), Strings{});
}

TEST(Winsock, UnknownHost) {
  TNetHTTP h;
  Strings status;
  h.OnStatus = [&](TNetHTTP&, TNetStatus, const std::string& t) { status.push_back(t); };
  try {
    h.FetchText("http://no-such-host.invalid/");
    FAIL();
  } catch (const ENetSocketError& e) {
    // The name cannot resolve (".invalid" is reserved for that). Where a name server answers, the
    // platform says 11001; a machine without one (a sandbox without a network) says 11002, a code
    // the message table lacks.
    const int code = e.SocketErrorCode();
    EXPECT_TRUE(code == 11001 || code == 11002) << code;
    if (code == 11001) EXPECT_EQ(e.Message(), "Socket Error # 11001\r\nHost not found.");
    if (code == 11002) EXPECT_EQ(e.Message(), "Socket Error # 11002\r\n");  // a code the table lacks
  }
  // Before the lookup fails, a status text names the host being resolved.
  EXPECT_NE(std::find(status.begin(), status.end(), "Resolving hostname no-such-host.invalid."), status.end());
}

// The host is written "LocalHost" in mixed case. The Host header keeps that case, and no
// hsResolving status may appear, so this name is handled without a lookup.
TEST(Winsock, LocalhostNeedsNoLookup) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", "LocalHost:" + std::to_string(s.Port()))), Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), Close()}});
  TNetHTTP h;
  Strings status;
  h.OnStatus = [&](TNetHTTP&, TNetStatus st, const std::string& t) { status.push_back(StatusName(st)); };
  EXPECT_EQ(h.FetchText("http://LocalHost:" + std::to_string(s.Port()) + "/"), "ok");
  EXPECT_EQ(std::find(status.begin(), status.end(), "hsResolving"), status.end());
  EXPECT_EQ(s.Errors(), Strings{});
}

}  // namespace
