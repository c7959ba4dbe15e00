// The JSON writer of tavlox-skin: values appended to one string, members and elements separated
// as they come; texts in UTF-8 stay as they are, other bytes (an ANSI code page text) by value.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "skin/SkinTypes.h"

namespace tavlox::tools {

using skin::SkinPoint;
using skin::SkinRect;

class Json {
 public:
  std::string out;
  void Str(std::string_view s) {
    Before();
    Quoted(s);
  }
  void Num(long long v) {
    Before();
    out += std::to_string(v);
  }
  void Boolean(bool b) {
    Before();
    out += b ? "true" : "false";
  }
  void Null() {
    Before();
    out += "null";
  }
  void Key(const char* k) {
    Before();
    Quoted(k);
    out += ':';
    afterKey_ = true;
  }
  void Open(char c) {
    Before();
    out += c;
    first_.push_back(true);
  }
  void Close(char c) {
    out += c;
    first_.pop_back();
  }

 private:
  // Separates a value from the one before it in the same container.
  void Before() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out += ',';
    first_.back() = false;
  }
  void Quoted(std::string_view s) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += static_cast<char>(c);
        ++i;
        continue;
      }
      if (c >= 0x20 && c < 0x80) {
        out += static_cast<char>(c);
        ++i;
        continue;
      }
      const size_t n = c >= 0x80 ? Utf8Length(s, i) : 0;
      if (n > 0) {
        out.append(s.substr(i, n));
        i += n;
        continue;
      }
      // Control characters, and bytes that are not UTF-8 (an ANSI code page text): by value.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
      ++i;
    }
    out += '"';
  }
  // The length of the well-formed UTF-8 sequence at `i`, or 0. The second byte's range excludes
  // overlong forms (E0 80..9F, F0 80..8F), surrogates (ED A0..BF) and code points above U+10FFFF
  // (F4 90..BF): copied as they are, those would make the output invalid UTF-8.
  static size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    const unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < low || second > high) return 0;
    for (size_t k = 2; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
  }
  std::vector<bool> first_;
  bool afterKey_ = false;
};

inline void PointJson(Json& j, const SkinPoint& p) {
  j.Open('[');
  j.Num(p.x);
  j.Num(p.y);
  j.Close(']');
}

inline void RectJson(Json& j, const SkinRect& r) {
  j.Open('[');
  for (int32_t v : {r.left, r.top, r.right, r.bottom}) {
    j.Num(v);
  }
  j.Close(']');
}

}  // namespace tavlox::tools
