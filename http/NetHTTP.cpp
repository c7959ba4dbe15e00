/*
 * Runs HTTP GET and HEAD requests over the TCP client and turns the answers into response fields,
 * body bytes and exceptions. PerformRequest drives each request in order: PrepareTarget builds the
 * target from the URL, ConnectToHost opens the connection or reuses the kept one, WriteRequest
 * sends the request, and ReadHeaderBlock reads header blocks past any 100 status. JudgeResponse
 * then either reads the body into the caller's stream or raises a protocol exception for any
 * non-2xx answer. The body readers report through bodyCutShort_ and framingLost_ to a final settle
 * step, which records the body's size and completeness and decides whether the connection stays
 * open.
 */
#include "http/NetHTTP.h"

#include <vector>

#include "base/AnsiText.h"
#include "base/Numbers.h"
#include "base/ScopeGuard.h"

using tavlox::base::SameText;
using tavlox::base::Trim;

// ---- TNetHTTPResponse ----

int TNetHTTPResponse::StatusCode() const {
  // "HTTP/1.1 200 OK" gives 200: the text after the first blank is trimmed and cut at its next
  // blank. A line with no blank, or a code that does not parse, gives -1, which JudgeResponse
  // treats as a non-2xx answer.
  size_t sp = StatusLine.find(' ');
  if (sp == std::string::npos) return -1;
  std::string rest(Trim(std::string_view(StatusLine).substr(sp + 1)));
  auto v = tavlox::base::ParseDecimal32(rest.substr(0, rest.find(' ')));
  return v ? *v : -1;
}

void TNetHTTPResponse::Clear() {
  StatusLine.clear();
  HeaderLines.Clear();
  KeepConnection = false;
  // Rerunning ProcessHeaders on the emptied list resets the derived fields, for example
  // ContentLength back to -1.
  ProcessHeaders();
}

void TNetHTTPResponse::ProcessHeaders() {
  const TNetHeaderList& h = HeaderLines;
  Location = h.ValueOf("Location");
  Server = h.ValueOf("Server");
  ProxyConnection = h.ValueOf("Proxy-Connection");
  // Content-Range keeps its earlier start and end when the header is absent. "bytes 0-499/1234"
  // gives sp 5, dash 7 and slash 11, so the start is "0" and the end is "499".
  std::string range = h.ValueOf("Content-Range");
  if (!range.empty()) {
    // "bytes S-E/L"
    size_t sp = range.find(' ');
    size_t dash = range.find('-', sp == std::string::npos ? 0 : sp + 1);
    size_t slash = range.find('/', dash == std::string::npos ? 0 : dash + 1);
    size_t from = sp == std::string::npos ? 0 : sp + 1;
    std::string s = range.substr(from, dash == std::string::npos ? std::string::npos : dash - from);
    std::string e = dash == std::string::npos
                        ? std::string()
                        : range.substr(dash + 1, slash == std::string::npos ? std::string::npos : slash - dash - 1);
    ContentRangeStart = uint32_t(tavlox::base::ToDecimal32(s));
    ContentRangeEnd = uint32_t(tavlox::base::ToDecimal32(e));
  }
  WWWAuthenticate.Clear();
  h.ValuesOf("WWW-Authenticate", WWWAuthenticate.Lines);
  ProxyAuthenticate.Clear();
  h.ValuesOf("Proxy-Authenticate", ProxyAuthenticate.Lines);
  Connection = h.ValueOf("Connection");
  ContentVersion = h.ValueOf("Content-Version");
  ContentEncoding = h.ValueOf("Content-Encoding");
  ContentLanguage = h.ValueOf("Content-Language");
  ContentType = h.ValueOf("Content-Type");
  // A missing or unparsable Content-Length becomes -1, which HasLength and ReadBody read as "no
  // length given".
  auto length = tavlox::base::ParseDecimal(Trim(h.ValueOf("Content-Length")));
  TNetEntityHeaderInfo::ContentLength = length ? *length : -1;
  Date = InternetStrToDateTime(h.ValueOf("Date"));
  LastModified = InternetStrToDateTime(h.ValueOf("Last-Modified"));
  std::string expires = h.ValueOf("Expires");
  // A plain number of seconds, other than -1, counts from now. For example, 3600 adds 3600/86400
  // of a day. Any other text is parsed as a date.
  auto seconds = tavlox::base::ParseDecimal(expires);
  if (seconds && *seconds != -1)
    Expires = NowLocal() + double(*seconds) / 86400.0;
  else
    Expires = InternetStrToDateTime(expires);
  Pragma = h.ValueOf("Pragma");
}

