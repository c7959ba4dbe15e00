// The HTTP client against a scripted loopback server: the request bytes, status judging, bodies,
// keep-alive, cookies across requests and progress events.
#include <gtest/gtest.h>

#include <chrono>

#include "ScriptedServer.h"
#include "http/NetHTTP.h"

namespace {

using Strings = std::vector<std::string>;

// Every request built by Request carries this line. Extra headers come after it.
const std::string kUserAgent = "User-Agent: Mozilla/3.0 (compatible; Net Library)\r\n";

std::string Request(const std::string& method, const std::string& target, const std::string& host,
                    const std::string& extra = "") {
  return method + " " + target + " HTTP/1.1\r\nContent-Type: text/html\r\nHost: " + host +
         "\r\nAccept: text/html, */*\r\n" + kUserAgent + extra + "\r\n";
}

// The port is always included, since the server's port is never 80 in practice. HostHeaderAndPort
// shows the client keeps a non-default port in Host.
std::string HostOf(const ScriptedServer& s) { return "127.0.0.1:" + std::to_string(s.Port()); }

// Records every event of a client as text.
struct Recorder {
  Strings events;
  // The handlers capture this, so a Recorder must stay in place while the client can still fire
  // events.
  explicit Recorder(TNetHTTP& h) {
    h.OnWorkBegin = [this](TNetHTTP&, TWorkMode m, int64_t n) {
      events.push_back(std::string("work_begin ") + (m == wmRead ? "read " : "write ") + std::to_string(n));
    };
    h.OnWork = [this](TNetHTTP&, TWorkMode m, int64_t n) {
      events.push_back(std::string("work ") + (m == wmRead ? "read " : "write ") + std::to_string(n));
    };
    h.OnWorkEnd = [this](TNetHTTP&, TWorkMode m) { events.push_back(std::string("work_end ") + (m == wmRead ? "read" : "write")); };
    h.OnStatus = [this](TNetHTTP&, TNetStatus s, const std::string& t) { events.push_back(std::string(StatusName(s)) + " " + t); };
  }
};

// All four requests are in one connection's script. A new connection would be an error, and so
// would a client that never closes after CloseConnection. ExpectClose waits for that close.
TEST(HttpClient, SendsExactlyTheseRequestLines) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/tavlox/ver.txt", HostOf(s))),
                     Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n1.2"),
                     Expect(Request("HEAD", "/QvodSetup3_blue.exe", HostOf(s))),
                     Send("HTTP/1.1 200 OK\r\nContent-Length: 12345\r\n\r\n"),
                     Expect(Request("GET", "/d/f.php?a=1", HostOf(s))),  // fragment dropped, no credentials sent
                     Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
                     Expect(Request("GET", "/a b/\xc4\xe3.exe", HostOf(s))),  // bytes as they stand
                     Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"), ExpectClose()}});
  TNetHTTP h;
  EXPECT_EQ(h.FetchText(s.Url("/tavlox/ver.txt")), "1.2");
  h.ProbeHead(s.Url("/QvodSetup3_blue.exe"));
  EXPECT_EQ(h.LastResponse().ContentLength(), 12345);
  // The user:pw part and the #frag fragment must not reach the wire. The matching Expect holds
  // only the path and query.
  EXPECT_EQ(h.FetchText("http://user:pw@127.0.0.1:" + std::to_string(s.Port()) + "/d/f.php?a=1#frag"), "");
  EXPECT_EQ(h.FetchText(s.Url("/a b/\xc4\xe3.exe")), "");
  h.CloseConnection();
  EXPECT_EQ(s.Errors(), Strings{});
  EXPECT_EQ(s.Accepted(), 1) << "keep-alive: every request on one connection";
}

