/*
 * Plays the game by pushing pointer events into the input queue. Each Update does at most one
 * thing: lift a finger pressed earlier, continue a stirring stroke, answer a screen, or make a
 * move in the pool. A move is made by taking a snapshot of the pool, letting AutoPlayerChoice pick
 * from it, and pressing at the chosen point. wait_, releaseNext_ and stirLeft_ carry the state
 * between frames, and a press is followed by a release in a later Update, so that the two are
 * separate events for the game.
 */
#include "demo/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Game.h"
#include "game/Oil.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/InputQueue.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ShownElements.h"
#include "presentation/MUI.h"
#include "widgets/MyCanvas.h"

namespace {

// Pool points are flat: their y is the world's z, and the height is fixed at 0.5. Empty when there
// is no main camera.
std::optional<oil::Vector2> ToScreen(oil::Vector2 pool) {
  oil::Camera* cam = oil::Camera::main();
  if (!cam) return std::nullopt;
  oil::Vector3 s = cam->WorldToScreenPoint({pool.x, 0.5f, pool.y});
  return oil::Vector2(s.x, s.y);
}

oil::ScriptEvent Made(oil::ScriptEvent::Kind kind, oil::Vector2 at) {
  oil::ScriptEvent e;
  e.kind = kind;
  e.position = at;
  return e;
}

// Dialogs the player goes on from with their first button; any other it leaves with its
// last (No, Cancel, Later).
bool GoesOnWithFirst(const std::string& key) {
  return key == "ConfirmNewGame" || key == "Ending" || key == "Help" || key == "ConfirmWithHint";
}

}  // namespace

void AutoPlayer::Describe(oil::TypeBuilder<AutoPlayer>& t) {
  t.Field("newGame", &AutoPlayer::newGame).Field("statusEvery", &AutoPlayer::statusEvery);
}
OIL_REGISTER_COMPONENT(AutoPlayer)

PoolView AutoPlayer::SeePool() {
  PoolView view;
  for (oil::GameObject* o : oil::GameObject::FindGameObjectsWithTag("Oil")) {
    const Oil* oil = o->GetComponent<Oil>();
    // A drop already burst may still be in the scene but can no longer be tapped or merged.
    if (!oil || oil->IsBurst) continue;
    oil::Vector3 p = o->transform().position();
    view.drops.push_back({{p.x, p.z},
                          oil->size(),
                          oil->defaultScale,
                          oil->type == Oil::TYPE_ALMIGHTY,
                          oil->IsCombine});
  }
  view.startLevel = Game::startLevel;
  view.level = Game::level;
  view.limitDifferenceSize = Game::limitDifferenceSize;
  view.limitCombineDistance = Game::limitCombineDistance;
  view.burstPossibleSize = Game::burstPossibleSize;
  view.tapArea = Game::rectStir;
  if (Game::objGoalLine) view.goalLine = Game::objGoalLine->transform().position().z;
  view.chainRunning = Game::NowBurst;
  // The buttons shown over the pool, with a finger's width around them.
  oil::Camera* cam = oil::Camera::main();
  // Without a camera the button areas cannot be turned into pool coordinates, and keepOff stays
  // empty.
  if (!cam) return view;
  const oil::Json shown = oil::ShownCanvases(*oil::Scene::active());
  for (const oil::Json& canvas : shown)
    for (const oil::Json& button : canvas["buttons"]) {
      const oil::Json& r = button["rect"];
      // On a screen 480 wide the margin is 0.1 * 480 / 4 = 12 pixels on each side.
      const float margin = 0.1f * static_cast<float>(oil::Screen::width) / 4;
      oil::Vector3 a =
          cam->ScreenToWorldPoint({r[0].get<float>() - margin, r[1].get<float>() - margin, 0});
      oil::Vector3 b = cam->ScreenToWorldPoint({r[0].get<float>() + r[2].get<float>() + margin,
                                                r[1].get<float>() + r[3].get<float>() + margin, 0});
      // The smaller corner and absolute sizes keep the rectangle valid whichever way the camera
      // maps the screen's axes onto the pool.
      view.keepOff.push_back(
          {std::min(a.x, b.x), std::min(a.z, b.z), std::abs(b.x - a.x), std::abs(b.z - a.z)});
    }
  return view;
}

