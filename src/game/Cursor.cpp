/*
 * Counts down from a time set when it wakes and then destroys its own object.
 */
#include "game/Cursor.h"

#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

OIL_REGISTER_COMPONENT(Cursor)

void Cursor::Awake() {
  float trail = 0;
  if (auto* wake = gameObject().GetComponentInChildren<oil::TrailRenderer>(true))
    trail = wake->time;
  // This replaces the field's default: a trail lasting 1 s gives 3.5 s, and no trail gives 2.5.
  counter = trail + 2.5f;
}

void Cursor::Update() {
  counter -= oil::Time::deltaTime;
  if (counter <= 0) oil::Destroy(&gameObject());
}
