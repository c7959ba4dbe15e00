// The control site when memory runs out part-way through its construction: whichever allocation
// fails (the third is the in-place frame, the third of the site's eight objects), the
// construction ends in an exception and leaves nothing behind: no block of memory, no counted
// instance, no control object.
//
// This program replaces the global operator new and delete to count the live blocks and to make
// the n-th allocation from a chosen moment fail; the count covers the site's own objects and the
// control's.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "browser/WebBrowser.h"
#include "tests/wine/browser/FakeControl.h"
#include "ui/Exceptions.h"

namespace {

std::atomic<long> g_liveBlocks{0};
std::atomic<long> g_failCountdown{0};  // > 0: the allocation that brings it to 0 fails

}  // namespace

void* operator new(std::size_t size) {
  if (g_failCountdown.load() > 0 && --g_failCountdown == 0) throw std::bad_alloc();
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  ++g_liveBlocks;
  return p;
}

void operator delete(void* p) noexcept {
  if (!p) return;
  --g_liveBlocks;
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace tavlox::browser {
namespace {

using tavlox::wine_test::FakeDescriptor;

class FakeBrowser : public TWebBrowser {
 public:
  FakeBrowser() : TWebBrowser(nullptr, nullptr, FakeDescriptor()) {}
};

// Constructs a pane with the n-th allocation from now failing (0: none fails). True when the
// construction succeeded; the pane is then destroyed again.
bool ConstructWithFailingAllocation(long n) {
  g_failCountdown = n;
  try {
    delete new FakeBrowser;
    g_failCountdown = 0;
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const ui::EOleSysError& e) {
    EXPECT_EQ(e.ErrorCode, E_OUTOFMEMORY) << "allocation " << n;  // the control's own, through COM
  }
  g_failCountdown = 0;
  return false;
}

TEST(SiteConstruction, AFailedAllocationLeaksNothing) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    tavlox::wine_test::FakeControlRegistration registration;
    // Once whole, so that what is made once per process (class registration, caches) is made.
    ASSERT_TRUE(ConstructWithFailingAllocation(0));
    tavlox::wine_test::FakeLog() = {};
    const long blocksBefore = g_liveBlocks.load();
    const int instancesBefore = FakeDescriptor().instanceCount;

    long failures = 0;
    long n = 1;
    for (; n < 200 && !ConstructWithFailingAllocation(n); ++n) {
      ++failures;
      const long blocks = g_liveBlocks.load();
      const bool controlAlive = tavlox::wine_test::FakeLog().control != nullptr;
      EXPECT_EQ(blocks, blocksBefore) << "allocation " << n << " failed";
      EXPECT_EQ(FakeDescriptor().instanceCount, instancesBefore) << "allocation " << n << " failed";
      EXPECT_FALSE(controlAlive) << "allocation " << n << " failed";
    }
    EXPECT_GE(failures, 8) << "every site object is one allocation of the construction";
    EXPECT_LT(n, 200) << "the construction never succeeded";
    // The construction that succeeded, and its destruction, left nothing behind either.
    EXPECT_EQ(g_liveBlocks.load(), blocksBefore);
  }
  CoUninitialize();
}

}  // namespace
}  // namespace tavlox::browser