void AutoPlayer::Start() {
  started_ = std::chrono::steady_clock::now();
  nextStatus_ = started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<float>(statusEvery));
}

void AutoPlayer::Press(oil::Vector2 screen) {
  oil::InputQueue::Push(Made(oil::ScriptEvent::Kind::Press, screen));
  // Remembers where the pointer is: a release happens at this place, and a stroke goes on from it.
  stirAt_ = screen;
}

void AutoPlayer::Move(oil::Vector2 screen) {
  oil::InputQueue::Push(Made(oil::ScriptEvent::Kind::Move, screen));
  stirAt_ = screen;
}

void AutoPlayer::Release() {
  oil::InputQueue::Push(Made(oil::ScriptEvent::Kind::Release, stirAt_));
  releaseNext_ = false;
}

bool AutoPlayer::Tap(const std::string& name) {
  std::optional<oil::Rect> r = oil::FindShownElement(*oil::Scene::active(), name);
  if (!r) return false;
  // Only the press is sent here; releaseNext_ makes the next Update lift the finger at the same
  // spot.
  Press(r->center());
  releaseNext_ = true;
  return true;
}

void AutoPlayer::TapScreenCentre() {
  Press({static_cast<float>(oil::Screen::width) / 2, static_cast<float>(oil::Screen::height) / 2});
  releaseNext_ = true;
}

void AutoPlayer::AnswerDialog() {
  int last = -1;
  // Looks at all 20 possible numbers without stopping at a gap, so hidden buttons in between do
  // not matter; the highest shown one is kept.
  for (int i = 0; i < 20; ++i)
    if (oil::FindShownElement(*oil::Scene::active(), MyCanvas::ButtonName(i))) last = i;
  if (last < 0) return;  // still fading in
  Tap(MyCanvas::ButtonName(GoesOnWithFirst(MUI::dialogKey) ? 0 : last));
}

// The screens that stand between the player and the pool; true when one was answered.
bool AutoPlayer::AnswerScreen() {
  // A dialog lies over whatever scene is current, so it must be answered before the scene is
  // looked at.
  if (MUI::IsDialog) {
    AnswerDialog();
    return true;
  }
  switch (Game::scene) {
    case Game::SCENE::TITLE:
      if (newGame || !Game::HasSavedGame()) Tap("New");
      else Tap("Button_Continue");
      // True even if the button was not found: Update then waits SCREEN_WAIT and tries again, and
      // does not play on the pool.
      return true;
    case Game::SCENE::LEVEL: Tap("Next"); return true;
    case Game::SCENE::PAUSE: Tap("Back"); return true;
    case Game::SCENE::HINT:
    case Game::SCENE::RECORD: TapScreenCentre(); return true;
    case Game::SCENE::PLAY: return false;
    default: return true;  // starting up, quitting: nothing to answer
  }
}

void AutoPlayer::StirStep(float dt) {
  const oil::Rect& area = Game::rectStir;
  stirLeft_ -= dt;
  oil::Camera* cam = oil::Camera::main();
  if (stirLeft_ <= 0 || !cam) {
    Release();
    // Must be negative, since Update takes zero or more for a running stroke; a missing camera can
    // end the stroke with time still left.
    stirLeft_ = -1;
    wait_ = THINK_TIME;
    return;
  }
  oil::Vector3 w = cam->ScreenToWorldPoint({stirAt_.x, stirAt_.y, 0});
  oil::Vector2 p{w.x, w.z};
  // At 60 frames a second a step is 5 / 60, about 0.08 cm, and a full stroke of 1.6 seconds covers
  // about 8 cm.
  p += stirDirection_ * (STIR_SPEED * dt);
  // The stroke turns back at the pool's sides, as a finger does.
  if (p.x < area.x || p.x > area.x + area.width) stirDirection_.x = -stirDirection_.x;
  if (p.y < area.y || p.y > area.y + area.height) stirDirection_.y = -stirDirection_.y;
  // Brought back to the edge after the turn, so that the next step leads inward; a point left
  // outside could turn around again every frame.
  p.x = std::clamp(p.x, area.x, area.x + area.width);
  p.y = std::clamp(p.y, area.y, area.y + area.height);
  if (std::optional<oil::Vector2> s = ToScreen(p)) Move(*s);
}

