#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactImpulses.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Transform.h"

namespace oil {

struct PhysicsWorld::Impl {
  CollisionFilter filter;
  ContactImpulses impulses;
  std::unique_ptr<b2World> world = NewWorld({0, 0});
  PhysicsSettings settings;
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  int stepsSinceRebuild = 0;
  int rebuilds = 0;
  float lastDt = 0;

  std::unique_ptr<b2World> NewWorld(b2Vec2 gravity) {
    auto w = std::make_unique<b2World>(gravity);
    w->SetContactFilter(&filter);
    w->SetContactListener(&impulses);
    return w;
  }
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kSmallest = 0.001f;  // Box2D cannot work with empty shapes
// A body this slow rests (Box2D's own test before it lets a body sleep)...
constexpr float kRestSpeed = b2_linearSleepTolerance;
// ...and one that came this far since its bounds were last fitted has outgrown them.
constexpr float kRefitDistance = 0.25f * b2_aabbExtension;
constexpr float kFarAway = 1e4f;  // beyond any bounds in the pool
// Fewer contacts cost little to walk wherever they lie. A rebuild, with the next step finding
// the contacts again, costs one or two steps (measured at 300 and 1000 drops).
constexpr size_t kRebuildContacts = 256;
constexpr int kRebuildSteps = 250;  // five seconds of play at the engine's step, at the least

// A section is parsed over the running world's settings, so keys it omits stay as they are, and a
// failed parse changes nothing.
const bool registered = SceneSettings::Register(
    "physics",
    [](const Json& section, const std::string& file, const std::string& place) -> Status {
      PhysicsWorld* w = PhysicsWorld::active();
      if (!w) return Error{ContentError(file, place, "no physics world is running")};
      auto parsed = PhysicsSettings::Parse(section, w->settings(), file, place);
      if (!parsed) return Error{parsed.error()};
      w->SetSettings(parsed.value());
      return {};
    });

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// The tolerance absorbs rounding between a pose written to a transform and the one read back,
// which would otherwise look like a move by game code.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }

// Game code moved the object since the body last saw it.
bool Moved(const PlanarPose& now, const PlanarPose& before) {
  // Height is left out because the body has none; raising an object does not touch its body.
  return !Near(now.position.x, before.position.x) || !Near(now.position.z, before.position.z) ||
         !Near(now.yaw, before.yaw);
}

// Its colliders' outlines changed.
bool Reshaped(const PlanarPose& now, const PlanarPose& before) {
  return !(now.scale == before.scale) || !Near(now.tilt.x, before.tilt.x) ||
         !Near(now.tilt.y, before.tilt.y);
}

// Null for the static body of a wall, whose user data BuildFixture leaves unset.
Rigidbody* OwnerOf(b2Body* body) {
  return reinterpret_cast<Rigidbody*>(body->GetUserData().pointer);
}

// Expects a footprint in the body's frame. Box2D clones the shape, so the local ones may go out of
// scope. The user data leads the filter and the ray query back to the collider.
b2Fixture* CreateFixture(b2Body* body, Collider& c, const Footprint& f, const PhysicsSettings& s) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef def;
  if (f.box) {
    polygon.SetAsBox(std::max(f.halfSize.x, kSmallest), std::max(f.halfSize.y, kSmallest),
                     ToB2(f.center), f.angle);
    def.shape = &polygon;
  } else {
    circle.m_p = ToB2(f.center);
    circle.m_radius = std::max(f.radius, kSmallest);
    def.shape = &circle;
  }
  def.density = 1;
  def.friction = s.friction;
  def.restitution = s.bounciness;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  return body->CreateFixture(&def);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  SetSettings(impl_->settings);
  activeWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world forget their bodies; Box2D frees them with the world.
  for (Rigidbody* rb : impl_->bodies) {
    rb->body_ = nullptr;
    rb->world_ = nullptr;
  }
  // With world_ cleared, a later OnDisable of the collider finds no world and does nothing.
  for (Collider* c : impl_->colliders) {
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->world_ = nullptr;
  }
  // A newer world may have taken over since; it must stay active.
  if (activeWorld == this) activeWorld = nullptr;
}

const PhysicsSettings& PhysicsWorld::settings() const { return impl_->settings; }

void PhysicsWorld::SetSettings(const PhysicsSettings& s) {
  impl_->settings = s;
  impl_->world->SetGravity(ToB2(s.PlaneGravity()));
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(impl_->world->GetBodyCount()); }

PhysicsCensus PhysicsWorld::census() const { return PhysicsCensus::Of(*impl_->world); }

size_t PhysicsWorld::ignoredPairCount() const { return impl_->filter.ignoredPairCount(); }

// Fills the gap with the last entry, so removal takes constant time but changes the order: taking
// B from [A, B, C, D] gives [A, D, C] with D's index_ set to 1. The item must be in the list.
template <class T>
void PhysicsWorld::RemoveFrom(std::vector<T*>& list, T& item) {
  size_t i = item.index_;
  list[i] = list.back();
  list[i]->index_ = i;
  list.pop_back();
}

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  impl_->world->Step(dt, kVelocityIterations, kPositionIterations);
  impl_->lastDt = dt;
  if (!impl_->impulses.empty()) {
    // The first step after a rebuild: its touches are the old ones, found again.
    impl_->impulses.Forget();
    impl_->impulses.ResetTouchesBegun();
  }
  for (Rigidbody* rb : impl_->bodies) {
    WriteBack(*rb);
    RefitBoundsAtRest(*rb);
  }
  RebuildIfScattered();
}