// ---- TNetHTTP ----

TNetHTTP::TNetHTTP() {
  // Port and URL.PortText start in step, because ConnectToHost compares the two when deciding
  // whether to reopen.
  Port = 80;
  URL.PortText = "80";
}

TNetHTTP::~TNetHTTP() = default;

void TNetHTTP::SetHost(const std::string& host) {
  Host = host;
  URL.HostName = host;
}

void TNetHTTP::SetPort(int port) {
  Port = port;
  URL.PortText = std::to_string(port);
}

// Each event is passed on to its callback when one is set; otherwise the event is dropped.
void TNetHTTP::StatusEvent(TNetStatus status, const std::string& text) {
  if (OnStatus) OnStatus(*this, status, text);
}
void TNetHTTP::WorkBeginEvent(TWorkMode mode, int64_t countMax) {
  if (OnWorkBegin) OnWorkBegin(*this, mode, countMax);
}
void TNetHTTP::WorkEvent(TWorkMode mode, int64_t count) {
  if (OnWork) OnWork(*this, mode, count);
}
void TNetHTTP::WorkEndEvent(TWorkMode mode) {
  if (OnWorkEnd) OnWorkEnd(*this, mode);
}
void TNetHTTP::ConnectedEvent() {
  if (OnConnected) OnConnected(*this);
}
void TNetHTTP::DisconnectedEvent() {
  if (OnDisconnected) OnDisconnected(*this);
}

std::string TNetHTTP::FetchText(const std::string& url) {
  TMemoryStream stream;
  FetchInto(url, stream);
  // The memory stream gathers the GET body, so the text is the body's bytes as they came, with no
  // decoding.
  return stream.Bytes();
}

void TNetHTTP::ProbeHead(const std::string& url) { PerformRequest(hmHead, nullptr, url); }

void TNetHTTP::FetchInto(const std::string& url, TNetStream& stream) { PerformRequest(hmGet, &stream, url); }

void TNetHTTP::PerformRequest(TNetHTTPMethod method, TNetStream* stream, const std::string& url) {
  // Body bytes are counted from the stream's position at the start, so a stream that already holds
  // data counts only this request's bytes. Without a stream (HEAD) the last GET's body figures are
  // left as they were.
  const int64_t start = stream ? stream->Position() : 0;
  bodyCutShort_ = false;
  framingLost_ = false;
  bodyRead_ = false;
  statusRead_ = false;
  if (stream) {
    lastBodyBytes_ = 0;
    lastBodyComplete_ = false;
  }
  Request.RequestTarget = url;
  Request.RequestMethod = method;
  Response.BodyStream = stream;

  // Runs on success and on failure. A counted body is complete only with no failure, no cut and
  // the exact length. For example, a Content-Length of 1000 with 600 bytes written is not
  // complete.
  auto settle = [&](bool succeeded) {
    if (stream) {
      lastBodyBytes_ = stream->Position() - start;
      const int64_t length = Response.ContentLength();
      // A body that was not to be read (204) is complete whatever the length says.
      lastBodyComplete_ = succeeded && !bodyCutShort_ && (!bodyRead_ || length < 0 || lastBodyBytes_ == length);
    }
    if (!KeepAliveVerdict()) CloseConnection();
  };
  try {
    while (true) {
      // One pass per attempt. A status of 100 only means a further header block follows, so the
      // do-loop reads block after block until a final status. Verdicts other than Done and
      // Undecided start another pass.
      ++redirectCount_;
      PrepareTarget();
      ConnectToHost();
      WriteRequest();
      do {
        ReadHeaderBlock();
        ProcessCookies();
      } while (Response.StatusCode() == 100);
      Verdict v = JudgeResponse();
      if (v == Verdict::Done) break;
      if (v == Verdict::Undecided) throw ENetException("Undefined situation");
    }
  } catch (...) {
    // A failure while settling is swallowed, so the request's own exception is the one rethrown.
    try {
      settle(false);
    } catch (...) {
    }
    throw;
  }
  settle(true);
  // The attempt count starts again at zero only after a request that succeeded.
  redirectCount_ = 0;
}