// The .invalid domain never resolves, so each fetch fails at the lookup. Host and Port are already
// set by then and can be checked. The cases show port 80 is left out of Host, other ports stay in,
// and the scheme is matched regardless of case.
TEST(HttpClient, HostHeaderAndPort) {
  // An unknown host fails at the lookup, after the target has been prepared.
  const struct {
    const char *url, *host;
    int port;
  } cases[] = {{"http://h.invalid/x", "h.invalid", 80},
               {"http://h.invalid:80/x", "h.invalid", 80},
               {"http://h.invalid:8080/x", "h.invalid:8080", 8080},
               {"HTTP://h.invalid/x", "h.invalid", 80}};
  for (const auto& c : cases) {
    TNetHTTP h;
    EXPECT_THROW(h.FetchText(c.url), ENetSocketError) << c.url;
    EXPECT_EQ(h.Request.Host, c.host);
    EXPECT_EQ(h.Port, c.port);
  }
}

// Each unsupported URL fails with its own exception type: https at the I/O handler check, ftp as
// an unknown protocol with an empty message, and a non-numeric port at number conversion.
TEST(HttpClient, RefusesWhatItCannotSpeak) {
  TNetHTTP h;
  try {
    h.FetchText("https://h.invalid/x");
    FAIL();
  } catch (const ENetIOHandlerPropInvalid& e) {
    EXPECT_EQ(e.Message(), "IOHandler value is not valid");
  }
  try {
    h.FetchText("ftp://h.invalid/x");
    FAIL();
  } catch (const ENetUnknownProtocol& e) {
    EXPECT_EQ(e.Message(), "");
  }
  EXPECT_THROW(h.FetchText("http://h.invalid:abc/x"), EConvertError);
}

// complete defaults to true, so only the rows whose body is cut short need to set it.
struct BodyCase {
  const char* name;
  std::string response;
  std::string body;
  bool complete = true;
};

