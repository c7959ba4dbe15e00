// The response reader fed from memory (MemoryStack.h). Each input runs a HEAD and a GET on one
// client, so keep-alive, cookies and every body delimitation are reached.
#include <cstddef>
#include <cstdint>

#include "MemoryStack.h"
#include "http/NetHTTP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavlox::fuzzing::FeedMemoryStack(data, size);
  TNetHTTP h;
  int64_t events = 0;
  h.OnWork = [&](TNetHTTP&, TWorkMode, int64_t) { ++events; };
  for (int i = 0; i < 2; ++i) {
    try {
      if (i == 0) {
        h.ProbeHead("http://fuzz.example/a/b.exe");
      } else {
        TMemoryStream m;
        h.FetchInto("http://fuzz.example/a/b.exe", m);
        if (h.LastBodyBytes() != m.Size()) __builtin_trap();
      }
    } catch (const ENetException&) {
    } catch (const EConvertError&) {
    }
  }
  return 0;
}
