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

#include <functional>
#include <utility>

#include "ui/HandlerChain.h"

namespace tavlox::ui {

// A chain whose handlers never hand a message on: the front one has it alone.
template <class Msg>
class MessageHookChain {
  using Chain = HandlerChain<void(Msg&, bool&)>;

 public:
  using Handler = std::function<void(Msg& msg, bool& handled)>;
  // Keeps one handler installed; destroying or resetting it removes the handler. It may outlive
  // the chain (then removing does nothing).
  using Hook = typename Chain::Hook;

  // Puts `handler` in front of the chain until the returned hook is reset or destroyed.
  [[nodiscard]] Hook Install(Handler handler) {
    return chain_.Install([handler = std::move(handler)](const typename Chain::Next&, Msg& msg, bool& handled) {
      if (handler) handler(msg, handled);
    });
  }

  bool Empty() const { return chain_.Empty(); }
  size_t Count() const { return chain_.Count(); }

  // Offers a message to the front handler, or to `fallback` (the application's own hook) when
  // none is installed. The front handler may remove itself or install others meanwhile.
  void Dispatch(Msg& msg, bool& handled, const Handler& fallback = {}) const { chain_.Call(fallback, msg, handled); }

 private:
  Chain chain_;
};

}  // namespace tavlox::ui