// Each case gets its own server. The Close after Send ends the to-close bodies and those with an
// unrecognised length. The rows show that "Content-Length : 2", with a blank before the colon, is
// not read as a length.
TEST(HttpClient, BodiesByEveryDelimitation) {
  const BodyCase cases[] = {
      {"counted", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello"},
      {"empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
      {"no reason", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", "ok"},
      {"to close", "HTTP/1.1 200 OK\r\n\r\nuntil the close", "until the close"},
      {"bad length reads to close", "HTTP/1.1 200 OK\r\nContent-Length: five\r\n\r\nall of it", "all of it"},
      {"blank before colon", "HTTP/1.1 200 OK\r\nContent-Length : 2\r\n\r\nnot two", "not two"},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", "hello"},
      {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\nA\r\n0123456789\r\n0\r\n\r\n",
       "abc0123456789"},
      // Sizes whose hexadecimal and decimal readings differ, in both letter cases.
      {"hexadecimal sizes", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + std::string(16, 'p') +
           "\r\n1a\r\n" + std::string(26, 'q') + "\r\nF\r\n" + std::string(15, 'r') + "\r\n0\r\n\r\n",
       std::string(16, 'p') + std::string(26, 'q') + std::string(15, 'r')},
      // The size is the text before the first blank; what follows it does not count.
      {"blank after the size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5 ;x=1\r\nhello\r\n0\r\n\r\n",
       "hello"},
      // The body ends where the size line stops reading, which is not where it ends: cut short.
      {"chunk extension ends the body", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\n0\r\n\r\n", "",
       false},
      {"empty size line", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n\r\nrest\r\n0\r\n\r\n", "abc",
       false},
      {"chunk size not hexadecimal", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\nzz\r\nhello\r\n0\r\n\r\n",
       "abc", false},
      {"interim 100", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "ok"},
      {"204 reads nothing", "HTTP/1.1 204 No Content\r\nContent-Length: 4\r\n\r\n", ""},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer s;
  // One connection whose script closes after the response, so a body read to the close has an end.
  s.Start({{Expect(Request("GET", "/b", HostOf(s))), Send(c.response), Close()}});
    TNetHTTP h;
    EXPECT_EQ(h.FetchText(s.Url("/b")), c.body);
    // Bodies cut short by a bad size line end without an exception and are only marked incomplete
    // here.
    EXPECT_EQ(h.LastBodyComplete(), c.complete);
    // In every row, the byte count equals the body returned, including the incomplete ones.
    EXPECT_EQ(h.LastBodyBytes(), int64_t(c.body.size()));
    EXPECT_EQ(s.Errors(), Strings{});
  }
}

struct ErrorCase {
  const char* name;
  std::string response;
  int code;
  std::string message;
  std::string body;
};

// Every row ends in ENetHTTPProtocolException, even 200 with a Location header. The message is the
// raw status line. The code is -1 when no status can be read, as in "garbage". The body that
// followed the headers is still read and attached.
TEST(HttpClient, ResponsesThatAreRefused) {
  const ErrorCase cases[] = {
      {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nnf", 404, "HTTP/1.1 404 Not Found", "nf"},
      {"301", "HTTP/1.1 301 Moved\r\nLocation: /new\r\nContent-Length: 5\r\n\r\nmoved", 301, "HTTP/1.1 301 Moved", "moved"},
      {"302", "HTTP/1.1 302 Found\r\nLocation: http://else/\r\n\r\npage", 302, "HTTP/1.1 302 Found", "page"},
      {"304", "HTTP/1.1 304 Not Modified\r\nContent-Length: 0\r\n\r\n", 304, "HTTP/1.1 304 Not Modified", ""},
      {"200 with Location", "HTTP/1.1 200 OK\r\nLocation: /x\r\nContent-Length: 2\r\n\r\nok", 200, "HTTP/1.1 200 OK", "ok"},
      {"500 to close", "HTTP/1.0 500 Oops\r\n\r\nbroken", 500, "HTTP/1.0 500 Oops", "broken"},
      {"401", "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=x\r\nContent-Length: 0\r\n\r\n", 401,
       "HTTP/1.1 401 Unauthorized", ""},
      {"101", "HTTP/1.1 101 Switching\r\nContent-Length: 0\r\n\r\n", 101, "HTTP/1.1 101 Switching", ""},
      {"garbage", "garbage\r\n\r\ntext", -1, "garbage", "text"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer s;
  s.Start({{Expect(Request("GET", "/e", HostOf(s))), Send(c.response), Close()}});
    TNetHTTP h;
    try {
      h.FetchText(s.Url("/e"));
      ADD_FAILURE() << "no failure";
    } catch (const ENetHTTPProtocolException& e) {
      EXPECT_EQ(e.ReplyCode(), c.code);
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.ReplyBody(), c.body);
    }
    // The response stays available after the throw, so callers can inspect it.
    EXPECT_EQ(h.LastResponse().StatusLine, c.message);
    EXPECT_EQ(s.Errors(), Strings{});
  }
}

// A 404 to HEAD that announces 20 body bytes makes the client wait for them with a limit of about
// 2 s. The stalled server never sends them. The elapsed time is checked between 1.9 s and 5 s.
TEST(HttpClient, ErrorOnHeadWaitsTwoSecondsForABodyThatNeverComes) {
  ScriptedServer s;
  s.Start({{Expect(Request("HEAD", "/x", HostOf(s))),
                     Send("HTTP/1.1 404 Not Found\r\nContent-Length: 20\r\n\r\n"), Stall()}});
  TNetHTTP h;
  auto t0 = std::chrono::steady_clock::now();
  try {
    h.ProbeHead(s.Url("/x"));
    FAIL();
  } catch (const ENetReadTimeout& e) {
    EXPECT_EQ(e.Message(), "Read Timeout");
  }
  auto took = std::chrono::steady_clock::now() - t0;
  EXPECT_GE(took, std::chrono::milliseconds(1900));
  EXPECT_LT(took, std::chrono::milliseconds(5000));
  // The temporary limit must not stick. The client's own setting, 0 here, is back afterwards.
  EXPECT_EQ(h.ReadTimeout(), 0) << "the caller's limit comes back";
}

// Each case plays on one connection. The GET after HEAD only matches its Expect if HEAD read no
// body: the announced 12345 bytes never come, and waiting for them would stall. A missing or
// non-numeric length reads as -1.
TEST(HttpClient, HeadLeavesTheLengthAndReadsNoBody) {
  const struct {
    const char* header;
    int64_t length;
  } cases[] = {{"Content-Length: 12345\r\n", 12345}, {"", -1}, {"Content-Length: 12x\r\n", -1}};
  for (const auto& c : cases) {
    ScriptedServer s;
  s.Start({{Expect(Request("HEAD", "/i.exe", HostOf(s))),
                       Send(std::string("HTTP/1.1 200 OK\r\n") + c.header + "\r\n"),
                       Expect(Request("GET", "/i.exe", HostOf(s))),
                       Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nexe"), Close()}});
    TNetHTTP h;
    h.ProbeHead(s.Url("/i.exe"));
    EXPECT_EQ(h.LastResponse().ContentLength(), c.length) << c.header;
    TMemoryStream m;
    h.FetchInto(s.Url("/i.exe"), m);
    EXPECT_EQ(m.Bytes(), "exe");
    EXPECT_EQ(s.Errors(), Strings{});
  }
}

// Writing begins at the stream's position, not its end. The stream is then cut at the new
// position: "0123456789" at position 4 becomes "0123abc" at 7.
TEST(HttpClient, FetchIntoWritesAtTheStreamPosition) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/x", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"), Close()}});
  TNetHTTP h;
  TMemoryStream m;
  m.Write("0123456789", 10);
  m.SetPosition(4);
  h.FetchInto(s.Url("/x"), m);
  EXPECT_EQ(m.Position(), 7);
  EXPECT_EQ(m.Bytes(), "0123abc") << "a stream longer than its position is cut there";
}

// A kept connection carries both requests on one scripted connection. Otherwise the first
// connection must see the client close, and the second request arrives on a new one. The cases
// show "close" is matched with any case and surrounding blanks, and Proxy-Connection counts as
// well.
TEST(HttpClient, KeepAliveVerdicts) {
  const char kCounted[] = "Content-Length: 1\r\n\r\na";
  const struct {
    const char* connection;
    bool kept;
    const char* framing;
    const char* body;
  } cases[] = {{"", true, kCounted, "a"},
               {"Connection: close\r\n", false, kCounted, "a"},
               {"Connection:  ClOsE  \r\n", false, kCounted, "a"},
               {"Connection: keep-alive\r\n", true, kCounted, "a"},
               {"Proxy-Connection: close\r\n", false, kCounted, "a"},
               {"", true, "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n\r\n", "a"},
               // The size line with an extension ends the body early: the rest of it is still on
               // the connection, so the connection goes and the next request gets a new one.
               {"", false, "Transfer-Encoding: chunked\r\n\r\n1;x=1\r\na\r\n0\r\n\r\n", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.connection) + c.framing);
    std::string first = std::string("HTTP/1.1 200 OK\r\n") + c.connection + c.framing;
    std::string second = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nb";
    ScriptedServer s;
    std::string r1 = Request("GET", "/1", HostOf(s)), r2 = Request("GET", "/2", HostOf(s));
    if (c.kept)
      s.Start({{Expect(r1), Send(first), Expect(r2), Send(second), Close()}});
    else
      s.Start({{Expect(r1), Send(first), ExpectClose()}, {Expect(r2), Send(second), Close()}});
    TNetHTTP h;
    EXPECT_EQ(h.FetchText(s.Url("/1")), c.body);
    EXPECT_EQ(h.LastResponse().KeepConnection, c.kept);
    // The I/O handler's connected state must agree with the verdict right after the first request.
    EXPECT_EQ(h.IOHandler() != nullptr && h.IOHandler()->Connected(), c.kept);
    EXPECT_EQ(h.FetchText(s.Url("/2")), "b");
    EXPECT_EQ(s.Errors(), Strings{});
  }
}

// The server closes after the first answer even though the response allowed keep-alive. The sleep
// lets that close reach the client. The second request must then come on connection 1; sending on
// the dead one would leave connection 1's Expect unmet.
TEST(HttpClient, ServerClosingAKeptConnectionIsNoticedBeforeTheNextRequest) {
  ScriptedServer s;
  std::string r1 = Request("GET", "/1", HostOf(s)), r2 = Request("GET", "/2", HostOf(s));
  s.Start({{Expect(r1), Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\na"), Close()},
           {Expect(r2), Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nb"), Close()}});
  TNetHTTP h;
  EXPECT_EQ(h.FetchText(s.Url("/1")), "a");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(h.FetchText(s.Url("/2")), "b");
  EXPECT_EQ(s.Errors(), Strings{});
}

// Cookies from the interim 100 block and from Set-Cookie in any letter case are all stored, four
// in total. nopath=3 counts but never appears in a Cookie header here. The longer path "/i/" puts
// sub=4 first. A 404 still updates b before the third request.
TEST(HttpClient, CookiesCarryFromOneRequestToTheNext) {
  ScriptedServer s;
  s.Start({{Expect(Request("HEAD", "/i.exe", HostOf(s))),
            Send("HTTP/1.1 100 Continue\r\nSet-Cookie: a=1; path=/\r\n\r\n"
                 "HTTP/1.1 200 OK\r\nSet-cookie: b=2; path=/\r\nSET-COOKIE: nopath=3\r\n"
                 "Set-Cookie: sub=4; path=/i/\r\nContent-Length: 10\r\n\r\n"),
            Expect(Request("GET", "/i.exe", HostOf(s), "Cookie: b=2; a=1\r\n")),
            Send("HTTP/1.1 404 Not Found\r\nSet-Cookie: b=changed; path=/\r\nContent-Length: 0\r\n\r\n"),
            Expect(Request("GET", "/i/x", HostOf(s), "Cookie: sub=4; b=changed; a=1\r\n")),
            Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"), Close()}});
  TNetHTTP h;
  h.ProbeHead(s.Url("/i.exe"));
  ASSERT_NE(h.CookieManager, nullptr);
  EXPECT_EQ(h.CookieManager->Count(), 4u);
  EXPECT_THROW(h.FetchText(s.Url("/i.exe")), ENetHTTPProtocolException);
  EXPECT_EQ(h.FetchText(s.Url("/i/x")), "");
  EXPECT_EQ(s.Errors(), Strings{});
}

// With cookies off, no store is created at all, and the second request carries no Cookie header,
// as its Expect shows.
TEST(HttpClient, NoCookieStoreWhenCookiesAreOff) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\nContent-Length: 0\r\n\r\n"),
            Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"), Close()}});
  TNetHTTP h;
  h.AllowCookies = false;
  h.FetchText(s.Url("/"));
  h.FetchText(s.Url("/"));
  EXPECT_EQ(h.CookieManager, nullptr);
  EXPECT_EQ(s.Errors(), Strings{});
}

// A continuation line starting with a tab is joined to its field with one blank ("one two"). The
// raw lines keep it as received. HTTP/1.0 in the status line sets pv1_0.
TEST(HttpClient, HeaderFieldsOfTheResponse) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))),
            Send("HTTP/1.0 200 OK\r\nX-Folded: one\r\n\ttwo\r\nServer: test\r\nContent-Range: bytes 5-9/100\r\n"
                 "Content-Type: text/plain\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 0\r\n\r\n"),
            Close()}});
  TNetHTTP h;
  h.FetchText(s.Url("/"));
  TNetHTTPResponse& r = h.LastResponse();
  EXPECT_EQ(r.StatusCode(), 200);
  EXPECT_EQ(r.ReplyVersion, pv1_0);
  EXPECT_EQ(r.HeaderLines.ValueOf("X-Folded"), "one two");
  EXPECT_EQ(r.HeaderLines.Lines[1], "\ttwo") << "raw lines as received";
  EXPECT_EQ(r.Server, "test");
  EXPECT_EQ(r.ContentRangeStart, 5u);
  EXPECT_EQ(r.ContentRangeEnd, 9u);
  EXPECT_EQ(r.ContentType, "text/plain");
  EXPECT_NEAR(r.Date, InternetStrToDateTime("Sun, 06 Nov 1994 08:49:37 GMT"), 1e-9);
  EXPECT_NE(r.Date, 0);
}

