// Owner of one COM interface pointer: one reference, released when the owner goes.
//
//   ComPtr<IStream> stream;
//   OleCheck(CreateStreamOnHGlobal(memory, FALSE, stream.Put()));
//   ComPtr<IPersistStreamInit> persist;
//   if (SUCCEEDED(object.As(persist))) ...
#pragma once

#include <objbase.h>

#include <cstddef>
#include <utility>

namespace tavlox::ui {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Shares `p`: takes a reference of its own.
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~ComPtr() { Reset(); }
  ComPtr& operator=(ComPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  // Takes over a reference the caller already holds (a pointer a function returned to it).
  static ComPtr Adopt(T* owned) {
    ComPtr p;
    p.p_ = owned;
    return p;
  }

  // Releases the reference. The pointer is cleared first: the release may call back into code
  // that looks at this owner.
  void Reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // Hands the reference to the caller, who releases it (an out parameter of a COM method).
  [[nodiscard]] T* Detach() { return std::exchange(p_, nullptr); }

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // Out parameter for functions that return a reference; the old one is released first.
  T** Put() {
    Reset();
    return &p_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  // QueryInterface for `U` into `out`, which holds nothing unless it succeeds.
  template <class U>
  HRESULT As(ComPtr<U>& out) const {
    return As(__uuidof(U), out);
  }
  // The same by an interface identifier (for interfaces declared without one of their own).
  template <class U>
  HRESULT As(REFIID iid, ComPtr<U>& out) const {
    void** slot = out.PutVoid();
    return p_ ? p_->QueryInterface(iid, slot) : E_POINTER;
  }

 private:
  T* p_ = nullptr;
};

}  // namespace tavlox::ui
