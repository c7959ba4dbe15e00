// A chain of handlers put in front of some existing handling for a while (a form's message
// handling, the application's message hook). Each handler gets the call first and decides whether
// to hand it on to the handler behind it, through `next`; the last `next` is the handling the
// chain stands in front of. Handlers can be installed and removed in any order: removing one
// takes it out of the chain wherever it is, and the others keep their places. A removed handler
// is never called again, also when it is removed while a call is going through the chain.
//
// Portable (a template over the call's signature), so that every order is tested natively.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavlox::ui {

template <class Signature>
class HandlerChain;

template <class R, class... A>
class HandlerChain<R(A...)> {
 public:
  using Next = std::function<R(A...)>;
  using Handler = std::function<R(const Next& next, A... args)>;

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
    friend class HandlerChain;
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

  // Gives the call to the front handler; `last` is what the last handler's `next` calls, and
  // what is called straight away when no handler is installed.
  R Call(const Next& last, A... args) const { return CallBehind(state_, UINT64_MAX, last, args...); }

 private:
  // Calls the newest handler still installed that was installed before `id`. Looked up when the
  // call gets there, so that handlers removed meanwhile are skipped.
  static R CallBehind(const std::shared_ptr<State>& state, uint64_t id, const Next& last, A... args) {
    std::shared_ptr<Handler> handler;  // kept alive while it runs, even when it removes itself
    uint64_t found = 0;
    for (auto it = state->entries.rbegin(); it != state->entries.rend(); ++it) {
      if (it->id < id) {
        handler = it->handler;
        found = it->id;
        break;
      }
    }
    if (!handler) {
      if (last) return last(args...);
      return R();
    }
    const Next next = [state, found, &last](A... a) -> R { return CallBehind(state, found, last, a...); };
    return (*handler)(next, args...);
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavlox::ui
