// The TCP connection against a scripted loopback server: lines, counted reads, reads to close,
// closes by the server, line limits, time limits, progress and socket errors.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "EventLog.h"
#include "ScriptedServer.h"
#include "UnansweredListener.h"
#include "http/NetException.h"
#include "http/Stream.h"

namespace {

using Strings = std::vector<std::string>;

// Sets the target from the scripted server before opening, because OpenConnection reads Host and
// Port; the host defaults to the loopback dotted quad, and other tests pass names.
void Open(LoggingConnection& c, ScriptedServer& s, const std::string& host = "127.0.0.1") {
  c.Host = host;
  c.Port = s.Port();
  c.OpenConnection();
}

// 100 bytes with the LF at index 49 and then a close: the line comes back as 49 bytes without its
// LF, and ReadExact takes the remaining 50. Only the read after that, with nothing queued, reports
// the close, so bytes that arrived before it stay readable.
TEST(Connection, BytesBeforeTheCloseStayReadable) {
  std::string body(100, 'x');
  body[49] = '\n';
  ScriptedServer s({{Send(body), Close()}});
  LoggingConnection c;
  Open(c, s);
  EXPECT_EQ(c.ReadLine(), std::string(49, 'x'));
  char buf[50];
  c.ReadExact(buf, 50);
  EXPECT_EQ(std::string(buf, 50), std::string(50, 'x'));
  try {
    c.ReadLine();
    FAIL();
  } catch (const ENetConnClosedGracefully& e) {
    EXPECT_EQ(e.Message(), "Connection Closed Gracefully.");
  }
  // Reporting the graceful close also leaves the connection closed.
  EXPECT_FALSE(c.IsOpen());
  EXPECT_TRUE(s.Errors().empty());
}

// Seven bytes with no LF, then a close. The first ReadLine returns an empty line flagged as timed
// out and keeps "partial" queued (InputSize 7). The second ReadLine raises the close.
TEST(Connection, PartialLineAtCloseReturnsEmptyOnceThenFails) {
  ScriptedServer s({{Send("partial"), Close()}});
  LoggingConnection c;
  Open(c, s);
  EXPECT_EQ(c.ReadLine(), "");
  EXPECT_TRUE(c.LastLineTimedOut());
  EXPECT_EQ(c.InputSize(), 7u);
  EXPECT_THROW(c.ReadLine(), ENetConnClosedGracefully);
}

// The line limit is 16384. A line of exactly 16384 bytes passes and 16385 raises. A lone CR does
// not end a line, while a CR before an LF is dropped ("one\r\n" gives "one").
TEST(Connection, LineEndsAndLimits) {
  const std::string exact(16384, 'a'), over(16385, 'b');
  // Stall keeps the socket open, so every read here ends by content and not by the close.
  ScriptedServer s({{Send("one\r\ntwo\rstill\n" + exact + "\n" + over + "\n"), Stall()}});
  LoggingConnection c;
  Open(c, s);
  EXPECT_EQ(c.ReadLine(), "one");
  EXPECT_EQ(c.ReadLine(), "two\rstill");
  EXPECT_EQ(c.ReadLine(), exact);
  try {
    c.ReadLine();
    FAIL();
  } catch (const ENetReadLnMaxLineLengthExceeded& e) {
    EXPECT_EQ(e.Message(), "Max line length exceeded.");
  }
  // The refused line stays queued: under maSplit the same 16385 bytes come back as a 16384-byte
  // piece flagged as cut, then "b" unflagged.
  c.MaxLineAction = maSplit;
  EXPECT_EQ(c.ReadLine(), std::string(16384, 'b'));
  EXPECT_TRUE(c.LastLineCut());
  EXPECT_EQ(c.ReadLine(), "b");
  EXPECT_FALSE(c.LastLineCut());
}

TEST(Connection, LongLineWithoutTerminatorFailsEarly) {
  // More than the limit queued and no LF: refused without waiting for the rest.
  ScriptedServer s({{Send(std::string(20000, 'z')), Stall()}});
  // With 20000 bytes queued and no LF, ReadLine has to raise instead of waiting, since the stall
  // would otherwise block it for good.
  LoggingConnection c;
  Open(c, s);
  EXPECT_THROW(c.ReadLine(), ENetReadLnMaxLineLengthExceeded);
}

// Progress is reported as running totals. The 1000 queued bytes are stored first, then blocks of
// 32768 follow: 1000+32768=33768, then 66536, then 99304, and the last 696 bytes end at 100000.
// work_begin carries the announced count.
TEST(Connection, CountedStreamReadReportsPerBlock) {
  std::string data(100000, 'd');
  // 1000 bytes arrive first and are queued by a line read; the rest follows.
  ScriptedServer s({{Send("L\n" + data.substr(0, 1000)), Delay(50), Send(data.substr(1000)), Stall()}});
  LoggingConnection c;
  Open(c, s);
  EXPECT_EQ(c.ReadLine(), "L");
  // The 50 ms delay on the server holds back the rest, so after this pause only the first 1000
  // bytes are queued, which the assertion pins down.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(c.InputSize(), 1000u);
  TMemoryStream m;
  c.ReadToStream(m, 100000);
  EXPECT_EQ(m.Bytes(), data);
  EXPECT_EQ(c.WorkOnly(), (Strings{"work_begin read 100000", "work read 1000", "work read 33768", "work read 66536",
                                   "work read 99304", "work read 100000", "work_end read"}));
}

// With no count (-1, read to close), work_begin reports 0. The 40000 bytes give one full block
// (32768) with a progress event. The closing 7232 bytes are stored without one, so the stream
// still holds all 40000.
TEST(Connection, ReadToCloseStoresTheShortLastBlockWithoutProgress) {
  std::string data(40000, 'c');
  ScriptedServer s({{Send(data), Close()}});
  LoggingConnection c;
  Open(c, s);
  TMemoryStream m;
  c.ReadToStream(m, -1, TNetTCPConnection::ReadExtent::ToClose);
  EXPECT_EQ(m.Size(), 40000);
  EXPECT_EQ(m.Bytes(), data);
  EXPECT_EQ(c.WorkOnly(), (Strings{"work_begin read 0", "work read 32768", "work_end read"}));
}

// A counted read cut short by the close: 10 queued bytes plus one full block give 32778 bytes in
// the stream. The trailing 7232 bytes form no complete block, are not written, and the close is
// raised.
TEST(Connection, CountedReadCutShortKeepsCompleteBlocksOnly) {
  // 10 bytes come with the first receive, then 40000 and a close: the stream keeps the 10 queued
  // bytes and one complete block.
  ScriptedServer s({{Send("L\n" + std::string(10, 'q')), Delay(50), Send(std::string(40000, 'r')), Close()}});
  LoggingConnection c;
  Open(c, s);
  EXPECT_EQ(c.ReadLine(), "L");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  TMemoryStream m;
  EXPECT_THROW(c.ReadToStream(m, 100000), ENetConnClosedGracefully);
  EXPECT_EQ(m.Size(), 10 + 32768) << "the stream is cut at its position";
}

// 2^40 bytes announced and only 3 sent: the read raises the close and nothing reaches the stream.
TEST(Connection, HugeAnnouncedCountDoesNotPreallocate) {
  ScriptedServer s({{Send("abc"), Close()}});
  LoggingConnection c;
  Open(c, s);
  TMemoryStream m;
  // A terabyte announced; the three bytes are an incomplete block and are dropped.
  EXPECT_THROW(c.ReadToStream(m, int64_t(1) << 40), ENetConnClosedGracefully);
  EXPECT_EQ(m.Size(), 0);
}

// SetReadTimeout(300) before opening makes a plain ReadLine on a stalled server raise
// ENetReadTimeout. The lower bound of 250 ms accepts a wait up to 50 ms short of the limit.
TEST(Connection, ReadTimeoutOnlyWithALimit) {
  ScriptedServer s({{Stall()}});
  LoggingConnection c;
  c.SetReadTimeout(300);
  Open(c, s);
  auto t0 = std::chrono::steady_clock::now();
  try {
    c.ReadLine();
    FAIL();
  } catch (const ENetReadTimeout& e) {
    EXPECT_EQ(e.Message(), "Read Timeout");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(250));
  // An explicit wait that runs out is not a failure: the line comes back empty, flagged.
  EXPECT_EQ(c.ReadLine("\n", 50), "");
  EXPECT_TRUE(c.LastLineTimedOut());
  // FillInput waits 20 ms and, with ReturnEmpty, answers -1 for the time-out instead of raising.
  EXPECT_EQ(c.FillInput(TNetTCPConnection::IfClosed::Raise, 20, TNetTCPConnection::IfTimedOut::ReturnEmpty), -1);
}

// Each spelling of the loopback name connects to 127.0.0.1. The first event is "Connecting" with
// the address, so no "Resolving" event is shown for these names. CloseConnection then adds
// "Disconnecting" and "Disconnected".
TEST(Connection, StatusEventsOfOpenAndClose) {
  for (const char* host : {"127.0.0.1", "LOCALHOST", "LocalHost"}) {
    ScriptedServer s({{ExpectClose()}});
    LoggingConnection c;
    Open(c, s, host);
    c.CloseConnection();
    EXPECT_EQ(c.Events, (Strings{"status hsConnecting Connecting to 127.0.0.1.", "status hsConnected Connected.",
                                 "status hsDisconnecting Disconnecting.", "status hsDisconnected Disconnected."}))
        << host;
    EXPECT_TRUE(s.Errors().empty());
  }
}

// The server closes at once. Two polls with Ignore, 50 ms apart, let the close arrive, and the
// close is announced by exactly one event.
TEST(Connection, ServerCloseIsAnnouncedOnce) {
  ScriptedServer s({{Close()}});
  LoggingConnection c;
  Open(c, s);
  // Drops the opening's events, so only those caused by the peer's close are compared.
  c.Events.clear();
  c.PollPeerClose(TNetTCPConnection::IfClosed::Ignore);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  c.PollPeerClose(TNetTCPConnection::IfClosed::Ignore);
  EXPECT_FALSE(c.IsOpen());
  EXPECT_EQ(c.Events, (Strings{"status hsDisconnected Disconnected."}));
  // After a peer close FillInput raises ENetConnClosedGracefully. After a local CloseConnection it
  // raises ENetNotConnected, unless Ignore is passed, in which case it returns 0.
  EXPECT_THROW(c.FillInput(), ENetConnClosedGracefully);
  c.CloseConnection();
  EXPECT_THROW(c.FillInput(), ENetNotConnected);
  EXPECT_EQ(c.FillInput(TNetTCPConnection::IfClosed::Ignore), 0);
}

// Between StartBatch and SendBatch the three lines, each ended with CRLF by WriteLine, reach the
// server as the exact request text it expects.
TEST(Connection, WritesBatchAndSendsOnce) {
  ScriptedServer s({{Expect("GET / HTTP/1.1\r\nA: b\r\n\r\n"), Close()}});
  LoggingConnection c;
  Open(c, s);
  c.StartBatch();
  c.WriteLine("GET / HTTP/1.1");
  c.WriteLine("A: b");
  c.WriteLine("");
  c.SendBatch();
  EXPECT_EQ(s.Errors(), std::vector<std::string>{});
  EXPECT_TRUE(c.WorkOnly().empty()) << "writes outside a stream span raise no progress events";
}

// A second OpenConnection on an open connection raises ENetAlreadyConnected.
TEST(Connection, OpeningTwiceFails) {
  ScriptedServer s({{Stall()}});
  LoggingConnection c;
  Open(c, s);
  try {
    c.OpenConnection();
    FAIL();
  } catch (const ENetAlreadyConnected& e) {
    EXPECT_EQ(e.Message(), "Already connected.");
  }
}

// The server sends 3 bytes and resets 50 ms later; the 200 ms pause lets both arrive. Asking for
// 10 bytes forces a read past the 3, which meets the reset (code 10054 with its text).
TEST(Connection, ResetWhileReading) {
  ScriptedServer s({{Send("abc"), Delay(50), Reset()}});
  LoggingConnection c;
  Open(c, s);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  char buf[10];
  try {
    c.ReadExact(buf, 10);
    FAIL();
  } catch (const ENetSocketError& e) {
    EXPECT_EQ(e.SocketErrorCode(), 10054);
    EXPECT_EQ(e.Message(), "Socket Error # 10054\r\nConnection reset by peer.");
  } catch (const ENetConnClosedGracefully&) {
    // Some stacks deliver the data and a plain end before the reset.
  }
}

// The port of a listener destroyed at the end of the inner block has nothing listening, so the
// plain connect is refused with 10061 and the connection stays closed.
TEST(Connection, RefusedAndUnknownHosts) {
  int port;
  {
    ScriptedServer gone;
    port = gone.Port();
  }
  LoggingConnection c;
  c.Host = "127.0.0.1";
  c.Port = port;
  try {
    c.OpenConnection();
    FAIL();
  } catch (const ENetSocketError& e) {
    EXPECT_EQ(e.SocketErrorCode(), 10061);
    EXPECT_EQ(e.Message(), "Socket Error # 10061\r\nConnection refused.");
  }
  EXPECT_FALSE(c.IsOpen());

  // Clears the first attempt's events, so front() is the first event of the lookup.
  c.Events.clear();
  c.Host = "no-such-host.invalid";
  c.Port = 80;
  try {
    c.OpenConnection();
    FAIL();
  } catch (const ENetSocketError& e) {
    // Without a resolver the lookup may fail as "try again" (11002) instead.
    EXPECT_TRUE(e.SocketErrorCode() == 11001 || e.SocketErrorCode() == 11002) << e.SocketErrorCode();
    // For 11002 the message has nothing after the CRLF, the same empty text that SocketErrorText
    // gives an unlisted code.
    if (e.SocketErrorCode() == 11001) EXPECT_EQ(e.Message(), "Socket Error # 11001\r\nHost not found.");
    else EXPECT_EQ(e.Message(), "Socket Error # 11002\r\n");
  }
  // The host is not a dotted quad, so the attempt starts by resolving it.
  EXPECT_EQ(c.Events.front(), "status hsResolving Resolving hostname no-such-host.invalid.");
}

// --- the connect with a time limit -------------------------------------------------------------

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The listener never answers, so OpenConnection(500) has to end through its own limit, between 450
// ms and 10 s, with ENetConnectTimeout. Only the "Connecting" event is logged, and the same object
// can then open normally.
TEST(LimitedConnect, UnansweredAttemptEndsAtTheLimit) {
  UnansweredListener quiet;
  LoggingConnection c;
  c.Host = "127.0.0.1";
  c.Port = quiet.Port();
  const auto t0 = Clock::now();
  try {
    c.OpenConnection(500);
    FAIL() << "connected to a listener that answers nothing";
  } catch (const ENetConnectTimeout& e) {
    EXPECT_EQ(e.Message(), "Connect timed out.");
  }
  const auto took = Clock::now() - t0;
  EXPECT_GE(took, milliseconds(450));
  // Not the system's own connect time-out, which is minutes.
  EXPECT_LT(took, milliseconds(10000));
  EXPECT_FALSE(c.IsOpen());
  EXPECT_EQ(c.Events, (Strings{"status hsConnecting Connecting to 127.0.0.1."}));

  // The connection opens afresh afterwards.
  ScriptedServer s({{ExpectClose()}});
  c.Port = s.Port();
  c.OpenConnection(5000);
  EXPECT_TRUE(c.IsOpen());
  c.CloseConnection();
  EXPECT_EQ(s.Errors(), Strings{});
}

// The first handler fails the test, so the refusal from a limited connect must not be any
// ENetSocketError. It has to arrive as ENetConnectException with the socket error's text.
TEST(LimitedConnect, RefusedPortKeepsTheConnectsFailure) {
  LoggingConnection c;
  c.Host = "127.0.0.1";
  c.Port = RefusedPort();
  try {
    c.OpenConnection(5000);
    FAIL();
  } catch (const ENetSocketError&) {
    FAIL() << "a limited connect keeps the failure's message in an ENetConnectException";
  } catch (const ENetConnectException& e) {
    EXPECT_EQ(e.Message(), "Socket Error # 10061\r\nConnection refused.");
  }
  EXPECT_FALSE(c.IsOpen());
}

TEST(LimitedConnect, AnsweredConnectDoesNotWaitForTheLimit) {
  ScriptedServer s({{Expect("ping\r\n"), Send("pong\n"), ExpectClose()}});
  LoggingConnection c;
  c.Host = "LOCALHOST";
  c.Port = s.Port();
  const auto t0 = Clock::now();
  c.OpenConnection(60000);
  EXPECT_LT(Clock::now() - t0, milliseconds(10000));
  EXPECT_EQ(c.Events, (Strings{"status hsConnecting Connecting to 127.0.0.1.", "status hsConnected Connected."}));
  EXPECT_EQ(c.IOHandler()->Binding.PeerPort, s.Port());
  c.WriteLine("ping");
  EXPECT_EQ(c.ReadLine(), "pong");
  c.CloseConnection();
  EXPECT_EQ(s.Errors(), Strings{});
}

// A stack whose connect fails with a chosen code, or blocks until it is aborted; it counts what
// happens to the socket.
struct FakeConnect {
  int code = 0;  // the connect's failure (0: it blocks until AbortConnect)
  // When set, AbortConnect counts a close itself and returns true, and the blocked connect fails
  // with 10038; otherwise it fails with 10053.
  bool abortReleases = false;
  std::mutex m;
  std::condition_variable cv;
  // Set by AbortConnect under m and waited on through cv; it is the only thing that releases a
  // blocked Connect.
  bool aborted = false;
  int aborts = 0;
  // Counts CloseSocket calls plus each abort that releases the socket, so double closing shows as
  // 2.
  int closes = 0;
} g_fake;

class FakeConnectStack : public TNetStack {
 public:
  // Every socket is the fixed handle 7; no real socket exists.
  TNetSocket NewSocket() override { return 7; }
  int Bind(TNetSocket, const std::string&, int) override { return 0; }
  int GetSockName(TNetSocket, std::string& ip, int& port) override {
    ip = "127.0.0.1";
    port = 4000;
    return 0;
  }
  // Reached only when the connect's failure was ignored: the socket is not connected.
  int GetPeerName(TNetSocket, std::string&, int&) override { return Fail(10057); }
  // A nonzero code fails at once. Otherwise Connect blocks until AbortConnect sets aborted, and
  // the predicate also covers an abort that came before the wait.
  int Connect(TNetSocket, const std::string&, int) override {
    if (g_fake.code) return Fail(g_fake.code);
    std::unique_lock l(g_fake.m);
    g_fake.cv.wait(l, [] { return g_fake.aborted; });
    return Fail(g_fake.abortReleases ? 10038 : 10053);
  }
  int SetNoDelay(TNetSocket) override { return 0; }
  int Select(TNetSocket, int) override { return 0; }
  int Recv(TNetSocket, void*, int) override { return Fail(10057); }
  int Send(TNetSocket, const void*, int) override { return Fail(10057); }
  void Shutdown(TNetSocket, int) override {}
  // Takes the lock, as Connect may be waiting on another thread while the counts change.
  void CloseSocket(TNetSocket) override {
    std::lock_guard l(g_fake.m);
    ++g_fake.closes;
  }
  // Records the abort, wakes the blocked Connect, and reports through its result whether the abort
  // itself released the socket.
  bool AbortConnect(TNetSocket) override {
    std::lock_guard l(g_fake.m);
    ++g_fake.aborts;
    g_fake.aborted = true;
    if (g_fake.abortReleases) ++g_fake.closes;
    g_fake.cv.notify_all();
    return g_fake.abortReleases;
  }
  // Returns the code Fail stored on the calling thread.
  int WSAGetLastError() override { return lastCode_; }
  bool HostByName(const std::string&, std::string&) override { return false; }

