#pragma once
// Decides which fixture pairs may touch: Box2D's own rules, minus the collider pairs that
// game code has told to ignore each other. Engine-internal (includes Box2D).
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <set>
#include <utility>

namespace oil {

class Collider;

class CollisionFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void SetIgnored(const Collider& a, const Collider& b, bool ignore);
  bool IsIgnored(const Collider& a, const Collider& b) const;
  size_t ignoredPairCount() const { return ignored_.size(); }
  // Drops every pair that names this collider (it is going away).
  void Forget(const Collider& c);

 private:
  using Pair = std::pair<uint64_t, uint64_t>;
  static Pair Key(const Collider& a, const Collider& b);
  std::set<Pair> ignored_;
};

}  // namespace oil
