#pragma once
// Base of everything that lives in a scene (game objects and components). Each object owns a
// small shared slot; weak handles (Ref) point at the slot, which is cleared when the object is
// really destroyed, so a handle never dangles.
#include <cstdint>
#include <memory>

namespace oil {

class Object;

struct ObjectSlot {
  Object* object = nullptr;
};

class Object {
 public:
  Object() : slot_(std::make_shared<ObjectSlot>(ObjectSlot{this})), instanceId_(++lastId) {}
  virtual ~Object() { slot_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<ObjectSlot>& slot() const { return slot_; }
  // True once Destroy() was asked for; the object still works until the end of the frame.
  bool IsMarkedForDestroy() const { return markedForDestroy_; }

 private:
  friend class Scene;
  std::shared_ptr<ObjectSlot> slot_;
  uint64_t instanceId_;
  bool markedForDestroy_ = false;
  inline static uint64_t lastId = 0;
};

}  // namespace oil