// Box2D keeps its contacts in the order they met, each where its allocator had room at the
// time. After a while of play, walking them every step jumps all over memory, and a world
// made anew from the same bodies steps a twentieth faster at 300 drops, a fifth at 1000. Once
// as many touches have begun as there are contacts, most of them are new, and the world is
// made anew.
void PhysicsWorld::RebuildIfScattered() {
  Impl& m = *impl_;
  ++m.stepsSinceRebuild;
  const auto contacts = static_cast<size_t>(m.world->GetContactCount());
  if (m.stepsSinceRebuild >= kRebuildSteps && contacts >= kRebuildContacts &&
      m.impulses.touchesBegun() >= contacts)
    Rebuild();
}

void PhysicsWorld::Rebuild() {
  Impl& m = *impl_;
  m.impulses.Note(*m.world);
  std::unique_ptr<b2World> made = m.NewWorld(m.world->GetGravity());
  // Box2D scales the impulses it starts from by this step's length over the last one's, and
  // a new world has none: a step while it is still empty gives it the old world's.
  if (m.lastDt > 0) made->Step(m.lastDt, kVelocityIterations, kPositionIterations);
  std::vector<b2Body*> old;
  for (b2Body* b = m.world->GetBodyList(); b; b = b->GetNext()) old.push_back(b);
  // Box2D puts the newest body first: made in reverse, the list keeps its order.
  for (auto b = old.rbegin(); b != old.rend(); ++b) RemakeBody(**b, *made);
  m.world = std::move(made);  // the old world frees its bodies with it
  m.impulses.ResetTouchesBegun();
  m.stepsSinceRebuild = 0;
  ++m.rebuilds;
}

int PhysicsWorld::rebuildCount() const { return impl_->rebuilds; }

void PhysicsWorld::RemakeBody(b2Body& old, b2World& into) {
  b2BodyDef def;
  def.type = old.GetType();
  def.position = old.GetPosition();
  def.angle = old.GetAngle();
  def.linearDamping = old.GetLinearDamping();
  def.angularDamping = old.GetAngularDamping();
  def.allowSleep = old.IsSleepingAllowed();
  def.awake = old.IsAwake();
  def.fixedRotation = old.IsFixedRotation();
  def.bullet = old.IsBullet();
  def.enabled = old.IsEnabled();
  def.gravityScale = old.GetGravityScale();
  def.userData = old.GetUserData();
  b2Body* body = into.CreateBody(&def);
  std::vector<b2Fixture*> fixtures;
  for (b2Fixture* f = old.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
  for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
    b2FixtureDef fd;
    fd.shape = (*f)->GetShape();  // copied by Box2D
    fd.userData = (*f)->GetUserData();
    fd.friction = (*f)->GetFriction();
    fd.restitution = (*f)->GetRestitution();
    fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
    fd.density = (*f)->GetDensity();
    fd.isSensor = (*f)->IsSensor();
    fd.filter = (*f)->GetFilterData();
    auto* c = reinterpret_cast<Collider*>(fd.userData.pointer);
    c->fixture_ = body->CreateFixture(&fd);
    if (c->ownBody_ == &old) c->ownBody_ = body;
  }
  b2MassData mass;
  old.GetMassData(&mass);
  body->SetMassData(&mass);
  // Last, as Box2D shifts the speed when fixtures move the centre of mass.
  body->SetLinearVelocity(old.GetLinearVelocity());
  body->SetAngularVelocity(old.GetAngularVelocity());
  if (Rigidbody* rb = OwnerOf(&old)) rb->body_ = body;
}

