/*
 * Polls the body's sleep state and recolours the material only when it changes. Awake notes the
 * original colours, and ShowSleep works out both looks from them, so repeated sleeps never darken
 * the object further.
 */
#include "game/SleepView.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

void SleepView::Describe(oil::TypeBuilder<SleepView>& t) { t.Field("target", &SleepView::target); }
OIL_REGISTER_COMPONENT(SleepView)

void SleepView::Awake() {
  // The body is taken from the own object even when `target` names another one to tint.
  cmpRig = gameObject().GetComponent<oil::Rigidbody>();
  oil::GameObject& shown = target ? *target : gameObject();
  cmpRen = shown.GetComponent<oil::Renderer>();
  if (!cmpRen) return;
  oil::Material& m = cmpRen->material();
  if (m.HasColor("_Color")) defaultColor = m.GetColor("_Color");
  if (m.HasColor("_TintColor")) defaultTintColor = m.GetColor("_TintColor");
}

void SleepView::Update() {
  if (!cmpRig) return;
  bool asleep = cmpRig->IsSleeping();
  if (asleep == befSleep) return;
  befSleep = asleep;
  ShowSleep(asleep);
}

void SleepView::ShowSleep(bool asleep) {
  if (!cmpRen) return;
  oil::Material& m = cmpRen->material();
  const oil::Color& c = defaultColor;
  const oil::Color& t = defaultTintColor;
  // Asleep, (0.8, 0.6, 0.4, 1) becomes (0.4, 0.3, 0.2, 0.5); _TintColor below keeps its hue and
  // halves its own alpha.
  if (m.HasColor("_Color"))
    m.SetColor("_Color", asleep ? oil::Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 0.5f) : c);
  if (m.HasColor("_TintColor"))
    m.SetColor("_TintColor", asleep ? oil::Color(t.r, t.g, t.b, t.a * 0.5f) : t);
}
