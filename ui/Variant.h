// Owner of one VARIANT: initialised empty, cleared (releasing what it holds) when the owner goes.
#pragma once

#include <oleauto.h>

namespace tavlox::ui {

class Variant {
 public:
  Variant() { VariantInit(&v_); }
  ~Variant() { VariantClear(&v_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;

  VARIANT* Get() { return &v_; }
  const VARIANT* operator->() const { return &v_; }
  VARIANT* operator->() { return &v_; }
  // Out parameter for functions that fill a VARIANT; what it held is cleared first.
  VARIANT* Put() {
    VariantClear(&v_);
    return &v_;
  }

 private:
  VARIANT v_;
};

}  // namespace tavlox::ui