// Masses come last because both earlier passes can mark them dirty; a body with several changed
// colliders is then recomputed once.
void PhysicsWorld::SyncTransforms() {
  for (Rigidbody* rb : impl_->bodies) SyncBody(*rb);
  for (Collider* c : impl_->colliders) SyncCollider(*c);
  for (Rigidbody* rb : impl_->bodies)
    if (rb->massDirty_ || rb->mass != rb->appliedMass_) ApplyMass(*rb);
}

void PhysicsWorld::SyncBody(Rigidbody& rb) {
  b2Body* b = rb.body_;
  // Changing the type makes Box2D recompute the mass from the shapes, so the Rigidbody's own mass
  // has to be applied again.
  if (rb.isKinematic != rb.appliedKinematic_) {
    b->SetType(rb.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    rb.appliedKinematic_ = rb.isKinematic;
    rb.massDirty_ = true;
  }
  if (rb.drag != rb.appliedDrag_) b->SetLinearDamping(rb.appliedDrag_ = rb.drag);
  if (rb.angularDrag != rb.appliedAngularDrag_)
    b->SetAngularDamping(rb.appliedAngularDrag_ = rb.angularDrag);
  if (rb.useGravity != rb.appliedGravity_) {
    rb.appliedGravity_ = rb.useGravity;
    b->SetGravityScale(rb.useGravity ? 1.0f : 0.0f);
  }
  PlanarPose pose = PlanarPose::Of(rb.transform());
  if (Moved(pose, rb.syncedPose_)) b->SetTransform(ToB2(pose.planePosition()), pose.planeAngle());
  // Kept even when nothing moved: WriteBack takes the tilt of a parented object from it.
  rb.syncedPose_ = pose;
}

void PhysicsWorld::SyncCollider(Collider& c) {
  if (!c.fixture_) return;  // its body is going away with it in this frame
  PlanarPose pose = PlanarPose::Of(c.transform());
  // Only a wall moves its own body here; a collider on a Rigidbody was already carried along by
  // SyncBody.
  if (c.ownBody_ && Moved(pose, c.builtPose_))
    c.ownBody_->SetTransform(ToB2(pose.planePosition()), pose.planeAngle());
  if (c.isTrigger != c.builtTrigger_) c.fixture_->SetSensor(c.builtTrigger_ = c.isTrigger);
  ColliderShape shape = c.Shape();
  // Must be worked out before builtPose_ is overwritten below, or a change of scale or tilt would
  // go unseen.
  bool resized = !(shape == c.builtShape_) || Reshaped(pose, c.builtPose_);
  c.builtPose_ = pose;
  if (!resized) return;

  c.builtShape_ = shape;
  Footprint f = Footprint::InBodyFrame(shape, pose);
  b2Body* body = c.fixture_->GetBody();
  if (!f.box && c.fixture_->GetType() == b2Shape::e_circle) {
    // A drop grows every frame: resize in place rather than rebuild.
    auto* circle = static_cast<b2CircleShape*>(c.fixture_->GetShape());
    circle->m_p = ToB2(f.center);
    circle->m_radius = std::max(f.radius, kSmallest);
    body->SetTransform(body->GetPosition(),
                       body->GetAngle());  // refreshes its bounds for rays and contacts
    // A sleeping body would not push its neighbours away as it grows.
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
  } else {
    // Boxes, and shapes that changed kind, get a new fixture; the old one's contacts go with it.
    body->DestroyFixture(c.fixture_);
    c.fixture_ = CreateFixture(body, c, f, impl_->settings);
  }
  // The new outline spreads the mass differently; SyncTransforms applies it after all colliders
  // are done.
  if (Rigidbody* rb = OwnerOf(body)) rb->massDirty_ = true;
}

void PhysicsWorld::WriteBack(Rigidbody& rb) {
  b2Body* b = rb.body_;
  if (!b->IsAwake()) return;
  b2Vec2 p = b->GetPosition();
  float yaw = PlanarPose::YawFromPlaneAngle(b->GetAngle());
  Transform& t = rb.transform();
  // Without a parent, local values are world values, so x, z and yaw can be replaced while height
  // and the other two angles stay exactly as they were.
  if (!t.parent()) {
    Vector3 position = t.localPosition();
    position.x = p.x;
    position.z = p.y;
    t.SetLocalPosition(position);
    Vector3 euler = t.localEulerAngles();
    euler.y = yaw;
    t.SetLocalEulerAngles(euler);
    // Records what was just written, so the next SyncBody does not take it for a move by game
    // code.
    rb.syncedPose_.position = position;
    rb.syncedPose_.yaw = yaw;
  } else {
    Vector3 position = t.position();
    t.SetPosition({p.x, position.y, p.y});
    // A parent's rotation may be mixed in, so the world rotation is rebuilt from the tilt seen
    // before the step and the new yaw. The pose is then read back, as the trip through the parent
    // can round it.
    t.SetRotation(Quaternion::Euler({rb.syncedPose_.tilt.x, yaw, rb.syncedPose_.tilt.y}));
    rb.syncedPose_ = PlanarPose::Of(t);
  }
}

// Box2D pairs bodies by loose bounds, stretched ahead of a moving body and refitted only when
// the body leaves them; a body that comes to rest keeps the bounds it moved in, and with them
// pairs with neighbours it never touches, which every step then tests. Once it rests, it gets
// bounds as tight as a body just made: moved away and back, it keeps its place, speed and
// contacts in touch, and loses only the pairs it no longer reaches.
void PhysicsWorld::RefitBoundsAtRest(Rigidbody& rb) {
  b2Body* b = rb.body_;
  if (!b->IsAwake() || b->GetType() != b2_dynamicBody) return;
  const b2Vec2 p = b->GetPosition();
  const Vector2 at{p.x, p.y};
  if ((at - rb.boundsAt_).SqrMagnitude() < kRefitDistance * kRefitDistance) return;
  if (b->GetLinearVelocity().LengthSquared() > kRestSpeed * kRestSpeed) return;
  rb.boundsAt_ = at;
  const float angle = b->GetAngle();
  b->SetTransform({p.x + kFarAway, p.y}, angle);
  b->SetTransform(p, angle);
}

void PhysicsWorld::ApplyMass(Rigidbody& rb) {
  rb.massDirty_ = false;
  rb.appliedMass_ = rb.mass;
  b2Body* b = rb.body_;
  // Only dynamic bodies have mass. The flag may be cleared all the same, since SyncBody sets it
  // again when the type changes.
  if (b->GetType() != b2_dynamicBody) return;
  // Shapes give the spread of the mass (density 1); the Rigidbody gives how much there is.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  // Box2D turns a mass of zero or less into 1, so a tiny positive one stands in for it.
  float mass = std::max(rb.mass, 1e-4f);
  float arm = b2Dot(md.center, md.center);
  // Box2D's inertia is about the body's origin, so the part due to the centre's offset is taken
  // off before scaling and put back for the new mass. With mass 2, centre (1, 0) and I = 3, the
  // central part is 1; for mass 4 that gives 1 * 4 / 2 + 4 * 1 = 6.
  float centralInertia = md.I - md.mass * arm;
  md.I = md.mass > 0 ? centralInertia * mass / md.mass + mass * arm : 0;
  md.mass = mass;
  b->SetMassData(&md);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  if (rb.world_) return;
  PlanarPose pose = PlanarPose::Of(rb.transform());
  b2BodyDef def;
  def.type = rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(pose.planePosition());
  def.angle = pose.planeAngle();
  def.awake = !rb.sleeping_;
  if (!rb.sleeping_) {
    def.linearVelocity = {rb.velocity_.x, rb.velocity_.z};
    def.angularVelocity = -rb.angularVelocity_.y;
  }
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  def.gravityScale = rb.useGravity ? 1.0f : 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = impl_->world->CreateBody(&def);
  rb.world_ = this;
  rb.index_ = impl_->bodies.size();
  impl_->bodies.push_back(&rb);
  rb.appliedDrag_ = rb.drag;
  rb.appliedAngularDrag_ = rb.angularDrag;
  rb.appliedGravity_ = rb.useGravity;
  rb.appliedKinematic_ = rb.isKinematic;
  rb.syncedPose_ = pose;
  rb.boundsAt_ = pose.planePosition();
  // Colliders that stood as walls until now move onto the body.
  for (Collider* c : rb.gameObject().GetComponents<Collider>()) {
    if (c->world_ != this) continue;
    DestroyFixture(*c);
    BuildFixture(*c, PlanarPose::Of(c->transform()));
  }
  ApplyMass(rb);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  if (rb.world_ != this) return;
  b2Body* b = rb.body_;
  b2Vec2 v = b->GetLinearVelocity();
  rb.velocity_ = {v.x, 0, v.y};
  rb.angularVelocity_ = {0, -b->GetAngularVelocity(), 0};
  rb.sleeping_ = !b->IsAwake();
  std::vector<Collider*> carried;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
    carried.push_back(reinterpret_cast<Collider*>(f->GetUserData().pointer));
  for (Collider* c : carried) DestroyFixture(*c);
  impl_->world->DestroyBody(b);
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  RemoveFrom(impl_->bodies, rb);
  // Colliders that stay without their body become walls, as they would be without it.
  for (Collider* c : carried) {
    GameObject& o = c->gameObject();
    if (o.activeInHierarchy() && !o.IsMarkedForDestroy() && !c->IsMarkedForDestroy())
      BuildFixture(*c, PlanarPose::Of(c->transform()));
  }
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.index_ = impl_->colliders.size();
  impl_->colliders.push_back(&c);
  BuildFixture(c, PlanarPose::Of(c.transform()));
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.world_ != this) return;
  DestroyFixture(c);
  RemoveFrom(impl_->colliders, c);
  c.world_ = nullptr;
}