 private:
  // Per thread, as the platform keeps it: the helper thread's connect sets its own.
  int Fail(int code) {
    // Stores the code for WSAGetLastError and returns -1 as the failed call's result.
    lastCode_ = code;
    return -1;
  }
  static thread_local int lastCode_;
};
thread_local int FakeConnectStack::lastCode_ = 0;

class LimitedConnectOnAFakeStack : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every stack made while a test runs is a FakeConnectStack; TearDown removes the factory so
    // later tests get the default one.
    TNetStack::SetFactory([]() -> TNetStack* { return new FakeConnectStack; });
  }
  void TearDown() override { TNetStack::SetFactory(nullptr); }
  // Restores the shared g_fake between loop passes under its lock, clearing the abort flag and
  // both counters.
  static void Reset(int code, bool abortReleases) {
    std::lock_guard l(g_fake.m);
    g_fake.code = code;
    g_fake.abortReleases = abortReleases;
    g_fake.aborted = false;
    g_fake.aborts = g_fake.closes = 0;
  }
};

// Every listed code but 10009 and 10038 is raised as ENetConnectException with its own text, and
// 12345 has empty text. For those two the open goes on and fails at GetPeerName with 10057. No
// case aborts, and each closes the socket exactly once.
TEST_F(LimitedConnectOnAFakeStack, HelperKeepsEveryFailureButThoseOfAClosedSocket) {
  static const struct {
    int code;
    const char* raised;  // class of the failure
    const char* message;
  } tests[] = {
      // The waiting side closed the socket under the connect: ignored, so the open goes on and
      // fails at reading the peer's address.
      {10009, "ENetSocketError", "Socket Error # 10057\r\nSocket is not connected."},
      {10038, "ENetSocketError", "Socket Error # 10057\r\nSocket is not connected."},
      {10004, "ENetConnectException", "Socket Error # 10004\r\nInterrupted system call."},
      {10060, "ENetConnectException", "Socket Error # 10060\r\nConnection timed out."},
      {10061, "ENetConnectException", "Socket Error # 10061\r\nConnection refused."},
      {10065, "ENetConnectException", "Socket Error # 10065\r\nNo route to host."},
      {12345, "ENetConnectException", "Socket Error # 12345\r\n"},
  };
  for (const auto& t : tests) {
    Reset(t.code, false);
    LoggingConnection c;
    c.Host = "10.1.2.3";
    c.Port = 80;
    try {
      c.OpenConnection(2000);
      ADD_FAILURE() << t.code << ": opened";
    } catch (const ENetException& e) {
      EXPECT_STREQ(e.ClassName(), t.raised) << t.code;
      EXPECT_EQ(e.Message(), t.message) << t.code;
    }
    EXPECT_EQ(g_fake.aborts, 0) << t.code;
    EXPECT_EQ(g_fake.closes, 1) << t.code << ": the failed open drops the socket once";
  }
}

