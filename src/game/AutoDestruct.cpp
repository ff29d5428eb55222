/*
 * Finds the emitter on its own object when it wakes and then checks each frame whether it is still
 * alive.
 */
#include "game/AutoDestruct.h"

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

OIL_REGISTER_COMPONENT(AutoDestruct)

void AutoDestruct::Awake() {
  par = gameObject().GetComponent<oil::ParticleSystem>();
  if (!par)
    oil::Log::Error("AutoDestruct on " + gameObject().name +
                    ": no particle emitter; removed at once");
}

void AutoDestruct::Update() {
  // Without an emitter the object goes at the first Update, as Awake only logs the error.
  if (!par || !par->IsAlive()) oil::Destroy(&gameObject());
}
