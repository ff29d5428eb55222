// The luminous wake that follows the finger. Each press gets its own effect; on release the
// effect stops emitting and its Cursor behaviour removes it once the trail has faded.
#include "game/Cursor.h"
#include "game/Game.h"
#include "platform/core/Random.h"
#include "platform/device/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "util/MyAsset.h"
#include "widgets/MyTouch.h"

void Game::FindCursorEffect() {
  if (oil::GameObject* cursor = oil::GameObject::Find("Cursor"))
    curObj = cursor->GetComponent<oil::ParticleSystem>();
}

void Game::UpdateCursorEffect() {
  if (oil::Input::GetMouseButton(0) && !MyTouch::IsPointerOverGameObjectAll()) {
    oil::Vector3 p = MyTouch::PointerWorldPoint(1.5f);
    if (!curObj) {
      if (oil::GameObject* made =
              MyAsset::InstantiateOrLog(PfCursor, p, oil::Quaternion::identity()))
        curObj = made->GetComponent<oil::ParticleSystem>();
    } else {
      curObj->transform().SetPosition(p);
    }
    if (!curObj) return;
    if (!curObj->isPlaying()) curObj->Play();
    if (oil::Input::GetMouseButtonDown(0)) curObj->Emit(oil::Random::Range(2, 5));
    return;
  }
  if (!curObj) return;
  curObj->Stop();
  if (auto* fade = curObj->gameObject().GetComponent<Cursor>()) fade->SetEnabled(true);
  curObj.Reset();
}

void Game::SetCursorParticleSize(float size) {
  if (curObj) curObj->startSize = size;
}
