#include "demo/DropRain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Instantiate.h"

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
  auto made = Instantiate(*drop, at, Quaternion::Euler({-90, 0, 0}));
  if (!made) {
    Log::Error("DropRain: " + made.error());
    made_ = count;  // one message, not one per frame
    return;
  }
  drops_.push_back({made.value(), Random::Range(minSize, maxSize)});
}

// Closes three quarters of the gap every half second, as a drop grows in the game.
void DropRain::Grow(Falling& f) {
  Transform& t = f.object->transform();
  float s = t.localScale().x;
  if (s < f.size) {
    s += Time::deltaTime * (f.size - s) * 3;
    if (std::fabs(s - f.size) <= 0.01f) s = f.size;
    t.SetLocalScale({s, s, std::min(1.0f, s)});
  }
  if (auto* rb = f.object->GetComponent<Rigidbody>()) {
    rb->mass = s;
    rb->WakeUp();
  }
}

}  // namespace oil
