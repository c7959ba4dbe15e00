/*
 * Implements the TCP client connection and the status and progress events of its component base.
 * OpenConnection creates, binds and connects the socket, optionally from a helper thread within a
 * time limit. Received bytes collect in a ByteQueue that ReadLine, ReadExact and ReadToStream
 * consume, and FillInput tops that queue up from the socket. A peer close only sets peerClosed_,
 * and CheckPeerClosed later turns that into a dropped socket and a disconnect, so bytes already
 * queued can still be read. Writes go out at once or collect in a batch that SendBatch flushes.
 * DropSocket closes the handle but keeps io_, and only CloseConnection destroys it.
 */
#include "http/TCPConnection.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "base/AnsiText.h"
#include "base/ScopeGuard.h"
#include "http/NetException.h"
#include "http/Stream.h"

namespace {
// Once Consume has passed this many bytes at the head of a non-empty queue, it moves the unread
// bytes to the front, so the consumed prefix stays under 32768 bytes.
constexpr size_t kCompactAfter = 32768;
}

// A value outside the listed statuses yields an empty name.
const char* StatusName(TNetStatus status) {
  switch (status) {
    case hsResolving: return "hsResolving";
    case hsConnecting: return "hsConnecting";
    case hsConnected: return "hsConnected";
    case hsDisconnecting: return "hsDisconnecting";
    case hsDisconnected: return "hsDisconnected";
    case hsStatusText: return "hsStatusText";
    case ftpTransfer: return "ftpTransfer";
    case ftpReady: return "ftpReady";
    case ftpAborted: return "ftpAborted";
  }
  return "";
}

// Statuses without a text of their own (hsStatusText and the ftp ones) pass their argument through
// unchanged as "%s".
const char* StatusTextFormat(TNetStatus status) {
  switch (status) {
    case hsResolving: return "Resolving hostname %s.";
    case hsConnecting: return "Connecting to %s.";
    case hsConnected: return "Connected.";
    case hsDisconnecting: return "Disconnecting.";
    case hsDisconnected: return "Disconnected.";
    default: return "%s";
  }
}

// ---- TNetComponent ----

TNetComponent::TNetComponent() { TNetStack::AddRef(); }
TNetComponent::~TNetComponent() { TNetStack::Release(); }

// Only the first %s is replaced, by a plain string replace rather than printf, so a % inside the
// argument stays as it is. Example: hsResolving with "srv1" gives "Resolving hostname srv1.".
void TNetComponent::DoStatus(TNetStatus status, const std::string& argument) {
  std::string text = StatusTextFormat(status);
  size_t p = text.find("%s");
  if (p != std::string::npos) text.replace(p, 2, argument);
  StatusEvent(status, text);
}

// Progress calls nest per mode. Only the outermost start resets the counters and fires the begin
// event, so with two nested reads the outer size is the one reported.
void TNetComponent::StartProgress(TWorkMode mode, int64_t size) {
  Progress& p = progress_[mode];
  if (++p.level == 1) {
    p.size = size;
    p.position = 0;
    WorkBeginEvent(mode, size);
  }
}

void TNetComponent::AddProgress(TWorkMode mode, int64_t count) {
  Progress& p = progress_[mode];
  // Counts that arrive while no progress is running for the mode are dropped.
  if (p.level < 1) return;
  p.position += count;
  WorkEvent(mode, p.position);
}

void TNetComponent::FinishProgress(TWorkMode mode) {
  Progress& p = progress_[mode];
  // The end event fires only for the outermost finish, and extra finishes at level 0 change
  // nothing.
  if (p.level == 1) WorkEndEvent(mode);
  if (p.level > 0) --p.level;
}

// Forgets the handle without closing it, so the socket must already have been dropped.
void TNetSocketHandle::Reset() {
  Handle = kNetInvalidSocket;
  HandleAllocated = false;
  IP.clear();
  Port = 0;
  PeerIP.clear();
  PeerPort = 0;
}

// ---- ByteQueue ----

TNetTCPConnection::ByteQueue::~ByteQueue() { std::free(buf_); }

