/*
 * Flies a token from a burst to the score text and adds its points on arrival. SetUp stores the
 * start, size and points, Start then fixes the destination and a random bow, and Update moves the
 * token along that path until it scores and destroys itself.
 */
#include "game/ScoreEffect.h"

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/MyGuiEffect.h"

OIL_REGISTER_COMPONENT(ScoreEffect)

void ScoreEffect::Awake() {
  // The game found the score text on the play canvas when the game started.
  if (Game::txtScore) objTxt = &Game::txtScore->gameObject();
  else oil::Log::Error("Not found TextScore");
}

// Must run before Start, because Destination falls back on moveFr. The scale starts at zero so
// that Update can grow the token from nothing.
void ScoreEffect::SetUp(oil::Vector3 frPos, float siz, int32_t addPoint) {
  moveFr = {frPos.x, 5, frPos.z};
  transform().SetPosition(moveFr);
  transform().SetLocalScale(oil::Vector3::zero());
  pts = addPoint;
  size = siz;
  gameObject().SetActive(true);
}

void ScoreEffect::Start() {
  moveTo = Destination();
  // The bow may lean to either side in x, but since waveY is positive and subtracted, it always
  // swings towards lower z.
  waveX = oil::Random::Range(-4.0f, 4.0f);
  waveY = oil::Random::Range(2.0f, 4.0f);
}

// The world point under the score text; without the text, under the top centre of the
// screen, where the score stands, so that the points still arrive.
oil::Vector3 ScoreEffect::Destination() const {
  oil::Vector3 screen{static_cast<float>(oil::Screen::width) * 0.5f,
                      static_cast<float>(oil::Screen::height), 3};
  if (objTxt) {
    if (auto* rect = dynamic_cast<oil::RectTransform*>(&objTxt->transform()))
      rect->ApplyAnchoringUpwards();
    oil::Vector3 p = objTxt->transform().position();
    screen = {p.x, p.y, 3};
  }
  oil::Camera* cam = oil::Camera::main();
  // Without a camera the token bows out and returns to its start, still delivering its points.
  oil::Vector3 to = cam ? cam->ScreenToWorldPoint(screen) : moveFr;
  return {to.x, 5, to.z};
}

void ScoreEffect::Update() {
  count += oil::Time::deltaTime / TERM_TO_SCORE;
  oil::Vector3 base{oil::Mathf::SmoothStep(moveFr.x, moveTo.x, count),
                    oil::Mathf::SmoothStep(moveFr.y, moveTo.y, count),
                    oil::Mathf::SmoothStep(moveFr.z, moveTo.z, count)};
  // A quarter of the way k is 1 - 4 * 0.0625 = 0.75, so a waveX of 4 shifts the token by 3.
  float k = 1 - 4 * (count - 0.5f) * (count - 0.5f);  // 0 at both ends, 1 half way
  transform().SetPosition(base - oil::Vector3(waveX * k, 0, waveY * k));
  transform().Rotate({0, 2, 0});
  // Grows over the first tenth and shrinks over the last: at 0.05 and 0.95 the scale is half of
  // size. In between, the last scale set stays.
  if (count <= 0.1f) transform().SetLocalScale(oil::Vector3::one() * (size * count * 10));
  else if (count >= 0.9f)
    transform().SetLocalScale(oil::Vector3::one() * (size * (1 - count) * 10));
  if (count < 1) return;
  transform().SetPosition(moveTo);
  if (auto* shake = objTxt ? objTxt->GetComponent<MyGuiEffect>() : nullptr)
    shake->Viblate(0.1f, {3, 2});
  // Outside the check for the text, so the points count even when there is nothing to shake.
  Game::AddScore(pts);
  oil::Destroy(&gameObject());
}