void PhysicsWorld::BuildFixture(Collider& c, const PlanarPose& pose) {
  b2Body* body;
  Rigidbody* rb = c.gameObject().GetComponent<Rigidbody>();
  if (rb && rb->body_) {
    body = rb->body_;
    rb->massDirty_ = true;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.planePosition());
    def.angle = pose.planeAngle();
    body = c.ownBody_ = impl_->world->CreateBody(&def);
  }
  c.builtShape_ = c.Shape();
  c.builtPose_ = pose;
  c.builtTrigger_ = c.isTrigger;
  c.fixture_ = CreateFixture(body, c, Footprint::InBodyFrame(c.builtShape_, pose), impl_->settings);
}

void PhysicsWorld::DestroyFixture(Collider& c) {
  if (c.fixture_) {
    b2Body* body = c.fixture_->GetBody();
    if (Rigidbody* rb = OwnerOf(body)) rb->massDirty_ = true;
    body->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
  }
  if (c.ownBody_) {
    impl_->world->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
}

// The pair is stored even when a collider is disabled and has no fixture; it then takes effect
// once a fixture is built.
void PhysicsWorld::SetIgnoreCollision(Collider& a, Collider& b, bool ignore) {
  impl_->filter.SetIgnored(a, b, ignore);
  // Existing contacts are dropped, or new ones found, in the next step.
  if (a.fixture_) a.fixture_->Refilter();
  if (b.fixture_) b.fixture_->Refilter();
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
  return impl_->filter.IsIgnored(a, b);
}

void PhysicsWorld::ForgetIgnoredPairs(const Collider& c) { impl_->filter.Forget(c); }

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance) {
  SyncTransforms();
  // Candidates lie under the ray's shadow on the pool plane; each is then met in 3D.
  struct Query : b2QueryCallback {
    std::vector<Collider*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(reinterpret_cast<Collider*>(f->GetUserData().pointer));
      return true;
    }
  } query;
  Vector3 end = ray.GetPoint(std::max(maxDistance, 0.0f));
  constexpr float margin = 0.01f;
  b2AABB box;
  box.lowerBound = {std::min(ray.origin.x, end.x) - margin, std::min(ray.origin.z, end.z) - margin};
  box.upperBound = {std::max(ray.origin.x, end.x) + margin, std::max(ray.origin.z, end.z) + margin};
  impl_->world->QueryAABB(&query, box);

  std::vector<RaycastHit> hits;
  for (Collider* c : query.found)
    if (auto t = c->WorldFootprint().Raycast(ray, maxDistance))
      hits.push_back({c, ray.GetPoint(*t), *t});
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

}  // namespace oil
