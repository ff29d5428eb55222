/*
 * Answers Box2D's question whether two fixtures may touch, first by its own rules, then by a set
 * of ignored pairs keyed by instance ID.
 */
#include "platform/physics/CollisionFilter.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

#include "platform/physics/Collider.h"

namespace oil {

// The smaller ID goes first, so (7, 3) and (3, 7) are the same entry (3, 7).
CollisionFilter::Pair CollisionFilter::Key(const Collider& a, const Collider& b) {
  return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (!b2ContactFilter::ShouldCollide(a, b)) return false;
  if (ignored_.empty()) return true;
  auto* ca = reinterpret_cast<const Collider*>(a->GetUserData().pointer);
  auto* cb = reinterpret_cast<const Collider*>(b->GetUserData().pointer);
  return !ca || !cb || !IsIgnored(*ca, *cb);
}

void CollisionFilter::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
  if (ignore) ignored_.insert(Key(a, b));
  else ignored_.erase(Key(a, b));
}

bool CollisionFilter::IsIgnored(const Collider& a, const Collider& b) const {
  return ignored_.count(Key(a, b)) != 0;
}

void CollisionFilter::Forget(const Collider& c) {
  uint64_t id = c.GetInstanceID();
  // The ID can stand in either half of a pair, so the whole set is scanned.
  std::erase_if(ignored_, [id](const Pair& p) { return p.first == id || p.second == id; });
}

}  // namespace oil
