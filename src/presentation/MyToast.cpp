/*
 * Takes one message box from hidden to shown and away again on a single clock. Awake finds the
 * panel and its CanvasGroup and makes it transparent, Start fills in the text and sets the mode
 * going, and Update then moves the mode along and destroys the object at the end. The message is
 * read once, in Start, so it has to be set before that.
 */
#include "presentation/MyToast.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void MyToast::Describe(oil::TypeBuilder<MyToast>& t) { t.Field("message", &MyToast::message); }
OIL_REGISTER_COMPONENT(MyToast)

namespace {

// The box (first child of the panel) and its text (the box's first child), or none.
oil::RectTransform* BoxOf(const oil::GameObject& panel) {
  if (panel.transform().childCount() == 0) return nullptr;
  return dynamic_cast<oil::RectTransform*>(panel.transform().GetChild(0));
}

oil::Text* TextOf(const oil::GameObject& panel) {
  oil::RectTransform* box = BoxOf(panel);
  if (!box || box->childCount() == 0) return nullptr;
  return box->GetChild(0)->gameObject().GetComponent<oil::Text>();
}

}  // namespace

void MyToast::Awake() {
  oil::Transform& root = transform();
  if (root.childCount() > 0) objPanel = &root.GetChild(0)->gameObject();
  if (objPanel) canGrp = objPanel->GetComponent<oil::CanvasGroup>();
  // Without a panel canGrp stays empty, so the test ends before objPanel is dereferenced.
  if (!canGrp || !TextOf(*objPanel)) {
    oil::Log::Error(gameObject().name + ": a toast needs a panel with a CanvasGroup, a box " +
                    "and a Text, each the first child of the one before");
    oil::Destroy(&gameObject());
    return;
  }
  SetAlpha(0);
}

void MyToast::Start() {
  if (oil::Text* txt = objPanel ? TextOf(*objPanel) : nullptr) {
    txt->text = message;
    // A message longer than the box makes it taller, so that no line runs out of it.
    if (oil::RectTransform* box = BoxOf(*objPanel)) {
      txt->rectTransform()->ApplyAnchoringUpwards();
      float room = txt->rectTransform()->rect().height;
      float lines = txt->preferredHeight();
      if (lines > room)
        box->SetSizeDelta({box->sizeDelta().x, box->sizeDelta().y + lines - room + TEXT_PADDING});
    }
  }
  mode = MODE::FADE_IN;
}

void MyToast::Update() {
  if (mode == MODE::STANDBY) return;
  count += oil::Time::deltaTime;
  switch (mode) {
    case MODE::FADE_IN:
      SetAlpha(count / TERM_FADE);
      if (count >= TERM_FADE) {
        // The clock runs on into STAY instead of restarting, so the full view lasts TERM_STAY -
        // TERM_FADE = 2.5 seconds.
        count = TERM_FADE;
        SetAlpha(1);
        mode = MODE::STAY;
      }
      break;
    case MODE::STAY:
      if (count >= TERM_STAY) {
        mode = MODE::FADE_OUT;
        // The fade out counts from 0 again, or its alpha would start far below 1.
        count = 0;
      }
      break;
    case MODE::FADE_OUT:
      SetAlpha(1 - count / TERM_FADE);
      if (count >= TERM_FADE) {
        mode = MODE::STANDBY;
        gameObject().SetActive(false);
        oil::Destroy(&gameObject());
      }
      break;
    case MODE::STANDBY: break;
  }
}

// A long frame can carry count past TERM_FADE (0.6 / 0.5 = 1.2), hence the clamp.
void MyToast::SetAlpha(float alpha) {
  if (oil::CanvasGroup* group = canGrp.Get()) group->alpha = oil::Mathf::Clamp01(alpha);
}

void MyToast::SetTransform(oil::Vector3 pos, oil::Vector2 size) {
  oil::Camera* cam = oil::Camera::main();
  oil::RectTransform* box = objPanel ? BoxOf(*objPanel) : nullptr;
  if (!cam || !box) {
    oil::Log::Error(gameObject().name + ": no main camera or box to place the toast with");
    return;
  }
  oil::Vector3 screen = cam->WorldToScreenPoint(pos);
  box->SetPosition({screen.x, screen.y, 0});
  box->SetSizeDelta(size);
}