// Connect blocks until aborted, so the 300 ms limit runs out and aborts it once. With releases
// true the abort counts the close and the connection must not close again; with false the
// connection's own drop is the one close.
TEST_F(LimitedConnectOnAFakeStack, TimeOutAbortsTheConnectAndClosesTheSocketOnce) {
  for (bool releases : {false, true}) {
    Reset(0, releases);
    LoggingConnection c;
    c.Host = "10.1.2.3";
    c.Port = 80;
    EXPECT_THROW(c.OpenConnection(300), ENetConnectTimeout) << releases;
    EXPECT_EQ(g_fake.aborts, 1) << releases;
    EXPECT_EQ(g_fake.closes, 1) << releases << ": closed by the abort or by the drop, never both";
    EXPECT_FALSE(c.IsOpen());
  }
}

TEST(SocketStack, DottedQuadsAndErrorTexts) {
  // Accepted: four decimal groups, each 0 to 255. Refused: empty input, three or five groups, 256,
  // letters and an empty group.
  for (const char* yes : {"0.0.0.0", "127.0.0.1", "255.255.255.255", "1.2.3.4"}) EXPECT_TRUE(TNetStack::IsDottedQuad(yes)) << yes;
  for (const char* no : {"", "1.2.3", "256.1.1.1", "a.b.c.d", "1.2.3.4.5", "localhost", "1..2.3"})
    EXPECT_FALSE(TNetStack::IsDottedQuad(no)) << no;
  // Texts are returned as stored, including the trailing blank after 10035; an unlisted code gives
  // "".
  EXPECT_EQ(TNetStack::SocketErrorText(10035), "Operation would block. ");
  EXPECT_EQ(TNetStack::SocketErrorText(10066), "Directory not empty");
  EXPECT_EQ(TNetStack::SocketErrorText(12345), "");
}

}  // namespace
