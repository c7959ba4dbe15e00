// Runs a function when the scope ends, however it ends (SumatraPDF's `ScopeExit`, Go's `defer`).
//
//   auto restore = ScopeExit([&] { SetReadTimeout(saved); });
//
// The function must not throw: it may run while an exception unwinds the stack.
#pragma once

#include <utility>

namespace tavlox::base {

template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F f) : f_(std::move(f)) {}
  ~ScopeGuard() {
    if (armed_) f_();
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  // The function will not run.
  void Dismiss() noexcept { armed_ = false; }

 private:
  F f_;
  bool armed_ = true;
};

template <class F>
[[nodiscard]] ScopeGuard<F> ScopeExit(F f) {
  return ScopeGuard<F>(std::move(f));
}

}  // namespace tavlox::base
