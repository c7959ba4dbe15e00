// A strict JSON reader for the JSON targets: RFC 8259 syntax, text in well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF), no raw control characters in strings,
// no lone surrogate escapes, no member name twice in one object. It also gives back every
// string (member names included, in document order) as bytes by the tools' own rule: an escape
// \u0000..\u00ff is that one byte, other escapes their UTF-8, literal text its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavlox::fuzzing {

// A recursive-descent checker: each parse method starts at pos_, advances it past what it accepts
// and returns false at the first fault, leaving pos_ wherever it stopped. Valid builds a fresh
// instance per call, so nothing needs resetting after a failure.
class JsonCheck {
 public:
  // True when `text` is exactly one JSON value, blanks around it allowed; `strings` receives the
  // strings.
  static bool Valid(std::string_view text, std::vector<std::string>* strings = nullptr) {
    JsonCheck c(text, strings);
    c.Blanks();
    if (!c.Value(0)) return false;
    c.Blanks();
    // Anything left after the value and its blanks fails the check: for "1 2", pos_ ends at 2 of
    // 3.
    return c.pos_ == text.size();
  }

 private:
  JsonCheck(std::string_view text, std::vector<std::string>* strings) : s_(text), strings_(strings) {}

  bool More() const { return pos_ < s_.size(); }
  // Precondition: More() is true; every caller checks it first or, as Hex4 does, checks the length
  // beforehand.
  unsigned char Peek() const { return static_cast<unsigned char>(s_[pos_]); }
  void Blanks() {
    while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
  }
  bool Literal(std::string_view word) {
    // substr clamps at the end of the text, so a cut-off "tru" compares unequal instead of reading
    // past it.
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool Value(int depth) {
    // The depth cap keeps the recursion bounded: 514 nested '[' fail here rather than recursing
    // further.
    if (depth > 512 || !More()) return false;
    switch (Peek()) {
      case '{': return Object(depth);
      case '[': return Array(depth);
      case '"': return String(nullptr);
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      // Every other first byte is tried as a number, which rejects it because no digit follows,
      // e.g. 'x'.
      default: return Number();
    }
  }

  bool Object(int depth) {
    ++pos_;
    Blanks();
    if (More() && Peek() == '}') return ++pos_, true;
    std::set<std::string> names;
    for (;;) {
      Blanks();
      std::string name;
      if (!More() || Peek() != '"' || !String(&name) || !names.insert(name).second) return false;
      Blanks();
      if (!More() || Peek() != ':') return false;
      ++pos_;
      Blanks();
      if (!Value(depth + 1)) return false;
      Blanks();
      if (!More()) return false;
      // A '}' right after a ',' is not taken here: the loop returns to String, which needs a '"',
      // so trailing commas fail.
      if (Peek() == '}') return ++pos_, true;
      if (Peek() != ',') return false;
      ++pos_;
    }
  }

  bool Array(int depth) {
    ++pos_;
    Blanks();
    if (More() && Peek() == ']') return ++pos_, true;
    for (;;) {
      Blanks();
      if (!Value(depth + 1)) return false;
      Blanks();
      if (!More()) return false;
      if (Peek() == ']') return ++pos_, true;
      if (Peek() != ',') return false;
      ++pos_;
    }
  }

  bool Digits() {
    const size_t start = pos_;
    while (More() && Peek() >= '0' && Peek() <= '9') ++pos_;
    return pos_ > start;
  }
  bool Number() {
    if (More() && Peek() == '-') ++pos_;
    if (!More()) return false;
    // A leading zero is taken alone: in "01" the '1' is left over and fails in the caller, as a
    // missing ',' or trailing text.
    if (Peek() == '0')
      ++pos_;
    else if (!Digits())
      return false;
    if (More() && Peek() == '.') {
      ++pos_;
      if (!Digits()) return false;
    }
    if (More() && (Peek() == 'e' || Peek() == 'E')) {
      ++pos_;
      if (More() && (Peek() == '+' || Peek() == '-')) ++pos_;
      if (!Digits()) return false;
    }
    return true;
  }

  // Expects cp <= 0x10FFFF; String passes at most 0x10000 + (0x3FF << 10) + 0x3FF = 0x10FFFF.
  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool Hex4(uint32_t& v) {
    // Checking all four digits' length first is what lets the loop call Peek without More.
    if (pos_ + 4 > s_.size()) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      const unsigned char c = Peek();
      ++pos_;
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= c - '0';
      else if (c >= 'a' && c <= 'f')
        v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v |= c - 'A' + 10;
      else
        return false;
    }
    return true;
  }

  // One well-formed UTF-8 sequence (Unicode's table of well-formed byte sequences) at pos_.
  bool Utf8(std::string& out) {
    const unsigned char c = Peek();
    size_t n;
    // lo and hi bound only the second byte: 0xE0 needs 0xA0 or more (no overlong), 0xED at most
    // 0x9F (no surrogates), 0xF0 at least 0x90, 0xF4 at most 0x8F (nothing past U+10FFFF); 0xC0,
    // 0xC1 and 0xF5 up are refused.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
      n = 2;
    else if (c == 0xE0)
      n = 3, lo = 0xA0;
    else if (c == 0xED)
      n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF)
      n = 3;
    else if (c == 0xF0)
      n = 4, lo = 0x90;
    else if (c == 0xF4)
      n = 4, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3)
      n = 4;
    else
      return false;
    if (pos_ + n > s_.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s_[pos_ + k]);
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
    }
    out.append(s_.substr(pos_, n));
    pos_ += n;
    return true;
  }

  bool String(std::string* name) {
    ++pos_;
    std::string bytes;
    for (;;) {
      if (!More()) return false;
      const unsigned char c = Peek();
      if (c == '"') {
        ++pos_;
        break;
      }
      // Raw bytes below 0x20 end the string as invalid; they may only appear escaped.
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!Utf8(bytes)) return false;
        continue;
      }
      ++pos_;
      if (c != '\\') {
        bytes += static_cast<char>(c);
        continue;
      }
      if (!More()) return false;
      const unsigned char e = Peek();
      ++pos_;
      switch (e) {
        case '"': bytes += '"'; break;
        case '\\': bytes += '\\'; break;
        case '/': bytes += '/'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 't': bytes += '\t'; break;
        case 'u': {
          uint32_t v;
          if (!Hex4(v)) return false;
          if (v >= 0xDC00 && v <= 0xDFFF) return false;
          if (v >= 0xD800 && v <= 0xDBFF) {
            uint32_t low;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
          }
          if (v <= 0xFF)
            bytes += static_cast<char>(v);
          else
            AppendUtf8(bytes, v);
          break;
        }
        default: return false;
      }
    }
    // The name is copied before the bytes are moved into strings_, so both receive the same value.
    if (name) *name = bytes;
    if (strings_) strings_->push_back(std::move(bytes));
    return true;
  }

  std::string_view s_;
  std::vector<std::string>* strings_;
  size_t pos_ = 0;
};

}  // namespace tavlox::fuzzing