// The cookie line comes before the bad Content-Range. The store keeps it although the request then
// fails at converting "x".
TEST(HttpClient, BadContentRangeFailsTheRequest) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))),
            Send("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\nContent-Range: bytes x-9/100\r\nContent-Length: 0\r\n\r\n"),
            Close()}});
  TNetHTTP h;
  EXPECT_THROW(h.FetchText(s.Url("/")), EConvertError);
  ASSERT_NE(h.CookieManager, nullptr);
  EXPECT_EQ(h.CookieManager->Count(), 1u) << "the cookies of a block that was read are kept";
}

// Each block covers one way a connection fails. Closing before any answer is a graceful close.
// Closing partway through the headers is a plain ENetException. A status line of over 16400 bytes
// exceeds the line limit. A stall mid-body hits the 300 ms read limit. A cut-off chunk fails.
TEST(HttpClient, ConnectionFailuresAroundTheHeaders) {
  {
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
  {
    ScriptedServer s;
    s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"), Close()}});
    TNetHTTP h;
    try {
      h.FetchText(s.Url("/"));
      FAIL();
    } catch (const ENetException& e) {
      // Comparing the class name makes sure the base class itself was thrown, not one of its
      // subclasses that the catch would also accept.
      EXPECT_STREQ(e.ClassName(), "ENetException");
      EXPECT_EQ(e.Message(), "Undefined situation");
    }
  }
  {
    ScriptedServer s;
    s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 " + std::string(16400, 'x') + "\r\n\r\n"), Close()}});
    TNetHTTP h;
    EXPECT_THROW(h.FetchText(s.Url("/")), ENetReadLnMaxLineLengthExceeded);
  }
  {
    ScriptedServer s;
    s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"), Stall()}});
    TNetHTTP h;
    h.SetReadTimeout(300);
    TMemoryStream m;
    EXPECT_THROW(h.FetchInto(s.Url("/"), m), ENetReadTimeout);
    EXPECT_EQ(m.Bytes(), "abc") << "bytes already written stay";
    EXPECT_EQ(h.LastBodyBytes(), 3);
    EXPECT_FALSE(h.LastBodyComplete());
  }
  {
    ScriptedServer s;
    s.Start({{Expect(Request("GET", "/", HostOf(s))),
              Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nonly part"), Close()}});
    TNetHTTP h;
    EXPECT_THROW(h.FetchText(s.Url("/")), ENetConnClosedGracefully) << "a chunk cut short is a failure";
  }
}

TEST(HttpClient, CountedBodyCutShortEndsQuietlyButIsReported) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/big", HostOf(s))),
            Send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'a')), Delay(50),
            Send(std::string(40000, 'b')), Close()}});
  TNetHTTP h;
  Recorder rec(h);
  TMemoryStream m;
  h.FetchInto(s.Url("/big"), m);
  // 41000 body bytes arrive before the close, but only 1000 + 32768 = 33768 are kept. The events
  // show OnWork counts cumulatively: 1000, then 33768. They also show a disconnect pair before
  // connecting, and the disconnect noticed before work_end.
  EXPECT_EQ(m.Size(), 1000 + 32768);
  EXPECT_EQ(h.LastBodyBytes(), 1000 + 32768);
  EXPECT_FALSE(h.LastBodyComplete());
  EXPECT_EQ(rec.events, (Strings{"hsDisconnecting Disconnecting.", "hsDisconnected Disconnected.",
                                 "hsConnecting Connecting to 127.0.0.1.", "hsConnected Connected.",
                                 "work_begin read 100000", "work read 1000", "work read 33768",
                                 "hsDisconnected Disconnected.", "work_end read", "hsDisconnecting Disconnecting.",
                                 "hsDisconnected Disconnected."}));
}