// Returns room for n more bytes after the unread ones, compacting before it reallocates. Example:
// cap 32768 with all of it filled from head 0 and n 32768 gives max(65536, 65536), a 65536-byte
// block. The returned pointer and any data() pointer go stale on the next Reserve.
char* TNetTCPConnection::ByteQueue::Reserve(size_t n) {
  if (end_ + n > cap_) {
    if (head_ > 0) {
      // Move the unread bytes to the front before growing.
      std::memmove(buf_, buf_ + head_, end_ - head_);
      end_ -= head_;
      head_ = 0;
    }
    if (end_ + n > cap_) {
      size_t want = std::max(end_ + n, cap_ * 2);
      void* p = std::realloc(buf_, want);
      if (!p) throw std::bad_alloc();
      buf_ = static_cast<char*>(p);
      cap_ = want;
    }
  }
  return buf_ + end_;
}

// n must not exceed the unread count. An emptied queue restarts at offset 0 without a move.
void TNetTCPConnection::ByteQueue::Consume(size_t n) {
  head_ += n;
  if (head_ == end_) {
    head_ = end_ = 0;
  } else if (head_ >= kCompactAfter) {
    std::memmove(buf_, buf_ + head_, end_ - head_);
    end_ -= head_;
    head_ = 0;
  }
}

// ---- TNetTCPConnection ----

TNetTCPConnection::~TNetTCPConnection() {
  // The destructor must not throw, yet DropSocket calls into the stack, which can.
  try {
    DropSocket();
  } catch (...) {
  }
}

void TNetTCPConnection::RaiseError(int code) { Stack().RaiseSocketError(code); }

void TNetTCPConnection::OpenConnection(int connectTimeoutMs) {
  // The IO handler is created on the first open and reused by later opens.
  if (!io_) io_ = std::make_unique<TNetIOHandlerSocket>();
  else if (io_->Connected()) throw ENetAlreadyConnected("Already connected.");
  TNetSocketHandle& h = io_->Binding;
  h.Reset();
  input_.Clear();
  peerClosed_ = false;
  TNetStack& stack = Stack();
  try {
    TNetSocket s = stack.NewSocket();
    if (s == kNetInvalidSocket) throw ENetInvalidSocket("Cannot allocate socket.");
    h.Handle = s;
    h.HandleAllocated = true;
    // Any failure code is stored in stack.LastError before an exception is built. An address
    // already in use gets its own exception and message.
    if (stack.Bind(s, BoundIP, BoundPort) == -1) {
      int code = stack.WSAGetLastError();
      stack.LastError = code;
      if (code == kWsaEADDRINUSE) throw ENetCouldNotBindSocket("Could not bind socket. Address and port are already in use.");
      RaiseError(code);
    }
    // Reads the local address right after the bind, so it is known even if the connect fails.
    stack.CheckSocketResult(stack.GetSockName(s, h.IP, h.Port));
    // LOCALHOST and dotted quads need no lookup, so they are not announced as one.
    if (!TNetStack::IsDottedQuad(Host) && !tavlox::base::SameText(Host, "LOCALHOST")) DoStatus(hsResolving, Host);
    h.PeerIP = stack.LookupHost(Host);
    h.PeerPort = Port;
    // Nagle is turned off before the connect whenever the handler does not ask for it.
    if (!io_->UseNagle) stack.CheckSocketResult(stack.SetNoDelay(s));
    DoStatus(hsConnecting, h.PeerIP);
    // Without a limit the connect blocks until the system gives up.
    if (connectTimeoutMs > 0)
      ConnectWithin(connectTimeoutMs);
    else
      stack.CheckSocketResult(stack.Connect(s, h.PeerIP, h.PeerPort));
    stack.CheckSocketResult(stack.GetSockName(s, h.IP, h.Port));
    stack.CheckSocketResult(stack.GetPeerName(s, h.PeerIP, h.PeerPort));
    DoStatus(hsConnected, Host);
    ConnectedEvent();
  } catch (...) {
    // On any failure, the half-built socket is closed before the exception goes on.
    DropSocket();
    throw;
  }
}

