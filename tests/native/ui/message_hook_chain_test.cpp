// The shared application message hook: whatever order handlers are installed and removed in,
// only the most recently installed live one gets the messages, the one that was there before
// comes back when it goes, and a removed handler is never called.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/MessageHookChain.h"

namespace tavlox::ui {
namespace {

struct Msg {
  int id = 0;
};
using Chain = MessageHookChain<Msg>;

// Who got the last message: a handler's letter, "app" for the application's own hook, "" nobody.
struct Calls {
  std::vector<std::string> log;
  Chain::Handler Handler(std::string name) {
    return [this, name](Msg&, bool& handled) {
      log.push_back(name);
      handled = true;
    };
  }
  std::string Last() const { return log.empty() ? "" : log.back(); }
};

// Every interleaving of installing and removing handlers "A", "B", "C" (each installed before it
// is removed): after each step one message goes through the chain, and it must reach the
// handler installed last among those still installed, else the application's own hook.
void AllOrders(std::vector<std::pair<char, bool>>& steps, std::vector<int>& state,  // 0 new, 1 in, 2 out
               int count, std::vector<std::vector<std::pair<char, bool>>>& out) {
  if (static_cast<int>(steps.size()) == 2 * count) {
    out.push_back(steps);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (state[i] == 2) continue;
    const bool install = state[i] == 0;
    steps.push_back({static_cast<char>('A' + i), install});
    ++state[i];
    AllOrders(steps, state, count, out);
    --state[i];
    steps.pop_back();
  }
}

TEST(MessageHookChain, EveryOrderOfInstallingAndRemoving) {
  for (int count : {1, 2, 3}) {
    std::vector<std::vector<std::pair<char, bool>>> orders;
    std::vector<std::pair<char, bool>> steps;
    std::vector<int> state(count, 0);
    AllOrders(steps, state, count, orders);
    EXPECT_EQ(orders.size(), count == 1 ? 1u : count == 2 ? 6u : 90u);
    for (const auto& order : orders) {
      Chain chain;
      Calls calls;
      std::optional<Chain::Hook> hooks[3];
      std::vector<char> installed;  // in order of installing
      std::string trace;
      for (const auto& [name, install] : order) {
        trace += std::string(install ? "+" : "-") + name + " ";
        if (install) {
          hooks[name - 'A'] = chain.Install(calls.Handler(std::string(1, name)));
          installed.push_back(name);
        } else {
          hooks[name - 'A'].reset();
          std::erase(installed, name);
        }
        calls.log.clear();
        Msg msg;
        bool handled = false;
        chain.Dispatch(msg, handled, calls.Handler("app"));
        const std::string expected = installed.empty() ? "app" : std::string(1, installed.back());
        EXPECT_EQ(calls.log, std::vector<std::string>{expected}) << trace;
        EXPECT_TRUE(handled) << trace;
        EXPECT_EQ(chain.Count(), installed.size()) << trace;
      }
      EXPECT_TRUE(chain.Empty()) << trace;
    }
  }
}

TEST(MessageHookChain, HandledFlagAndNoFallback) {
  Chain chain;
  Msg msg;
  bool handled = false;
  chain.Dispatch(msg, handled);  // nothing installed, no fallback
  EXPECT_FALSE(handled);
  // A handler that leaves the message alone does not hand it on: the one behind it is not called.
  int behind = 0;
  Chain::Hook a = chain.Install([&](Msg&, bool& h) {
    ++behind;
    h = true;
  });
  Chain::Hook b = chain.Install([](Msg& m, bool&) { m.id = 7; });
  chain.Dispatch(msg, handled, [&](Msg&, bool&) { ADD_FAILURE() << "the application's hook"; });
  EXPECT_FALSE(handled);
  EXPECT_EQ(msg.id, 7);
  EXPECT_EQ(behind, 0);
}

TEST(MessageHookChain, HandlersThatRemoveOrInstallWhileTheyRun) {
  Chain chain;
  Calls calls;
  Chain::Hook kept = chain.Install(calls.Handler("kept"));
  // The menu's handler closes the menu (removing itself) while it handles a key.
  Chain::Hook menu;
  int menuCalls = 0;
  menu = chain.Install([&](Msg&, bool& handled) {
    ++menuCalls;
    handled = true;
    menu.Reset();
  });
  Msg msg;
  bool handled = false;
  chain.Dispatch(msg, handled, calls.Handler("app"));
  EXPECT_EQ(menuCalls, 1);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(calls.log.empty()) << "the next handler gets the next message, not this one";
  chain.Dispatch(msg, handled, calls.Handler("app"));
  EXPECT_EQ(menuCalls, 1) << "a removed handler is never called";
  EXPECT_EQ(calls.Last(), "kept");

  // A handler that removes the one behind it and installs a new one in front.
  Chain::Hook front;
  Chain::Hook opener = chain.Install([&](Msg&, bool&) {
    kept.Reset();
    front = chain.Install(calls.Handler("front"));
  });
  chain.Dispatch(msg, handled, calls.Handler("app"));
  EXPECT_FALSE(kept.Installed());
  chain.Dispatch(msg, handled, calls.Handler("app"));
  EXPECT_EQ(calls.Last(), "front");
  front.Reset();
  opener.Reset();
  chain.Dispatch(msg, handled, calls.Handler("app"));
  EXPECT_EQ(calls.Last(), "app");
}

TEST(MessageHookChain, HooksMoveAndMayOutliveTheChain) {
  Calls calls;
  Chain::Hook survivor;
  {
    Chain chain;
    Chain::Hook a = chain.Install(calls.Handler("a"));
    EXPECT_TRUE(a.Installed());
    survivor = std::move(a);
    EXPECT_FALSE(a.Installed());
    EXPECT_TRUE(survivor.Installed());
    a.Reset();  // a moved-from hook removes nothing
    EXPECT_EQ(chain.Count(), 1u);
    Chain::Hook b = chain.Install(calls.Handler("b"));
    b = chain.Install(calls.Handler("c"));  // assigning removes what it held
    EXPECT_EQ(chain.Count(), 2u);
    Msg msg;
    bool handled = false;
    chain.Dispatch(msg, handled);
    EXPECT_EQ(calls.Last(), "c");
  }
  EXPECT_FALSE(survivor.Installed());
  survivor.Reset();  // the chain is gone: nothing to do
}

}  // namespace
}  // namespace tavlox::ui
