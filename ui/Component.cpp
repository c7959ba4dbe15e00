/*
 * Keeps an ownership tree: each component joins its owner's list when constructed, and destroying
 * it frees its owned components, last first, then removes it from its owner's list.
 */
#include "ui/Component.h"

#include <algorithm>

namespace tavlox::ui {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    delete last;  // removes itself from the list
  }
}

}  // namespace tavlox::ui