namespace {
// What the helper thread of a limited connect (TNetConnectThread) reports to the waiting side.
struct ConnectOutcome {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  std::string failure;  // the message of a connect that failed, empty otherwise
};
constexpr auto kConnectWaitStep = std::chrono::milliseconds(125);
}  // namespace

// Runs the blocking connect on a helper thread while this thread waits up to limitMs. The thread
// holds stack and outcome by reference, so every path joins it before leaving this frame. Ip and
// port are copied into it.
void TNetTCPConnection::ConnectWithin(int limitMs) {
  TNetStack& stack = Stack();
  TNetSocketHandle& h = io_->Binding;
  const TNetSocket s = h.Handle;
  ConnectOutcome outcome;
  std::thread helper([&stack, &outcome, s, ip = h.PeerIP, port = h.PeerPort] {
    std::string failure;
    if (stack.Connect(s, ip, port) == -1) {
      const int code = stack.WSAGetLastError();
      // 10009 and 10038 mean that the waiting side closed the socket under the connect.
      if (code != kWsaEBADF && code != kWsaENOTSOCK) failure = TNetStack::SocketErrorMessage(code);
    }
    std::lock_guard guard(outcome.lock);
    outcome.failure = std::move(failure);
    outcome.finished = true;
    outcome.done.notify_all();
  });
  // The wait goes in steps of 125 ms (the place where a message-pumping helper would run between
  // steps) and ends as soon as the connect has, successful or not.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  bool finished;
  std::string failure;
  {
    std::unique_lock wait(outcome.lock);
    while (!outcome.finished) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) break;
      outcome.done.wait_for(wait, std::min<std::chrono::steady_clock::duration>(deadline - now, kConnectWaitStep),
                            [&] { return outcome.finished; });
    }
    finished = outcome.finished;
  }
  // Timed out. The connect is woken or ended through the stack, and the thread is still joined
  // before the timeout is thrown.
  if (!finished) {
    bool released = false;
    try {
      // The POSIX stack only shuts the socket down and returns false, so the descriptor is still
      // closed later by DropSocket. The Windows stack closes it and returns true.
      released = stack.AbortConnect(s);
    } catch (...) {
      // The connect then ends when the system gives up; the thread is awaited all the same.
    }
    if (released) {
      // Released by the abort: the failure path's DropSocket must not close it a second time.
      h.HandleAllocated = false;
      h.Handle = kNetInvalidSocket;
    }
    helper.join();
    throw ENetConnectTimeout("Connect timed out.");
  }
  helper.join();
  failure = std::move(outcome.failure);
  // A failure message reaches here only when the connect ended within the limit.
  if (!failure.empty()) throw ENetConnectException(failure);
}

// Handles three cases. If the peer closed and the socket is still up, the socket is dropped and
// the disconnect is announced. If the peer closed earlier, the connection just reports closed.
// Otherwise it is closed only if an IO handler exists and is not connected, and with no handler it
// reports open. Example: a peer close with 10 bytes queued under KeepReadable returns true without
// throwing, so those bytes stay readable.
bool TNetTCPConnection::CheckPeerClosed(IfClosed ifClosed, QueuedBytes queued) {
  bool closed = false;
  if (peerClosed_ && io_) {
    if (io_->Connected()) {
      DropSocket();
      DoStatus(hsDisconnected);
      DisconnectedEvent();
    }
    closed = true;
  } else if (!peerClosed_) {
    closed = io_ && !io_->Connected();
  }
  if (closed && ifClosed == IfClosed::Raise && (input_.empty() || queued == QueuedBytes::Ignore))
    throw ENetConnClosedGracefully("Connection Closed Gracefully.");
  return closed;
}

// A close seen earlier is handled first, so the answer reflects it.
bool TNetTCPConnection::IsOpen() {
  CheckPeerClosed(IfClosed::Ignore, QueuedBytes::KeepReadable);
  return io_ && io_->Connected();
}

