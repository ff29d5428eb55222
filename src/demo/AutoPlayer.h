#pragma once
// The automatic player: plays the game as a person would, only through the pointer. It stirs
// new drops in, taps between two drops of nearly the same size, taps big drops (chains
// first), and answers every screen by tapping its shown buttons, as `tap Name` in a script
// does. Its input goes through InputQueue, so the game sees it exactly as a person's; its
// random choices come from the program's seeded generator, so a seed repeats a game.
// Added by the runner's --autoplay and by the title's attract mode.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "demo/AutoPlayerChoice.h"
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class AutoPlayer : public oil::Behaviour {
 public:
  static constexpr float THINK_TIME = 0.3f;   // between two moves, as a person's eye and hand
  static constexpr float STIR_TIME = 1.6f;    // one stroke of stirring
  static constexpr float STIR_SPEED = 5.0f;   // centimetres a second
  static constexpr float SCREEN_WAIT = 0.8f;  // before answering a screen that has just opened

  bool newGame = false;   // the title's "New" even when there is a saved game
  float statusEvery = 0;  // > 0: a status line on stdout every so many seconds of real time

  // What it has done so far.
  int32_t bursts = 0, merges = 0, stirs = 0, levelUps = 0;

  static void Describe(oil::TypeBuilder<AutoPlayer>& t);
  // What the pool looks like now, read from the drops and the game's record.
  static PoolView SeePool();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Press(oil::Vector2 screen);
  void Move(oil::Vector2 screen);
  void Release();
  // Press on the shown element of that name (released next frame); false when not shown.
  bool Tap(const std::string& name);
  void TapScreenCentre();
  bool AnswerScreen();
  void AnswerDialog();
  void Play();
  void StirStep(float dt);
  void ReportStatus();

  float wait_ = 0;  // seconds until the next move
  bool releaseNext_ = false;
  float stirLeft_ = -1;  // seconds of the stroke left; negative when not stirring
  oil::Vector2 stirAt_, stirDirection_;
  int32_t lastScene_ = -100;
  float lastLevel_ = -1;
  std::chrono::steady_clock::time_point started_, nextStatus_;
};
