/*
 * Frame time collects in a store that pays for the spawns, and then each drop still alive takes
 * one growth step. Spawn draws a drop's final size at birth and Grow moves the object towards it,
 * which is why the list pairs each object with a size. Objects that are gone leave the list before
 * the growth pass, since Grow uses the object unchecked.
 */
#include "demo/DropRain.h"

#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "util/DropGrowth.h"
#include "util/MyAsset.h"

namespace oil {

void DropRain::Describe(TypeBuilder<DropRain>& t) {
  t.Field("drop", &DropRain::drop)
      .Field("count", &DropRain::count)
      .Field("interval", &DropRain::interval)
      .Field("area", &DropRain::area)
      .Field("minSize", &DropRain::minSize)
      .Field("maxSize", &DropRain::maxSize);
}
OIL_REGISTER_COMPONENT(DropRain)

void DropRain::Update() {
  sinceLast_ += Time::deltaTime;
  // The remainder is kept, so a slow frame catches up: 0.12 s at an interval of 0.05 makes two
  // drops and leaves 0.02. Spawn raises made_ on each pass, which ends the loop at count even with
  // an interval of zero.
  while (drop && made_ < count && sinceLast_ >= interval) {
    sinceLast_ -= interval;
    Spawn();
  }
  std::erase_if(drops_, [](const Falling& f) { return !f.object; });
  for (Falling& f : drops_) Grow(f);
}

void DropRain::Spawn() {
  ++made_;
  Vector3 at(Random::Range(area.xMin(), area.xMax()), 0.5f,
             Random::Range(area.yMin(), area.yMax()));
  GameObject* made = MyAsset::InstantiateOrLog(drop, at, Quaternion::Euler({-90, 0, 0}));
  if (!made) {
    made_ = count;  // one message, not one per frame
    return;
  }
  drops_.push_back({made, Random::Range(minSize, maxSize)});
}

void DropRain::Grow(Falling& f) {
  Transform& t = f.object->transform();
  float s = DropGrowth::Step(t.localScale().x, f.size, Time::deltaTime);
  t.SetLocalScale(DropGrowth::Scale(s));
  // The mass follows the size just set, and a body asleep at rest has to wake to react to it.
  if (auto* rb = f.object->GetComponent<Rigidbody>()) {
    rb->mass = s;
    rb->WakeUp();
  }
}

}  // namespace oil
