#pragma once
// A weak handle to a scene object or component. It reads as none once the target has been
// destroyed (at the end of the frame in which Destroy was called).
#include <memory>
#include <type_traits>

#include "platform/scene/Object.h"

namespace oil {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: none
  Ref(T* target)
      : slot_(target ? static_cast<const Object*>(target)->slot() : nullptr) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : slot_(other.slot()) {}  // NOLINT: upcast

  T* Get() const { return slot_ && slot_->object ? static_cast<T*>(slot_->object) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { slot_.reset(); }
  const std::shared_ptr<ObjectSlot>& slot() const { return slot_; }

 private:
  std::shared_ptr<ObjectSlot> slot_;
};

}  // namespace oil