// Announcing 10^12 bytes must not make the client reserve that much. Three bytes come back, and
// the length is recorded but marked incomplete.
TEST(HttpClient, HugeAnnouncedLengthDoesNotAllocateUpFront) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/", HostOf(s))), Send("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\nxyz"), Close()}});
  TNetHTTP h;
  EXPECT_EQ(h.FetchText(s.Url("/")), "xyz");
  EXPECT_EQ(h.LastResponse().ContentLength(), 1000000000000);
  EXPECT_FALSE(h.LastBodyComplete());
}

// Each chunk gets its own work_begin, work and work_end, sized to that chunk, while "Chunk
// Started" is reported once. After Connection: close the client disconnects, which satisfies
// ExpectClose.
TEST(HttpClient, ProgressOfAChunkedBody) {
  ScriptedServer s;
  s.Start({{Expect(Request("GET", "/c", HostOf(s))),
            Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n5\r\nhello\r\n2\r\nab\r\n0\r\n\r\n"),
            ExpectClose()}});
  TNetHTTP h;
  Recorder rec(h);
  EXPECT_EQ(h.FetchText(s.Url("/c")), "helloab");
  EXPECT_EQ(rec.events, (Strings{"hsDisconnecting Disconnecting.", "hsDisconnected Disconnected.",
                                 "hsConnecting Connecting to 127.0.0.1.", "hsConnected Connected.",
                                 "hsStatusText Chunk Started", "work_begin read 5", "work read 5", "work_end read",
                                 "work_begin read 2", "work read 2", "work_end read", "hsDisconnecting Disconnecting.",
                                 "hsDisconnected Disconnected."}));
  EXPECT_EQ(s.Errors(), Strings{});
}

