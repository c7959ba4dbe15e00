// The JSON that tavlox-http prints: one object per request, built from the client's state after
// the request. Strings are written byte for byte; a byte from 0x7f up is written as the escape
// \u007f..\u00ff (one code point per byte), so the output is plain ASCII and loses nothing.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "http/NetHTTP.h"

namespace tavlox::tools {

inline std::string QuoteJson(const std::string& s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          r += buf;
        } else {
          r += char(c);
        }
    }
  }
  return r + "\"";
}

inline std::string HexJson(const char* data, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string r(n * 2 + 2, '"');
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    r[1 + 2 * i] = digits[c >> 4];
    r[2 + 2 * i] = digits[c & 15];
  }
  return r;
}

// The progress and status events of a request as JSON arrays, collected while it runs.
inline void CollectEvents(TNetHTTP& http, std::vector<std::string>& events) {
  auto mode = [](TWorkMode m) { return std::string(m == wmRead ? "\"read\"" : "\"write\""); };
  http.OnWorkBegin = [&events, mode](TNetHTTP&, TWorkMode m, int64_t n) {
    events.push_back("[\"work_begin\"," + mode(m) + "," + std::to_string(n) + "]");
  };
  http.OnWork = [&events, mode](TNetHTTP&, TWorkMode m, int64_t n) {
    events.push_back("[\"work\"," + mode(m) + "," + std::to_string(n) + "]");
  };
  http.OnWorkEnd = [&events, mode](TNetHTTP&, TWorkMode m) { events.push_back("[\"work_end\"," + mode(m) + "]"); };
  http.OnStatus = [&events](TNetHTTP&, TNetStatus s, const std::string& text) {
    events.push_back("[\"status\"," + QuoteJson(StatusName(s)) + "," + QuoteJson(text) + "]");
  };
}

// Runs `request`; returns the JSON of the error it ended in, or "null" when it succeeded.
inline std::string RunRequest(const std::function<void()>& request, bool& ok) {
  auto errorObject = [](const char* cls, const std::string& message, const std::string& replyCode,
                        const std::string& replyBody, const std::string& socketCode) {
    return "{\"class\":" + QuoteJson(cls) + ",\"message\":" + QuoteJson(message) + ",\"reply_code\":" + replyCode +
           ",\"reply_body_hex\":" + replyBody + ",\"socket_error_code\":" + socketCode + "}";
  };
  ok = false;
  try {
    request();
    ok = true;
    return "null";
  } catch (const ENetHTTPProtocolException& e) {
    return errorObject(e.ClassName(), e.Message(), std::to_string(e.ReplyCode()),
                       HexJson(e.ReplyBody().data(), e.ReplyBody().size()), "null");
  } catch (const ENetProtocolReplyError& e) {
    return errorObject(e.ClassName(), e.Message(), std::to_string(e.ReplyCode()), "null", "null");
  } catch (const ENetSocketError& e) {
    return errorObject(e.ClassName(), e.Message(), "null", "null", std::to_string(e.SocketErrorCode()));
  } catch (const ENetException& e) {
    return errorObject(e.ClassName(), e.Message(), "null", "null", "null");
  } catch (const EConvertError& e) {
    return errorObject(e.ClassName(), e.Message(), "null", "null", "null");
  } catch (const std::exception& e) {
    return errorObject("std::exception", e.what(), "null", "null", "null");
  }
}

// What a request's line shows besides the client's state.
struct RequestReport {
  bool get = true;
  std::string url;
  bool ok = false;
  std::string error = "null";                        // from RunRequest
  const TMemoryStream* body = nullptr;               // the body to print as hex (GET into memory), or null
  const std::vector<std::string>* events = nullptr;  // null: no "events" member
};

// The request's line, ending in a newline.
inline std::string RequestLine(TNetHTTP& http, const RequestReport& report) {
  TNetHTTPResponse& r = http.LastResponse();
  const bool fresh = http.LastStatusRead();
  std::string headers = "null";
  if (fresh) {
    headers = "[";
    for (size_t i = 0; i < r.HeaderLines.Lines.size(); ++i)
      headers += (i ? "," : "") + QuoteJson(r.HeaderLines.Lines[i]);
    headers += "]";
  }
  std::string line =
      "{\"method\":" + QuoteJson(report.get ? "GET" : "HEAD") + ",\"url\":" + QuoteJson(report.url) +
      ",\"ok\":" + (report.ok ? "true" : "false") + ",\"status_line\":" + (fresh ? QuoteJson(r.StatusLine) : "null") +
      ",\"status\":" + (fresh ? std::to_string(r.StatusCode()) : "null") +
      ",\"content_length\":" + (fresh ? std::to_string(r.ContentLength()) : "null") +
      ",\"response_headers\":" + headers + ",\"keep_connection\":" + (r.KeepConnection ? "true" : "false") +
      ",\"body_bytes\":" + (report.get ? std::to_string(http.LastBodyBytes()) : "null");
  if (report.body)
    line += ",\"body_hex\":" + (report.get ? HexJson(report.body->Data(), size_t(report.body->Size())) : "null");
  if (report.events) {
    line += ",\"events\":[";
    for (size_t i = 0; i < report.events->size(); ++i) line += (i ? "," : "") + (*report.events)[i];
    line += "]";
  }
  line += ",\"error\":" + report.error + "}\n";
  return line;
}

}  // namespace tavlox::tools
