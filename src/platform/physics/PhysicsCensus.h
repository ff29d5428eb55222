#pragma once
// What a Box2D world holds, counted: for checks that two worlds hold the same things, and for
// benchmarks. Engine-internal (names Box2D's world).
#include <cstddef>

class b2World;

namespace oil {

struct PhysicsCensus {
  size_t bodies = 0;  // walls included
  size_t awakeBodies = 0;
  size_t fixtures = 0;
  size_t sensors = 0;
  size_t contacts = 0;          // fixture pairs whose broad-phase bounds meet
  size_t touchingContacts = 0;  // of those, the pairs in touch after the last step

  static PhysicsCensus Of(const b2World& world);
};

}  // namespace oil
