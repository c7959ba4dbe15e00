// The application's message hook as a chain that several parts of the program share: the main
// pane's keyboard filter and an open skinned menu each put their handler in front while they
// need it. Only the most recently installed handler that is still installed sees the messages;
// the handlers behind it (and the application's own OnMessage) are not called meanwhile.
// Removing a handler, in whatever order, puts back the one that was there: removing the front
// one hands the messages to the next installed one, removing one behind the front changes
// nothing until the front one goes. A removed handler is never called again.
//
// Portable (a template over the message type), so that every order of installing and removing
// is tested natively.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavlox::ui {

template <class Msg>
class MessageHookChain {
 public:
  using Handler = std::function<void(Msg& msg, bool& handled)>;

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> entries;  // in order of installing; the front handler is the last
    uint64_t lastId = 0;
  };

 public:
  // Keeps one handler installed; destroying or resetting it removes the handler. It may outlive
  // the chain (then removing does nothing).
  class Hook {
   public:
    Hook() = default;
    Hook(Hook&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
    Hook& operator=(Hook&& o) noexcept {
      if (this != &o) {
        Reset();
        state_ = std::move(o.state_);
        id_ = std::exchange(o.id_, 0);
      }
      return *this;
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() { Reset(); }

    bool Installed() const { return id_ != 0 && !state_.expired(); }
    void Reset() {
      if (auto state = state_.lock()) std::erase_if(state->entries, [this](const Entry& e) { return e.id == id_; });
      state_.reset();
      id_ = 0;
    }

   private:
    friend class MessageHookChain;
    Hook(std::weak_ptr<State> state, uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<State> state_;
    uint64_t id_ = 0;
  };

  // Puts `handler` in front of the chain until the returned hook is reset or destroyed.
  [[nodiscard]] Hook Install(Handler handler) {
    const uint64_t id = ++state_->lastId;
    state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Hook(state_, id);
  }

  bool Empty() const { return state_->entries.empty(); }
  size_t Count() const { return state_->entries.size(); }

  // Offers a message to the front handler, or to `fallback` (the application's own hook) when
  // none is installed. The front handler may remove itself or install others meanwhile.
  void Dispatch(Msg& msg, bool& handled, const Handler& fallback = {}) const {
    if (!state_->entries.empty()) {
      // A copy keeps the handler alive while it runs, even when it removes itself.
      const std::shared_ptr<Handler> front = state_->entries.back().handler;
      if (*front) (*front)(msg, handled);
      return;
    }
    if (fallback) fallback(msg, handled);
  }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavlox::ui