void TNetHTTP::PrepareTarget() {
  TNetURI u(Request.RequestTarget);
  // Credentials in the URL replace the request's stored ones. Without them, the stored ones stay
  // and are copied into the working URL.
  if (!u.LoginName.empty()) {
    Request.Username = u.LoginName;
    Request.Password = u.LoginPassword;
  }
  URL.LoginName = Request.Username;
  URL.LoginPassword = Request.Password;
  // A relative directory resolves against the working one. For example, "/a/b/" with "c/" gives
  // "/a/b/c/".
  if (!u.Directory.empty() && u.Directory[0] == '/')
    URL.Directory = u.Directory;
  else
    URL.Directory = TNetURI::ResolvePath(URL.Directory, u.Directory);
  URL.FileName = u.FileName;
  URL.Query = u.Query;
  if (!u.HostName.empty()) URL.HostName = u.HostName;
  URL.Scheme = u.Scheme.empty() ? std::string("http") : u.Scheme;
  if (!u.PortText.empty()) {
    URL.PortText = u.PortText;
  } else {
    // A URL without a port takes the scheme's default only when the working port is unset, 80 or
    // 443. So going from http to https moves 80 to 443, while a port such as 8080 is kept.
    int p = tavlox::base::Decimal32Or(URL.PortText, 0);
    if (p == 0 || p == 80 || p == 443) {
      if (SameText(URL.Scheme, "http")) URL.PortText = "80";
      else if (SameText(URL.Scheme, "https")) URL.PortText = "443";
      else throw ENetUnknownProtocol("");
    }
  }
  // The target is the path, file name and query, for example "/dir/page?x=1". The fragment is
  // never sent.
  Request.RequestTarget = URL.Directory + URL.FileName + URL.Query;
  if (Request.RequestMethod == hmOptions && URL.FileName == "*") Request.RequestTarget = "*";
  if (ProtocolVersion != pv1_1 &&
      (Request.RequestMethod == hmOptions || Request.RequestMethod == hmTrace || Request.RequestMethod == hmPut ||
       Request.RequestMethod == hmDelete))
    throw ENetException("This request method is supported in HTTP 1.1");
  // -1 keeps the Content-Length header out of the request, since WriteRequest writes it only for
  // values of 0 or more.
  Request.TNetEntityHeaderInfo::ContentLength = -1;
  // Port 80 is left out of the Host header; any other port is added, as in "host:8080".
  Request.Host = URL.HostName + (URL.PortText != "80" ? ":" + URL.PortText : std::string());
}