TEST(HttpClient, Http10AsksForKeepAliveAndFoldsLongFields) {
  std::string referer;
  while (referer.size() < 1100) referer += "segment" + std::to_string(referer.size()) + " ";
  referer.pop_back();
  // Folds at 1024, so this text needs at least two lines. The Expect below uses those lines byte
  // for byte.
  TNetHeaderList folded(1024);
  folded.SetHeader("Referer", referer);
  ASSERT_GE(folded.Lines.size(), 2u);
  std::string refererLines;
  for (const std::string& line : folded.Lines) refererLines += line + "\r\n";

  ScriptedServer s;
  const std::string host = HostOf(s);
  // An HTTP/1.0 request puts "Connection: keep-alive" right after the request line. The folded
  // Referer goes between Accept and User-Agent.
  s.Start({{Expect("GET /old HTTP/1.0\r\nConnection: keep-alive\r\nContent-Type: text/html\r\nHost: " + host +
                   "\r\nAccept: text/html, */*\r\n" + refererLines + kUserAgent + "\r\n"),
            Send("HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\nx"),
            Expect("GET /again HTTP/1.0\r\nConnection: keep-alive\r\nContent-Type: text/html\r\nHost: " + host +
                   "\r\nAccept: text/html, */*\r\n" + refererLines + kUserAgent + "\r\n"),
            Send("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\ny"), ExpectClose()}});
  TNetHTTP h;
  h.ProtocolVersion = pv1_0;
  h.Request.Referer = referer;
  EXPECT_EQ(h.FetchText(s.Url("/old")), "x");
  EXPECT_TRUE(h.LastResponse().KeepConnection);
  EXPECT_EQ(h.FetchText(s.Url("/again")), "y");
  // Both exchanges are on one connection. The second reply lacks Connection: Keep-Alive, so the
  // client closes, which satisfies ExpectClose.
  EXPECT_FALSE(h.LastResponse().KeepConnection) << "HTTP/1.0 keeps a connection only when asked to";
  EXPECT_EQ(s.Errors(), Strings{});
}

}  // namespace
