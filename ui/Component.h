// The root of the framework's objects and the component: an object owned by its owner, which
// frees the components it owns, the last created first.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavlox::ui {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  std::string Name;
  const std::vector<TComponent*>& Components() const { return components_; }

 protected:
  // Frees the owned components, the last created first.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

}  // namespace tavlox::ui