void TNetHTTP::ConnectToHost() {
  const int port = tavlox::base::ToDecimal32(URL.PortText);
  // A new host or port ends the connection to the old one before Host and Port take the new
  // values.
  if (!SameText(Host, URL.HostName) || Port != port) {
    if (IsOpen()) CloseConnection();
    Host = URL.HostName;
    Port = port;
  }
  if (SameText(URL.Scheme, "https")) throw ENetIOHandlerPropInvalid("IOHandler value is not valid");
  // HTTP 1.0 asks for keep-alive explicitly, because KeepAliveVerdict keeps a 1.0 connection only
  // when the answer says keep-alive.
  if (ProtocolVersion == pv1_0 && Request.Connection.empty()) Request.Connection = "keep-alive";
  // The previous response decides whether the open connection can carry this request.
  if (!KeepAliveVerdict()) CloseConnection();
  framingLost_ = false;  // whatever a redirect's body left behind went with that connection
  // A server may have closed the kept connection meanwhile; find out without failing.
  if (IsOpen()) PollPeerClose(IfClosed::Ignore);
  if (!IsOpen()) OpenConnection(ReadTimeout());
}

namespace {
const char* MethodWord(TNetHTTPMethod m) {
  switch (m) {
    case hmHead: return "HEAD";
    case hmGet: return "GET";
    case hmPost: return "POST";
    case hmOptions: return "OPTIONS";
    case hmTrace: return "TRACE";
    case hmPut: return "PUT";
    case hmDelete: return "DELETE";
    case hmConnect: return "CONNECT";
  }
  // Any value outside the listed methods is sent as GET.
  return "GET";
}

std::string Base64(const std::string& in) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Each full group of 3 bytes becomes 4 characters. A last 1 byte gives 2 characters and "==",
  // and a last 2 bytes give 3 characters and "=". So "ab" becomes 4 characters ending in "=".
  for (; i + 2 < in.size(); i += 3) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
    out += abc[v >> 18]; out += abc[(v >> 12) & 63]; out += abc[(v >> 6) & 63]; out += abc[v & 63];
  }
  if (i + 1 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16;
    out += abc[v >> 18]; out += abc[(v >> 12) & 63]; out += "==";
  } else if (i + 2 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
    out += abc[v >> 18]; out += abc[(v >> 12) & 63]; out += abc[(v >> 6) & 63]; out += '=';
  }
  return out;
}

// The size line of a chunk: the hexadecimal number before the first blank, 0 when it is not one
// (then `readable` is false: where the body ends is no longer known).
int64_t ChunkSize(const std::string& line, bool& readable) {
  // "1a" gives 26. "1a;ext" stops at ';' and gives 0 with readable false, and so does a size
  // longer than 15 digits.
  std::string s = line.substr(0, line.find(' '));
  readable = false;
  if (s.empty() || s.size() > 15) return 0;
  int64_t v = 0;
  for (char c : s) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return 0;
    v = v * 16 + d;
  }
  readable = true;
  return v;
}
}  // namespace

