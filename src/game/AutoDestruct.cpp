#include "game/AutoDestruct.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"

OIL_REGISTER_COMPONENT(AutoDestruct)

void AutoDestruct::Awake() {
  par = gameObject().GetComponent<oil::ParticleSystem>();
  if (!par) oil::Log::Error("AutoDestruct on " + gameObject().name + ": no particle emitter; removed at once");
}

void AutoDestruct::Update() {
  if (!par || !par->IsAlive()) oil::Destroy(&gameObject());
}
