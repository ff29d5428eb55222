#pragma once
// The back key (Escape) belongs to the topmost open modal layer, such as an overlay or a
// full-screen advert: the engine hands it the press before any behaviour updates, and the
// game below never sees that press.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"

namespace oil {

class BackKey {
 public:
  // Opens a layer owned by `owner`; it goes when the owner does or on Remove.
  static void Push(const Object& owner, std::function<void()> onBack);
  static void Remove(const Object& owner);
  static bool HasLayer();
  // Engine only: gives this frame's press to the topmost layer, if there is one.
  static void Route();
  static void Clear() { layers_.clear(); }

 private:
  struct Layer {
    std::weak_ptr<ObjectSlot> owner;
    std::function<void()> onBack;
  };
  static void DropGone();
  inline static std::vector<Layer> layers_;
};

}  // namespace oil
