/*
 * Show builds a text object under the canvas from nothing and stores its path and times in the
 * label component. Update then plays the rise, the hold and the fade from one clock and finally
 * destroys the object. The caller need not remove the label, and a pointer it keeps is good only
 * until then.
 */
#include "game/FloatingLabel.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "util/Mathm.h"

OIL_REGISTER_COMPONENT(FloatingLabel)

FloatingLabel* FloatingLabel::Show(oil::Vector3 pos, const std::string& text, int32_t id, float lim,
                                   float hld) {
  oil::Scene* scene = oil::Scene::active();
  oil::GameObject* gui = scene ? scene->Find("CanvasGUI") : nullptr;
  oil::Camera* cam = oil::Camera::main();
  // The caller gets null here, before an older label has been touched.
  if (!gui || !cam) {
    oil::Log::Error("Not found CanvasGUI");
    return nullptr;
  }
  std::string name = id == -1 ? "Popup" : "Popup_" + std::to_string(id);
  // A label with an id replaces the one still showing under the same name. Labels with id -1 share
  // the name "Popup" and may show side by side.
  if (id != -1)
    if (oil::GameObject* older = scene->Find(name)) oil::Destroy(older);

  oil::GameObject* object = scene->CreateObject(name, std::make_unique<oil::RectTransform>());
  object->layer = gui->layer;
  object->transform().SetParent(&gui->transform(), false);
  auto* label = object->AddComponent<FloatingLabel>();
  float w = static_cast<float>(oil::Screen::width);
  auto& rect = static_cast<oil::RectTransform&>(object->transform());
  // Sizes are shares of the screen width: at 1000 pixels the box is 600 by 300 and the font 50.
  // Longer text may run over the box, as both overflow modes allow it.
  rect.SetSizeDelta({w * 0.6f, w * 0.3f});

  auto* txt = object->AddComponent<oil::Text>();
  txt->text = text;
  txt->fontSize = static_cast<int>(w * 0.05f);
  txt->alignment = oil::TextAnchor::MiddleCenter;
  txt->horizontalOverflow = oil::HorizontalWrapMode::Overflow;
  txt->verticalOverflow = oil::VerticalWrapMode::Overflow;
  // The text must not catch taps meant for what lies behind it.
  txt->raycastTarget = false;
  auto* rim = object->AddComponent<oil::Outline>();
  rim->effectColor = {0.02f, 0.16f, 0.2f, 0.85f};
  // A rim that grows with the text, so that white words read on light water at any size.
  float rimWidth = std::max(1.0f, w * 0.0025f);
  // At a width of 1080 the rim is 2.7 pixels, and below 400 the minimum of 1 holds.
  rim->effectDistance = {rimWidth, -rimWidth};

  // The world point is converted once, so the label does not follow a drop or camera that moves
  // later.
  oil::Vector3 v = cam->WorldToViewportPoint(pos);
  label->cmpTxt = txt;
  label->limitTime = lim;
  label->holdTime = hld;
  label->startPos = Mathm::GetNewGuiPos({v.x, v.y});
  label->finalPos =
      label->startPos + oil::Vector2(0, 0.05f * static_cast<float>(oil::Screen::height));
  rect.SetAnchoredPosition(label->startPos);
  return label;
}

void FloatingLabel::Update() {
  float c = count;
  // The rise takes the time left over from the hold: with a limit of 2 and a hold of 0.5 it lasts
  // 1.5 s. A hold as long as the limit or longer puts the label at its end point at once and
  // avoids a division by zero.
  float b = oil::Mathf::SmoothStep01(limitTime > holdTime ? c / (limitTime - holdTime) : 1);
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&transform()))
    rect->SetAnchoredPosition(oil::Vector2::Lerp(startPos, finalPos, b));
  // The fade fills the last fifth of the life: with a limit of 2 the text is opaque until 1.6 and
  // clear at 2.
  if (cmpTxt) cmpTxt->color.a = 1 - oil::Mathf::InverseLerp(limitTime * 0.8f, limitTime, c);
  // The frame works with the earlier value c, so the first one shows the label at its start point
  // if there is time to rise.
  count += oil::Time::deltaTime;
  if (c >= limitTime) oil::Destroy(&gameObject());
}
