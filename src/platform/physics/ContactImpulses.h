#pragma once
// The impulses that touching contacts carry from one step into the next: Box2D starts each
// step's solver from them, which is what keeps a pile standing still. Noted from a world that
// is about to be remade and handed to the same pairs in the remade world's first step, so
// that its piles do not sag as in a world just made. Also counts the touches that begin, as a
// measure of how much of the world's contact list is new. Engine-internal (includes Box2D).
#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

class b2World;

namespace oil {

class ContactImpulses : public b2ContactListener {
 public:
  void Note(b2World& world);
  bool empty() const { return noted_.empty(); }
  void Forget() { noted_.clear(); }
  size_t touchesBegun() const { return touchesBegun_; }
  void ResetTouchesBegun() { touchesBegun_ = 0; }

  void BeginContact(b2Contact*) override { ++touchesBegun_; }
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  struct Point {
    b2ContactID id;
    float normalImpulse, tangentImpulse;
  };
  struct Noted {
    uintptr_t a, b;  // the fixtures' owners, in the contact's order
    int32_t childA, childB;
    int32_t pointCount;
    Point points[b2_maxManifoldPoints];
    bool operator<(const Noted& o) const;
  };
  static Noted KeyOf(b2Contact& c);

  std::vector<Noted> noted_;  // sorted
  size_t touchesBegun_ = 0;
};

}  // namespace oil