void TNetHTTP::WriteRequest() {
  TNetHTTPRequest& r = Request;
  TNetHeaderList& h = r.HeaderLines;
  h.Clear();
  auto set = [&](const char* name, const std::string& value) {
    // Empty values are skipped, so unset request fields write no header.
    if (!value.empty()) h.SetHeader(name, value);
  };
  set("Connection", r.Connection);
  set("Content-Version", r.ContentVersion);
  set("Content-Encoding", r.ContentEncoding);
  set("Content-Language", r.ContentLanguage);
  set("Content-Type", r.ContentType);
  if (r.TNetEntityHeaderInfo::ContentLength >= 0) set("Content-Length", std::to_string(r.TNetEntityHeaderInfo::ContentLength));
  set("Cache-control", r.CacheControl);
  // Dates of 0 or less count as unset and write no header.
  if (r.Date > 0) set("Date", DateTimeToInternetStr(r.Date));
  if (r.Expires > 0) set("Expires", DateTimeToInternetStr(r.Expires));
  set("Pragma", r.Pragma);
  // Custom header lines are added as they stand, between the entity fields and the request fields.
  for (const std::string& line : r.CustomHeaders.Lines) h.Add(line);
  set("Proxy-Connection", r.ProxyConnection);
  set("Host", r.Host);
  set("Accept", r.Accept);
  set("Accept-Charset", r.AcceptCharSet);
  set("Accept-Encoding", r.AcceptEncoding);
  set("Accept-Language", r.AcceptLanguage);
  set("From", r.From);
  set("Referer", r.Referer);
  set("User-Agent", r.UserAgent);
  if (r.LastModified > 0) set("If-Modified-Since", DateTimeToInternetStr(r.LastModified));
  // A start of 500 with no end gives "bytes=500-"; 0 to 499 gives "bytes=0-499". A start and an
  // end of 0 give no Range header.
  if (r.ContentRangeStart != 0 || r.ContentRangeEnd != 0) {
    std::string range = "bytes=" + std::to_string(r.ContentRangeStart) + "-";
    if (r.ContentRangeEnd != 0) range += std::to_string(r.ContentRangeEnd);
    set("Range", range);
  }
  if (r.BasicAuthentication) set("Authorization", "Basic " + Base64(r.Username + ":" + r.Password));
  // Proxy credentials are sent only when a proxy server is named.
  if (ProxyParams.BasicAuthentication && !ProxyParams.ProxyServer.empty())
    set("Proxy-Authorization", "Basic " + Base64(ProxyParams.ProxyUsername + ":" + ProxyParams.ProxyPassword));
  if (CookieManager) set("Cookie", CookieManager->CookieHeaderFor(URL, TNetCookieManager::Channel::Plain));

  // The request line, the header lines and the closing blank line are written between StartBatch
  // and SendBatch.
  StartBatch(-1);
  WriteLine(std::string(MethodWord(r.RequestMethod)) + " " + r.RequestTarget + " HTTP/" +
            (ProtocolVersion == pv1_0 ? "1.0" : "1.1"));
  for (const std::string& line : h.Lines)
    if (!line.empty()) WriteLine(line);
  WriteLine("");
  SendBatch();
}

void TNetHTTP::ReadHeaderBlock() {
  Response.StatusLine = ReadLine();
  // Set as soon as the status line is in, so LastStatusRead reports true even when reading the
  // header lines fails.
  statusRead_ = true;
  Response.HeaderLines.Clear();
  try {
    while (true) {
      std::string line = ReadLine();
      if (line.empty()) break;
      Response.HeaderLines.Add(line);
    }
  } catch (const ENetConnClosedGracefully&) {
    CloseConnection();
  }
  try {
    Response.ProcessHeaders();
  } catch (...) {
    // A field that cannot be read fails the request, but the block's cookies are still kept.
    ProcessCookies();
    throw;
  }
}

void TNetHTTP::ProcessCookies() {
  // A cookie manager is created on first use only when none was assigned and AllowCookies is set.
  // The unique_ptr owns it.
  if (!CookieManager && AllowCookies) {
    ownedCookies_ = std::make_unique<TNetCookieManager>();
    CookieManager = ownedCookies_.get();
  }
  if (!CookieManager) return;
  std::vector<std::string> values;
  Response.HeaderLines.ValuesOf("Set-cookie", values);
  // Set-cookie and Set-cookie2 values are each passed on with the host of the working URL.
  for (const std::string& v : values) CookieManager->AcceptCookie(v, URL.HostName);
  values.clear();
  Response.HeaderLines.ValuesOf("Set-cookie2", values);
  for (const std::string& v : values) CookieManager->AcceptCookie2(v, URL.HostName);
}

TNetHTTP::Verdict TNetHTTP::JudgeResponse() {
  const int code = Response.StatusCode();
  const int d = code / 100;
  // Redirects are never followed: a 3xx (other than 304), or any response naming a Location, is
  // refused as a protocol error.
  if ((d == 3 && code != 304) || !Response.Location.empty()) RaiseProtocolError();
  // After the redirect check, every non-2xx code is refused, including 304 and a status of -1.
  if (d != 2) RaiseProtocolError();
  // A connection the server closed while sending the header cannot deliver the body, so the
  // request ends as Undecided.
  if (!IsOpen()) return Verdict::Undecided;
  // A 204 has no body, and HEAD passes no stream, so neither reads one.
  if (code != 204 && Response.BodyStream) ReadBody(*Response.BodyStream);
  return Verdict::Done;
}

