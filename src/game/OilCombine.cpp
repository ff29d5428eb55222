// The merge glide: the smaller drop slides into the larger over 1 / COMBINE_SPEED seconds.
#include <algorithm>

#include "game/Oil.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

Oil* DropOf(const oil::Ref<oil::GameObject>& object) {
  return object ? object->GetComponent<Oil>() : nullptr;
}

}  // namespace

void Oil::Combine(oil::GameObject* obj) {
  startPos = transform().position();
  targetObj = obj;
  count = 0;
  IsCombine = true;
  Oil* target = DropOf(targetObj);
  if (!target) return;
  target->IsCombine = true;
  if (type == TYPE_NORMAL && target->type == TYPE_ALMIGHTY) {
    target->type = TYPE_NORMAL;
    target->targetCol = oil::Color::white();
    target->countCol = 0;
    return;
  }
  targetCol = CheckSize(target->defaultScale) ? colorExtra : target->Colour();
  countCol = 0;
}

void Oil::CombineProcess() {
  if (count < 0) return;
  Oil* target = DropOf(targetObj);
  if (!target || target->IsBurst) {
    EndGlideWithoutTarget();
    return;
  }
  oil::Vector3 to = target->transform().position();
  transform().SetPosition({oil::Mathf::SmoothStep(startPos.x, to.x, count), 0.5f,
                           oil::Mathf::SmoothStep(startPos.z, to.z, count)});
  count += oil::Time::deltaTime * COMBINE_SPEED;
  if (count >= 1) {
    count = -1;
    target->IsCombine = false;
    gameObject().scene().Destroy(&gameObject());
  }
}

// The target went away mid-glide (a burst wave or a cleared pool): the glider becomes a free
// drop of the size it has now, fading back to its own colour, instead of gliding on to nowhere.
void Oil::EndGlideWithoutTarget() {
  count = -1;
  IsCombine = false;
  targetObj.Reset();
  defaultScale = size();
  targetCol = type == TYPE_ALMIGHTY ? ALMIGHTY_COLOR : oil::Color::white();
  countCol = 0;
}

// A glider that goes away mid-glide would leave its target marked as merging for good.
void Oil::OnDestroy() {
  if (count < 0) return;
  if (Oil* target = DropOf(targetObj)) target->IsCombine = false;
}
