// Owner of one BSTR, freed when the owner goes.
#pragma once

#include <oleauto.h>

#include <string>
#include <utility>

namespace tavlox::ui {

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const std::wstring& s) : b_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
  ~Bstr() { SysFreeString(b_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;

  BSTR Get() const { return b_; }
  // Out parameter for functions that return a string; the old one is freed first.
  BSTR* Put() {
    SysFreeString(std::exchange(b_, nullptr));
    return &b_;
  }
  // Hands the string to the caller, who frees it (a VARIANT's or an out parameter's).
  [[nodiscard]] BSTR Detach() { return std::exchange(b_, nullptr); }
  // The text, embedded zeros included; a null BSTR is the empty text.
  std::wstring Text() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

 private:
  BSTR b_ = nullptr;
};

}  // namespace tavlox::ui
