// The JSON writer of tavlox-skin: whatever bytes its strings hold, the output is valid JSON (strict
// UTF-8 included) and gives the bytes back by the writer's rule (UTF-8 kept, other bytes as
// \u0080..\u00ff, one per byte).
//
// Input: a first byte; when it is even, the rest drives the writer (one byte picks the next call,
// strings are a length byte and that many bytes, numbers eight bytes); when it is odd, the rest is
// a skin (the header of ../skin/FuzzSkin.h and a definition text) described as "tavlox-skin info
// --records" describes it, loaded or not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../skin/FuzzSkin.h"
#include "InfoJson.h"
#include "Json.h"
#include "JsonCheck.h"

using tavlox::fuzzing::HeaderReader;
using tavlox::fuzzing::JsonCheck;
using tavlox::tools::Json;

using tavlox::fuzzing::Check;

namespace {

std::string Bytes(HeaderReader& in) {
  std::string s;
  const size_t n = in.U8();
  for (size_t i = 0; i < n && !in.Rest().empty(); ++i) s += static_cast<char>(in.U8());
  return s;
}

// Drives the writer as its callers do: a key before each member, every container closed.
void WriterCalls(HeaderReader& in) {
  Json j;
  std::vector<std::string> expected;
  std::vector<char> open;  // '{' or '['
  j.Open('{');
  open.push_back('{');
  while (!in.Rest().empty() && expected.size() < 4096) {
    const uint8_t op = in.U8();
    if (op % 8 == 7 && open.size() > 1) {
      j.Close(open.back() == '{' ? '}' : ']');
      open.pop_back();
      continue;
    }
    if (open.back() == '{') {
      // Member names are C strings: they end at the first zero byte.
      std::string name = Bytes(in);
      name = name.substr(0, name.find('\0'));
      name += "#" + std::to_string(expected.size());  // unique in its object
      j.Key(name.c_str());
      expected.push_back(name);
    }
    switch (op % 8) {
      case 0:
      case 7: {
        std::string s = Bytes(in);
        j.Str(s);
        expected.push_back(std::move(s));
        break;
      }
      case 1: {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | in.U8();
        j.Num(static_cast<long long>(v));
        break;
      }
      case 2: j.Boolean(op & 8); break;
      case 3: j.Null(); break;
      case 4:
      case 5:
        if (open.size() < 64) {
          const char c = op % 8 == 4 ? '{' : '[';
          j.Open(c);
          open.push_back(c);
        } else {
          j.Null();
        }
        break;
      default: tavlox::tools::RectJson(j, {static_cast<int32_t>(op), -7, 2147483647, -2147483647 - 1}); break;
    }
  }
  while (!open.empty()) {
    j.Close(open.back() == '{' ? '}' : ']');
    open.pop_back();
  }
  std::vector<std::string> strings;
  Check(JsonCheck::Valid(j.out, &strings));
  Check(strings == expected);
}

void Info(HeaderReader& in) {
  const tavlox::fuzzing::SkinHeader header = tavlox::fuzzing::ReadSkinHeader(in);
  tavlox::skin::TskSkinData data;
  std::string error;
  bool ok = false;
  try {
    data.LoadInflated(tavlox::fuzzing::SkinPackageOf(header, in.Rest()));
    ok = !data.Empty();
  } catch (const std::exception& e) {
    error = e.what();
  }
  std::vector<std::string> strings;
  const std::string text = tavlox::tools::InfoJson(data, ok, ok ? nullptr : &error, true);
  Check(JsonCheck::Valid(text, &strings));
  // The skin's own texts come back as they were.
  if (ok) {
    for (const std::string* s : {&data.SkinName, &data.SkinAuthor, &data.SkinComments})
      Check(std::find(strings.begin(), strings.end(), *s) != strings.end());
  } else {
    Check(std::find(strings.begin(), strings.end(), error) != strings.end());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeaderReader in(std::span<const uint8_t>(data, size));
  if (in.U8() % 2 == 0)
    WriterCalls(in);
  else
    Info(in);
  return 0;
}
