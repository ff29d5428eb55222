/*
 * Works on the change of the `pausing` flag: Update compares it with prevPausing and calls Pause
 * or Resume once per change. Pause walks the subtree and fills lists of what it stopped; Resume
 * walks those lists, not the subtree, so whatever was already asleep or disabled before the pause
 * stays that way.
 */
#include "game/Pausable.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"

void Pausable::Describe(oil::TypeBuilder<Pausable>& t) {
  t.Field("pausing", &Pausable::pausing).Field("ignoreGameObjects", &Pausable::ignoreGameObjects);
}
OIL_REGISTER_COMPONENT(Pausable)

namespace {

// The engine's components that show or sound the subtree rather than run it.
bool IsEngineComponent(const oil::Behaviour& b) {
  // Matches derived classes too, since dynamic_cast succeeds for them. An engine behaviour of a
  // kind not listed here is paused like a game one.
  return dynamic_cast<const oil::Renderer*>(&b) || dynamic_cast<const oil::Camera*>(&b) ||
         dynamic_cast<const oil::AudioSource*>(&b) || dynamic_cast<const oil::Graphic*>(&b) ||
         dynamic_cast<const oil::MeshModifier*>(&b) || dynamic_cast<const oil::Canvas*>(&b) ||
         dynamic_cast<const oil::CanvasGroup*>(&b) || dynamic_cast<const oil::Selectable*>(&b) ||
         dynamic_cast<const oil::ToggleGroup*>(&b) || dynamic_cast<const oil::ScrollRect*>(&b) ||
         dynamic_cast<const oil::EventTrigger*>(&b) || dynamic_cast<const oil::LayoutGroup*>(&b) ||
         dynamic_cast<const oil::LayoutElement*>(&b);
}

}  // namespace

void Pausable::Update() {
  // Setting and clearing the flag between two updates leaves both values equal, so nothing is
  // paused.
  if (pausing == prevPausing) return;
  if (pausing) Pause();
  else Resume();
  prevPausing = pausing;
}

bool Pausable::IsIgnored(const oil::GameObject& object) const {
  // Only the object itself is compared: children of an ignored object are still paused unless they
  // are listed as well.
  for (const auto& ignored : ignoreGameObjects)
    if (ignored.Get() == &object) return true;
  return false;
}

void Pausable::Pause() {
  // Resume leaves the lists filled, so they are emptied here; otherwise the next resume would also
  // restore entries of an earlier pause.
  rigidbodyVelocities.clear();
  rigidbodyUseGravity.clear();
  pausingRigidbodies.clear();
  pausingMonoBehaviours.clear();
  for (oil::Rigidbody* body : gameObject().GetComponentsInChildren<oil::Rigidbody>()) {
    if (body->IsSleeping() || IsIgnored(body->gameObject())) continue;
    // The three body lists are parallel: index i must mean the same body in each, as Resume relies
    // on it. Velocity and gravity are noted before the two lines below change the body.
    pausingRigidbodies.emplace_back(body);
    rigidbodyVelocities.emplace_back(*body);
    rigidbodyUseGravity.push_back(body->useGravity);
    body->Sleep();
    body->useGravity = false;
  }
  for (oil::Behaviour* b : gameObject().GetComponentsInChildren<oil::Behaviour>()) {
    // Switching itself off would stop Update, and the resume would never be noticed. Another
    // Pausable deeper in the subtree is switched off like any other behaviour.
    if (b == this || !b->enabled() || IsIgnored(b->gameObject()) || IsEngineComponent(*b)) continue;
    pausingMonoBehaviours.emplace_back(b);
    b->SetEnabled(false);
  }
}

void Pausable::Resume() {
  // A body or behaviour destroyed during the pause is simply gone.
  for (size_t i = 0; i < pausingRigidbodies.size(); ++i) {
    oil::Rigidbody* body = pausingRigidbodies[i].Get();
    if (!body) continue;
    body->WakeUp();
    body->SetVelocity(rigidbodyVelocities[i].velocity);
    body->SetAngularVelocity(rigidbodyVelocities[i].angularVeloccity);
    body->useGravity = rigidbodyUseGravity[i];
  }
  for (const auto& ref : pausingMonoBehaviours)
    if (oil::Behaviour* b = ref.Get()) b->SetEnabled(true);
}