void TNetHTTP::RaiseProtocolError() {
  // The refused response's body goes into the exception, read with a short limit of its own.
  TMemoryStream body;
  {
    // The ScopeExit puts back the caller's stream and read timeout even when ReadBody throws.
    auto restore = tavlox::base::ScopeExit([this, timeout = ReadTimeout(), stream = Response.BodyStream] {
      Response.BodyStream = stream;
      SetReadTimeout(timeout);
    });
    SetReadTimeout(2000);
    Response.BodyStream = &body;
    ReadBody(body);
  }
  throw ENetHTTPProtocolException(Response.StatusCode(), Response.StatusLine, body.Bytes());
}

void TNetHTTP::ReadBody(TNetStream& stream) {
  // Marks that a body was read, so settle checks its length. Without a read, as for a 204, the
  // body counts as complete.
  bodyRead_ = true;
  // The three ways a response delimits its body; a Content-Length of 0 has none to read.
  const int64_t length = Response.ContentLength();
  // A Content-Length above 0 wins over a chunked Transfer-Encoding. A length of exactly 0 matches
  // no branch and reads nothing.
  if (length > 0)
    ReadContentWithLength(stream, length);
  else if (Response.HeaderLines.ValueOf("Transfer-Encoding").find("chunked") != std::string::npos)
    ReadContentChunked(stream);
  else if (!Response.HasLength())
    ReadContentWithoutLength(stream);
}

void TNetHTTP::ReadContentWithLength(TNetStream& stream, int64_t length) {
  try {
    ReadToStream(stream, length);
  } catch (const ENetConnClosedGracefully&) {
    // A counted body cut short by the server's close ends quietly with what came; callers that
    // must not use a short body see it through LastBodyComplete.
    bodyCutShort_ = true;
  }
}

void TNetHTTP::ReadContentChunked(TNetStream& stream) {
  DoStatus(hsStatusText, "Chunk Started");
  bool readable = true;
  // Each chunk is a size line, the data, and the line ending after the data, which ReadLine
  // discards.
  int64_t size = ChunkSize(ReadLine(), readable);
  while (size > 0) {
    ReadToStream(stream, size);
    ReadLine();
    size = ChunkSize(ReadLine(), readable);
  }
  // Reads the one line after the final chunk's size line.
  ReadLine();
  // A size line that does not read (an extension after ";", a size too long) ends the body
  // where it stands, with the rest of the body still on the connection: the body counts as cut
  // short, and the connection is not kept, or the next response would start inside this one.
  if (!readable) bodyCutShort_ = framingLost_ = true;
}

// Reads until the server closes the connection.
void TNetHTTP::ReadContentWithoutLength(TNetStream& stream) { ReadToStream(stream, -1, ReadExtent::ToClose); }

bool TNetHTTP::KeepAliveVerdict() {
  const std::string& sl = Response.StatusLine;
  if (sl.size() >= 8) {
    // "HTTP/1.1 200 OK" gives "1.1" at positions 5 to 7.
    std::string v = sl.substr(5, 3);
    if (v == "1.0") Response.ReplyVersion = pv1_0;
    else if (v == "1.1") Response.ReplyVersion = pv1_1;
  }
  if (!IsOpen() || framingLost_) {
    Response.KeepConnection = false;
  } else if (ProtocolVersion == pv1_1) {
    Response.KeepConnection =
        !(SameText(Trim(Response.Connection), "CLOSE") || SameText(Trim(Response.ProxyConnection), "CLOSE"));
  } else {
    Response.KeepConnection = SameText(Trim(Response.Connection), "KEEP-ALIVE") ||
                              SameText(Trim(Response.ProxyConnection), "KEEP-ALIVE");
  }
  return Response.KeepConnection;
}
