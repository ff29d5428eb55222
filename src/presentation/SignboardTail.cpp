// The balloon tail: a world-space line from its tip (width 0) at what the balloon points at
// to its base (full width) under the balloon. The picture lives on the interface canvas, so
// every place the tail takes from it goes through the main camera from screen to world.
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "util/MyAsset.h"

namespace {

constexpr int TIP = 0;
constexpr int BASE = 1;

oil::Vector3 SmoothStep(oil::Vector3 fr, oil::Vector3 to, float t) {
  return fr + (to - fr) * oil::Mathf::SmoothStep01(t);
}

}  // namespace

oil::Vector3 Signboard::BoardWorldPoint() const {
  const oil::Camera* cam = oil::Camera::main();
  return cam ? cam->ScreenToWorldPoint(transform().position()) : tailPos;
}

// The base sits one world unit from the point under the picture, towards the camera.
void Signboard::PlaceTailBase() {
  if (!objTail) return;
  switch (MUI::planeMode) {
    case MUI::PLANE::XZ:
      objTail->SetPosition(BASE, BoardWorldPoint() + oil::Vector3(0, -1, 0));
      break;
    case MUI::PLANE::XY:
      objTail->SetPosition(BASE, BoardWorldPoint() + oil::Vector3(0, 0, 1));
      break;
    case MUI::PLANE::FREE: break;
  }
}

void Signboard::SetTailTip(oil::Vector3 p) {
  tailPos = p;
  if (!objTail) return;
  objTail->SetPosition(TIP, p);
  // The world draws by object height: the line sorts where its tip is, over what it points at.
  objTail->transform().SetPosition(p);
}

void Signboard::RemoveTail() {
  if (!objTail) return;
  // Hidden now, gone at the end of the frame.
  oil::GameObject& line = objTail->gameObject();
  line.SetActive(false);
  oil::Destroy(&line);
  objTail.Reset();
}

void Signboard::TailMove(oil::Vector3 posTail, float trm, float wid, oil::Color colT,
                         oil::Color colB) {
  RemoveTail();
  oil::GameObject* line = gameObject().scene().CreateObject("Tail");
  auto* renderer = line->AddComponent<oil::LineRenderer>();
  if (auto material = MyAsset::LoadOrLog<oil::Material>("Material/BalloonTail"))
    renderer->SetSharedMaterial(material->Clone());
  renderer->SetPositionCount(2);
  renderer->startWidth = 0;
  renderer->endWidth = wid;
  renderer->startColor = colT;
  renderer->endColor = colB;
  objTail = renderer;

  tailPos = BoardWorldPoint();
  PlaceTailBase();
  tailCount = 0;
  tailTerm = trm;
  if (trm == 0) {
    SetTailTip(posTail);
    modeTail = TAIL_MODE::NONE;
    return;
  }
  tailFr = tailPos;
  tailTo = posTail;
  SetTailTip(tailFr);
  modeTail = TAIL_MODE::MODE_TAIL_MOVE;
}

void Signboard::TailBack(float trm) {
  if (!objTail) return;  // nothing to pull back
  PlaceTailBase();
  if (trm == 0) {
    RemoveTail();
    modeTail = TAIL_MODE::NONE;
    return;
  }
  tailFr = tailPos;
  tailTo = BoardWorldPoint();
  SetTailTip(tailFr);
  tailTerm = trm;
  tailCount = 0;
  modeTail = TAIL_MODE::MODE_TAIL_BACK;
}

void Signboard::StepTail(float dt) {
  oil::GameObject* target = tailTargetObj.Get();
  switch (modeTail) {
    case TAIL_MODE::MODE_TAIL_MOVE:
      tailCount += dt;
      if (target) tailTo = target->transform().position();
      if (tailTerm <= tailCount) {
        SetTailTip(tailTo);
        modeTail = TAIL_MODE::NONE;
      } else {
        SetTailTip(SmoothStep(tailFr, tailTo, tailCount / tailTerm));
      }
      break;
    case TAIL_MODE::MODE_TAIL_BACK:
      tailCount += dt;
      if (target) tailFr = target->transform().position();
      if (tailTerm <= tailCount) {
        RemoveTail();
        modeTail = TAIL_MODE::NONE;
      } else {
        SetTailTip(SmoothStep(tailFr, BoardWorldPoint(), tailCount / tailTerm));
      }
      break;
    case TAIL_MODE::NONE:
      if (target && objTail) SetTailTip(target->transform().position());
      break;
  }
}
