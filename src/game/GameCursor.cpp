// The luminous wake that follows the finger.
#include "game/Game.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

void Game::FindCursorEffect() {
  if (oil::GameObject* cursor = oil::GameObject::Find("Cursor")) curObj = cursor->GetComponent<oil::ParticleSystem>();
}

// Following the finger needs the touch module's test for interface elements under the
// pointer and the trail's own clean-up behaviour; it comes with them.
void Game::UpdateCursorEffect() {}

void Game::SetCursorParticleSize(float size) {
  if (curObj) curObj->startSize = size;
}
