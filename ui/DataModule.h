// The data module: a component that holds non-visual components and has no window.
#pragma once

#include "ui/Component.h"

namespace tavlox::ui {

class TDataModule : public TComponent {
 public:
  explicit TDataModule(TComponent* owner) : TComponent(owner) {}
};

}  // namespace tavlox::ui