// A 1 ms fill that takes in pending bytes and notices a peer close; a timeout returns quietly.
void TNetTCPConnection::PollPeerClose(IfClosed ifClosed) { FillInput(ifClosed, 1, IfTimedOut::ReturnEmpty); }

// Returns the count received (above 0), 0 when the connection is closed and the caller chose not
// to raise, or -1 on a timeout when ReturnEmpty was chosen.
int TNetTCPConnection::FillInput(IfClosed ifClosed, int waitMs, IfTimedOut ifTimedOut) {
  const int wait = ResolveWait(waitMs);
  CheckPeerClosed(ifClosed, QueuedBytes::KeepReadable);
  if (!IsOpen()) {
    if (ifClosed == IfClosed::Raise) throw ENetNotConnected("Not Connected");
    return 0;
  }
  TNetStack& stack = Stack();
  while (true) {
    TNetSocket s = io_->Binding.Handle;
    // An unlimited wait is the blocking receive itself; only a limited one needs the select.
    if (wait > 0) {
      if (stack.Select(s, wait) <= 0) {
        if (ifTimedOut == IfTimedOut::Raise) throw ENetReadTimeout("Read Timeout");
        return -1;
      }
    }
    int want = RecvBufferSize > 0 ? RecvBufferSize : 32768;
    // A larger expected remainder lets one receive take more than the usual size, up to
    // kMaxReceive.
    if (receiveHint_ > want) want = int(std::min<int64_t>(receiveHint_, kMaxReceive));
    char* dst = input_.Reserve(size_t(want));
    int n = stack.Recv(s, dst, want);
    if (n < 0) {
      int code = stack.WSAGetLastError();
      stack.LastError = code;
      // A shut down or aborted connection counts as ended. Bytes already queued stay readable and
      // 0 is returned, and only an empty queue raises.
      if (code == kWsaESHUTDOWN || code == kWsaECONNABORTED) {
        DropSocket();
        if (input_.empty()) RaiseError(code);
        return 0;
      }
      RaiseError(code);
    }
    // Zero bytes is the peer's orderly close. The check after the commit then drops the socket, so
    // the loop returns 0.
    if (n == 0) peerClosed_ = true;
    input_.Commit(size_t(n));
    CheckPeerClosed(ifClosed, QueuedBytes::KeepReadable);
    if (n > 0) return n;
    if (!IsOpen()) return 0;
  }
}

// Progress counts bytes handed to the caller, not bytes received.
void TNetTCPConnection::Consume(size_t n) {
  input_.Consume(n);
  AddProgress(wmRead, int64_t(n));
}

