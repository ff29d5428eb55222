/*
 * Counts in two walks, bodies with their fixtures and then contacts, adding each yes-or-no answer
 * as 1 or 0.
 */
#include "platform/physics/PhysicsCensus.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace oil {

PhysicsCensus PhysicsCensus::Of(const b2World& world) {
  PhysicsCensus n;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    ++n.bodies;
    n.awakeBodies += b->IsAwake();
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      ++n.fixtures;
      n.sensors += f->IsSensor();
    }
  }
  // The world's list holds a contact once; going through the bodies' own lists would meet it
  // twice.
  for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    ++n.contacts;
    n.touchingContacts += c->IsTouching();
  }
  return n;
}

}  // namespace oil