void AutoPlayer::Play() {
  PoolView view = SeePool();
  PoolMove move = AutoPlayerChoice::Choose(view);
  std::optional<oil::Vector2> at = ToScreen(move.point);
  // Checked before anything is pressed, so a wait or a missing camera leaves the pointer
  // untouched.
  if (move.kind == PoolMove::Kind::Wait || !at) {
    wait_ = THINK_TIME;
    return;
  }
  Press(*at);
  switch (move.kind) {
    case PoolMove::Kind::Burst: ++bursts; break;
    case PoolMove::Kind::Merge: ++merges; break;
    case PoolMove::Kind::Stir: {
      ++stirs;
      // Any direction of the full circle, in radians. This draws from the seeded generator only
      // when a stroke starts, so an extra draw elsewhere would change a repeated game.
      float angle = oil::Random::Range(0.0f, 6.2831853f);
      stirDirection_ = {std::cos(angle), std::sin(angle)};
      stirLeft_ = STIR_TIME;
      // Leaves without setting releaseNext_: the finger stays down, and StirStep moves it and
      // finally lifts it.
      return;
    }
    case PoolMove::Kind::Wait: break;
  }
  releaseNext_ = true;
  wait_ = THINK_TIME;
}

void AutoPlayer::ReportStatus() {
  if (statusEvery <= 0) return;
  auto now = std::chrono::steady_clock::now();
  if (now < nextStatus_) return;
  // Counts on from the planned time and not from now, so delays do not add up: with 60, a line
  // printed at 61 s is still followed by one due at 120 s.
  nextStatus_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<float>(statusEvery));
  float seconds = std::chrono::duration<float>(now - started_).count();
  std::printf(
      "autoplay: %.0f s, frame %d, scene %s, level %.1f, score %d, record %.2f, drops %zu, "
      "bursts %d, merges %d, stirs %d, level-ups %d\n",
      seconds, oil::Time::frameCount, std::string(oil::EnumToName(Game::scene)).c_str(),
      Game::level, Game::score, Game::recordSize,
      oil::GameObject::FindGameObjectsWithTag("Oil").size(), bursts, merges, stirs, levelUps);
  // Shows the line at once even when stdout goes to a file or pipe, where it would otherwise be
  // buffered.
  std::fflush(stdout);
}

void AutoPlayer::Update() {
  ReportStatus();
  int32_t scene = static_cast<int32_t>(Game::scene);
  if (scene != lastScene_) {
    // The first level screen seen only sets lastLevel_, as -1 means no level is known yet. After
    // that, going from 3 to 4 counts as one, while a new game that starts lower counts as none.
    if (Game::scene == Game::SCENE::LEVEL && lastLevel_ >= 0 && Game::level > lastLevel_)
      ++levelUps;
    if (Game::scene == Game::SCENE::LEVEL) lastLevel_ = Game::level;
    lastScene_ = scene;
    // A new screen takes a moment to read; a stroke in progress ends with it.
    if (Game::scene != Game::SCENE::PLAY) wait_ = std::max(wait_, SCREEN_WAIT);
  }
  // Comes before every other action, so that no second press is sent while the finger is down. The
  // wait does not run down in this frame.
  if (releaseNext_) {
    Release();
    return;
  }
  float dt = oil::Time::deltaTime;
  if (stirLeft_ >= 0) {
    if (Game::scene == Game::SCENE::PLAY && !MUI::IsDialog) StirStep(dt);
    else {
      // A dialog or another scene has come up during the stroke; the finger is lifted so that the
      // next answer starts with a fresh press.
      Release();
      stirLeft_ = -1;
    }
    return;
  }
  wait_ -= dt;
  if (wait_ > 0) return;
  // Play is reached only in the PLAY scene with no dialog open.
  if (AnswerScreen()) {
    wait_ = SCREEN_WAIT;
    return;
  }
  Play();
}
