/*
 * Copies the solver impulses of touching contacts into a sorted list, then writes them into the
 * matching contacts just before those are solved. Note has to run while the old world still holds
 * its contacts; PreSolve then finds a pair by binary search on owners and child indices, and its
 * single points by contact id. With an empty list PreSolve returns at once.
 */
#include "platform/physics/ContactImpulses.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace oil {
namespace {

// Mirrors an id for a pair seen from the other side: indexA 2 and indexB 0 become 0 and 2, and the
// types trade places likewise.
b2ContactID Swapped(b2ContactID id) {
  std::swap(id.cf.indexA, id.cf.indexB);
  std::swap(id.cf.typeA, id.cf.typeB);
  return id;
}

}  // namespace

// Leaves out pointCount, so zeroing it in PreSolve cannot upset the sort order.
bool ContactImpulses::Noted::operator<(const Noted& o) const {
  return std::tie(a, b, childA, childB) < std::tie(o.a, o.b, o.childA, o.childB);
}

// Uses the owners' user data because fixture pointers change when the world is remade.
ContactImpulses::Noted ContactImpulses::KeyOf(b2Contact& c) {
  Noted n{};
  n.a = c.GetFixtureA()->GetUserData().pointer;
  n.b = c.GetFixtureB()->GetUserData().pointer;
  n.childA = c.GetChildIndexA();
  n.childB = c.GetChildIndexB();
  return n;
}

void ContactImpulses::Note(b2World& world) {
  noted_.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    Noted n = KeyOf(*c);
    const b2Manifold& m = *c->GetManifold();
    n.pointCount = m.pointCount;
    for (int32_t i = 0; i < m.pointCount; ++i)
      n.points[i] = {m.points[i].id, m.points[i].normalImpulse, m.points[i].tangentImpulse};
    noted_.push_back(n);
  }
  std::sort(noted_.begin(), noted_.end());
}

void ContactImpulses::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (noted_.empty()) return;
  Noted key = KeyOf(*contact);
  bool swapped = false;
  auto found = std::lower_bound(noted_.begin(), noted_.end(), key);
  // lower_bound gives the first entry not below the key, so a greater one means the pair is
  // absent.
  if (found == noted_.end() || key < *found) {
    // The remade world may pair the two the other way round.
    std::swap(key.a, key.b);
    std::swap(key.childA, key.childB);
    swapped = true;
    found = std::lower_bound(noted_.begin(), noted_.end(), key);
    if (found == noted_.end() || key < *found) return;
  }
  b2Manifold& m = *contact->GetManifold();
  for (int32_t i = 0; i < m.pointCount; ++i) {
    const uint32_t id = swapped ? Swapped(m.points[i].id).key : m.points[i].id.key;
    for (int32_t j = 0; j < found->pointCount; ++j) {
      if (found->points[j].id.key != id) continue;
      m.points[i].normalImpulse = found->points[j].normalImpulse;
      m.points[i].tangentImpulse = found->points[j].tangentImpulse;
    }
  }
  found->pointCount = 0;  // handed over once: steps within the step keep their own
}

}  // namespace oil
