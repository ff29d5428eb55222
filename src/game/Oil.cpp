#include "game/Oil.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "util/DropGrowth.h"

void Oil::Describe(oil::TypeBuilder<Oil>& t) {
  t.Field("type", &Oil::type)
      .Field("defaultScale", &Oil::defaultScale)
      .Field("colorExtra", &Oil::colorExtra);
}
OIL_REGISTER_COMPONENT(Oil)

float Oil::size() const { return transform().localScale().x; }

bool Oil::CheckSize(float size) { return size >= Game::startLevel; }

bool Oil::CanBurst() const {
  return type == TYPE_NORMAL && !IsCombine && !IsBurst && CheckSize(size());
}

void Oil::Awake() {
  if (oil::Transform* mark = transform().Find("BurstMark")) objBurstMark = &mark->gameObject();
  cmpRen = gameObject().GetComponent<oil::Renderer>();
  cmpRig = gameObject().GetComponent<oil::Rigidbody>();
  // A round drop is lit from a fixed light: its picture never turns with the body. It keeps
  // one size and colour for most of its life, so its scaled picture is kept.
  if (auto* mesh = dynamic_cast<oil::MeshRenderer*>(cmpRen.Get())) {
    mesh->ignoreRotation = true;
    mesh->cachePicture = true;
  }
}

void Oil::Start() {
  sound.clear();
  for (oil::AudioSource* source : gameObject().GetComponents<oil::AudioSource>())
    sound.emplace_back(source);
  if (cmpRen && Game::PfMatOil) cmpRen->SetSharedMaterial(Game::PfMatOil);
  targetCol = type == TYPE_ALMIGHTY ? ALMIGHTY_COLOR : oil::Color::white();
  SetColour(targetCol);
  id = Game::serialNumber;
  Game::serialNumber = (Game::serialNumber + 1) % 65536;
  hp = oil::Random::Range(10, 20);
}

void Oil::Update() {
  DispBurstMark();  // follows the switch at once, even while the drops stand still
  if (Game::IsPause) return;
  float dt = oil::Time::deltaTime;
  if (cmpRig) cmpRig->WakeUp();
  defaultScale = std::min(defaultScale, Game::maxOilSize);
  Grow(dt);
  Wobble(dt);
  if (!IsCombine && LeaveField()) return;
  FadeColour(dt);
  MarkBurstable();
  CombineProcess();
}

void Oil::Grow(float dt) {
  float s = size();
  if (s > defaultScale) return;
  float a = DropGrowth::Step(s, defaultScale, dt);
  if (a == defaultScale && type == TYPE_ALMIGHTY)
    Game::ToHint(Game::Hint::RED_BUBBLE, transform().position());
  // Also puts a wobbling drop back into its round shape.
  transform().SetLocalScale(DropGrowth::Scale(a));
  if (cmpRig) cmpRig->mass = a;
}

void Oil::Wobble(float dt) {
  if (countVib < 0) return;
  oil::Vector3 scale = transform().localScale();
  // The sine takes the phase times 360 as radians: a fast, irregular shiver.
  scale.y = scale.x + std::sin(countVib * 360.0f) * vibLevel / 10.0f;
  transform().SetLocalScale(scale);
  countVib = countVib + dt;
  countVib -= std::floor(countVib);
  vibLevel -= dt;
  if (vibLevel <= 0) countVib = -1;
}

bool Oil::LeaveField() {
  oil::Vector3 p = transform().position();
  oil::Vector3 scale = transform().localScale();
  float s = scale.x, h = scale.y;
  const oil::Rect& area = Game::screenArea;
  if (p.x + s / 2 < area.xMin() || area.xMax() < p.x - s / 2 || p.z + h / 2 < area.yMin()) {
    // Removed at the end of the frame; the rest of this frame's step still runs.
    gameObject().scene().Destroy(&gameObject());
    return false;
  }
  if (!Game::objGoalLine || Game::scene == Game::SCENE::TITLE) return false;
  float goalZ = Game::objGoalLine->transform().position().z;
  if (goalZ < p.z - h / 2) {
    Burst(false, false);
    Game::ToHint(Game::Hint::BANISH, {p.x, 0, goalZ});
    return true;
  }
  return false;
}

void Oil::FadeColour(float dt) {
  if (countCol < 0) return;
  // Blending from the colour reached so far: slow at first, quick at the end.
  SetColour(oil::Color::Lerp(Colour(), targetCol, countCol));
  countCol += dt;
  if (countCol >= 1) {
    countCol = -1;
    if (IsExtra) Game::ToHint(Game::Hint::BURST, transform().position());
  }
}

void Oil::MarkBurstable() {
  if (type != TYPE_NORMAL || IsExtra || !CheckSize(defaultScale)) return;
  targetCol = colorExtra;
  countCol = 0;
  IsExtra = true;
}

void Oil::DispBurstMark() {
  bool show = Game::flagBurstMark && CanBurst();
  if (objBurstMark && objBurstMark->activeSelf() != show) objBurstMark->SetActive(show);
}

void Oil::Vibrate(bool flgSound) {
  countVib = 0;
  vibLevel = size() / 3;
  if (type == TYPE_NORMAL && defaultScale < Game::startLevel) {
    hp -= 1;
    if (hp <= 0) {
      Burst(false, false);
      return;
    }
  }
  if (flgSound && sound.size() > SOUND_BUBBLE && sound[SOUND_BUBBLE]) sound[SOUND_BUBBLE]->Play();
}

void Oil::SetColour(oil::Color c) {
  if (cmpRen) cmpRen->material().SetColor(c);
}

oil::Color Oil::Colour() const {
  if (!cmpRen) return oil::Color::white();
  const oil::Material* m = cmpRen->activeMaterial();
  return m ? m->color() : oil::Color::white();
}