std::string TNetTCPConnection::ReadLine(const std::string& terminator, int waitMs, int maxLength) {
  const std::string e = terminator.empty() ? std::string("\n") : terminator;
  // A negative maxLength falls back to MaxLineLength, and a negative MaxLineLength becomes 0,
  // which means no limit.
  const size_t limit = maxLength < 0 ? size_t(std::max(MaxLineLength, 0)) : size_t(maxLength);
  lastLineCut_ = lastLineTimedOut_ = false;
  size_t searched = 0;
  // Without the exception action, the first limit bytes come back as the line and lastLineCut_ is
  // set, while the rest stays queued for the next read.
  auto tooLong = [&]() -> std::string {
    if (MaxLineAction == maException) throw ENetReadLnMaxLineLengthExceeded("Max line length exceeded.");
    std::string line(input_.data(), limit);
    Consume(limit);
    lastLineCut_ = true;
    return line;
  };
  while (true) {
    // Search only what arrived since the last search (with room for a terminator split across).
    size_t from = searched >= e.size() ? searched - (e.size() - 1) : 0;
    std::string_view view(input_.data(), input_.size());
    size_t p = view.find(e, from);
    if (p != std::string_view::npos) {
      // A terminator at exactly position limit is still a full line.
      if (limit > 0 && p > limit) return tooLong();
      std::string line(input_.data(), p);
      Consume(p + e.size());
      // A trailing CR is stripped only for the default terminator, so "abc\r\n" read with "\n"
      // gives "abc".
      if (e == "\n" && !line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    searched = input_.size();
    // With no terminator yet and more than limit bytes queued, the line is cut without waiting for
    // more.
    if (limit > 0 && input_.size() > limit) return tooLong();
    // Ignore raises once the connection is closed even if bytes are queued, so an unterminated
    // last line is not returned.
    CheckPeerClosed(IfClosed::Raise, QueuedBytes::Ignore);
    // Only a wait of the connection's own limit fails; a wait given by the caller just ends.
    if (FillInput(IfClosed::Raise, waitMs, waitMs == kDefaultWait ? IfTimedOut::Raise : IfTimedOut::ReturnEmpty) <= 0) {
      // The empty result of a wait is told apart from an empty line by lastLineTimedOut_.
      lastLineTimedOut_ = true;
      return std::string();
    }
  }
}

// The buffer must hold count bytes. If a timeout or close comes before count bytes are queued,
// this raises, and the bytes stay queued.
void TNetTCPConnection::ReadExact(void* buffer, int64_t count) {
  if (count <= 0) return;
  while (int64_t(input_.size()) < count) {
    FillInput(IfClosed::Raise, kDefaultWait, IfTimedOut::Raise);
    CheckPeerClosed(IfClosed::Raise, QueuedBytes::Ignore);
  }
  std::memcpy(buffer, input_.data(), size_t(count));
  Consume(size_t(count));
}

// Copies count bytes into the stream, or with ToClose everything up to the peer's close. Queued
// bytes go first, then fixed blocks. Example: count 100000 with RecvBufferSize 0 gives blocks of
// 32768, 32768, 32768 and 1696.
void TNetTCPConnection::ReadToStream(TNetStream& stream, int64_t count, ReadExtent extent) {
  const bool toClose = extent == ReadExtent::ToClose;
  if (!toClose && count >= 0) {
    // Reserve room for the body before it arrives, but never more than kMaxPresize on the word of
    // the server alone: the stream grows beyond that as data really comes.
    int64_t pos = stream.Position();
    stream.SetSize(pos + std::min(count, kMaxPresize));
    stream.SetPosition(pos);
  }
  StartProgress(wmRead, toClose ? 0 : count);
  // However the read ends, the progress is finished and the room reserved and not filled goes.
  auto finish = tavlox::base::ScopeExit([&] {
    FinishProgress(wmRead);
    try {
      // Example: with 1000 bytes reserved and only 600 written before a failure, the size is cut
      // back to the position. Anything the stream held past the position goes with it.
      if (stream.Size() > stream.Position()) stream.SetSize(stream.Position());
    } catch (...) {
    }
  });

  // A read to close has no count to run out of; it ends only with the close.
  int64_t remaining = toClose ? INT64_MAX : count;
  // A counted read of 0 or a negative count reads nothing.
  if (remaining <= 0) return;
  if (!input_.empty()) {
    size_t take = size_t(std::min<int64_t>(remaining, int64_t(input_.size())));
    stream.Write(input_.data(), int64_t(take));
    Consume(take);
    if (!toClose) remaining -= int64_t(take);
  }
  const int64_t blockSize = std::min<int64_t>(remaining, RecvBufferSize > 0 ? RecvBufferSize : 32768);
  // The block is at least one byte, so data() has memory behind it even when blockSize is 0.
  std::vector<char> block(size_t(std::max<int64_t>(blockSize, 1)));
  // Afterwards FillInput goes back to its normal receive size.
  auto resetHint = tavlox::base::ScopeExit([&] { receiveHint_ = 0; });
  while (remaining > 0 && IsOpen()) {
    int64_t n = std::min(remaining, blockSize);
    // Blocks and their progress events stay as they are; only the receives under them may take
    // more of what is known to come.
    receiveHint_ = remaining - int64_t(input_.size());
    try {
      ReadExact(block.data(), n);
    } catch (const ENetConnClosedGracefully&) {
      // For a counted read, an early close is an error. For a read to the close, it is the normal
      // end, and the bytes of the unfinished block are still queued for the tail below.
      if (!toClose) throw;
      break;
    }
    stream.Write(block.data(), n);
    if (!toClose) remaining -= n;
  }
  if (toClose && !input_.empty()) {
    // The tail that came before the close is stored without a progress report.
    stream.Write(input_.data(), int64_t(input_.size()));
    input_.Clear();
  }
}

// Batched data is sent in threshold-sized pieces, at most one per call. Example: threshold 1000,
// 900 batched, then a 300-byte write sends 1000 bytes and keeps 200. A threshold of 0 or less
// sends nothing until SendBatch.
void TNetTCPConnection::WriteBytes(const void* data, size_t count, WriteTiming timing) {
  if (count == 0) return;
  CheckPeerClosed(IfClosed::Raise, QueuedBytes::Ignore);
  if (!IsOpen()) throw ENetNotConnected("Not Connected");
  if (batchOpen_ && timing == WriteTiming::Batched) {
    batch_.append(static_cast<const char*>(data), count);
    if (batchThreshold_ > 0 && int64_t(batch_.size()) >= batchThreshold_) {
      std::string front = batch_.substr(0, size_t(batchThreshold_));
      batch_.erase(0, size_t(batchThreshold_));
      SendNow(front.data(), front.size());
    }
    return;
  }
  SendNow(static_cast<const char*>(data), count);
}

// Loops until everything has gone, in chunks of at most INT_MAX because Send takes an int count.
void TNetTCPConnection::SendNow(const char* data, size_t count) {
  TNetStack& stack = Stack();
  size_t sent = 0;
  while (sent < count) {
    if (!io_ || !io_->Connected()) throw ENetClosedSocket("Disconnected.");
    size_t chunk = std::min<size_t>(count - sent, INT_MAX);
    int n = stack.Send(io_->Binding.Handle, data + sent, int(chunk));
    // Zero sent is taken as a peer close. This raises only when no input is queued; otherwise the
    // loop comes round and the now dropped socket ends it with ENetClosedSocket.
    if (n == 0) {
      peerClosed_ = true;
      CheckPeerClosed(IfClosed::Raise, QueuedBytes::KeepReadable);
      continue;
    }
    if (n < 0) {
      int code = stack.WSAGetLastError();
      stack.LastError = code;
      // These codes drop the socket before the raise, so the connection reads as closed
      // afterwards.
      if (code == kWsaESHUTDOWN || code == kWsaECONNABORTED || code == kWsaECONNRESET) DropSocket();
      RaiseError(code);
    }
    sent += size_t(n);
    AddProgress(wmWrite, n);
  }
}

void TNetTCPConnection::WriteLine(const std::string& text) {
  std::string line = text + "\r\n";
  WriteBytes(line.data(), line.size());
}

// Any batch not yet sent is discarded.
void TNetTCPConnection::StartBatch(int64_t threshold) {
  batchOpen_ = true;
  batchThreshold_ = threshold;
  batch_.clear();
}

void TNetTCPConnection::SendBatch() {
  std::string data;
  // The batch is taken and closed before sending, so a failed send leaves no batch behind.
  data.swap(batch_);
  batchOpen_ = false;
  if (!data.empty()) SendNow(data.data(), data.size());
}

// Safe to repeat, since HandleAllocated is cleared before the close. io_ stays, so queued input
// remains readable and the close is reported by the later checks through peerClosed_.
void TNetTCPConnection::DropSocket() {
  if (!io_) return;
  peerClosed_ = true;
  TNetSocketHandle& h = io_->Binding;
  if (h.HandleAllocated) {
    h.HandleAllocated = false;
    TNetStack& stack = Stack();
    // How 1 shuts down the sending side before the close.
    stack.Shutdown(h.Handle, 1);
    stack.CloseSocket(h.Handle);
    h.Handle = kNetInvalidSocket;
  }
}

void TNetTCPConnection::CloseConnection() {
  DoStatus(hsDisconnecting);
  DropSocket();
  // Without io_, any later read or write reports Not Connected.
  io_.reset();
  DisconnectedEvent();
  DoStatus(hsDisconnected);
}
