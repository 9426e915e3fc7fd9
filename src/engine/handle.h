#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

/// True until the node that hands it out is destroyed.
using LifeFlag = std::shared_ptr<const bool>;

/// A checked reference to a node or a component, for keeping one across frames. It turns null the
/// moment the node is destroyed, and using it then throws instead of touching freed memory.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}                                      // NOLINT(*-explicit-*)
  Handle(T& target) : target_(&target), life_(target.life()) {}  // NOLINT(*-explicit-*)
  Handle(T* target) : target_(target), life_(target ? target->life() : nullptr) {}  // NOLINT

  T* get() const { return life_ && *life_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) throw std::logic_error("use of a destroyed scene object");
    return *target_;
  }
  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  LifeFlag life_;
};

}  // namespace engine
