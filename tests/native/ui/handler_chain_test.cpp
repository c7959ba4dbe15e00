// The chain of handlers in front of a form's message handling: each handler sees the call before
// the ones installed earlier and may hand it on; the ones still installed keep their order
// whatever order they are installed and removed in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/HandlerChain.h"

namespace tavlox::ui {
namespace {

using Chain = HandlerChain<int(int)>;

struct Calls {
  std::vector<std::string> log;
  // A handler that records its name and hands the call on with the argument plus one.
  Chain::Handler PassOn(std::string name) {
    return [this, name](const Chain::Next& next, int x) {
      log.push_back(name);
      return next(x + 1);
    };
  }
  Chain::Next Last() {
    return [this](int x) {
      log.push_back("last");
      return x * 10;
    };
  }
};

TEST(HandlerChain, EveryOrderOfInstallingAndRemovingKeepsTheOrderOfTheRest) {
  // Each row: + installs, - removes the named handler; then a call goes through.
  struct Row {
    std::vector<std::pair<char, bool>> steps;
    std::vector<std::string> expected;  // after the last step
  };
  const Row rows[] = {
      {{}, {"last"}},
      {{{'A', true}}, {"A", "last"}},
      {{{'A', true}, {'B', true}}, {"B", "A", "last"}},
      {{{'A', true}, {'B', true}, {'C', true}}, {"C", "B", "A", "last"}},
      {{{'A', true}, {'B', true}, {'C', true}, {'B', false}}, {"C", "A", "last"}},
      {{{'A', true}, {'B', true}, {'C', true}, {'A', false}}, {"C", "B", "last"}},
      {{{'A', true}, {'B', true}, {'C', true}, {'C', false}}, {"B", "A", "last"}},
      {{{'A', true}, {'B', true}, {'A', false}, {'C', true}}, {"C", "B", "last"}},
      {{{'A', true}, {'B', true}, {'B', false}, {'A', false}}, {"last"}},
      {{{'A', true}, {'A', false}, {'A', true}, {'B', true}}, {"B", "A", "last"}},
  };
  for (const Row& row : rows) {
    Chain chain;
    Calls calls;
    std::optional<Chain::Hook> hooks[3];
    std::string trace;
    for (const auto& [name, install] : row.steps) {
      trace += std::string(install ? "+" : "-") + name + " ";
      if (install)
        hooks[name - 'A'] = chain.Install(calls.PassOn(std::string(1, name)));
      else
        hooks[name - 'A'].reset();
    }
    const int result = chain.Call(calls.Last(), 0);
    EXPECT_EQ(calls.log, row.expected) << trace;
    EXPECT_EQ(result, 10 * static_cast<int>(row.expected.size() - 1)) << trace;
    EXPECT_EQ(chain.Count(), row.expected.size() - 1) << trace;
  }
}

TEST(HandlerChain, AHandlerThatAnswersItselfStopsTheCall) {
  Chain chain;
  Calls calls;
  Chain::Hook a = chain.Install(calls.PassOn("A"));
  Chain::Hook b = chain.Install([&](const Chain::Next&, int x) {
    calls.log.push_back("B");
    return -x;
  });
  EXPECT_EQ(chain.Call(calls.Last(), 5), -5);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"B"}));
  // Without a last handling the end of the chain answers a default value.
  b.Reset();
  EXPECT_EQ(chain.Call({}, 5), 0);
}

TEST(HandlerChain, HandlersRemovedDuringACallAreSkipped) {
  Chain chain;
  Calls calls;
  Chain::Hook a = chain.Install(calls.PassOn("A"));
  Chain::Hook b = chain.Install(calls.PassOn("B"));
  // The front handler removes itself and the one just behind it before handing the call on.
  Chain::Hook c;
  c = chain.Install([&](const Chain::Next& next, int x) {
    calls.log.push_back("C");
    c.Reset();
    b.Reset();
    return next(x);
  });
  EXPECT_EQ(chain.Call(calls.Last(), 1), 20);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"C", "A", "last"}));
  calls.log.clear();
  chain.Call(calls.Last(), 1);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"A", "last"}));
  // A hook outliving its chain removes nothing.
  std::optional<Chain> gone(std::in_place);
  Chain::Hook survivor = gone->Install(calls.PassOn("S"));
  gone.reset();
  EXPECT_FALSE(survivor.Installed());
  survivor.Reset();
}

}  // namespace
}  // namespace tavlox::ui
