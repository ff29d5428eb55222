#pragma once
// The title's attract mode: after a minute on the title without input, the game plays itself
// with the automatic player (a new demo game, through the real screens), for at most three
// minutes; any input of a person (pointer, key, touch) ends it and the title is back at once.
// The demo game is nobody's: the settings store runs a scratch session that is thrown away,
// reports to the game service are held, and the record the title shows is given back, so
// the player's saved game, records, achievements, leaderboards and settings stay as they were.
#include <array>
#include <cstdint>

#include "game/Game.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class AutoPlayer;

class AttractMode : public oil::Behaviour {
 public:
  float idleTime = 60;   // seconds on the title without input before the demo
  float demoTime = 180;  // seconds a demo game lasts at most

  bool IsPlaying() const { return playing_; }

  static void Describe(oil::TypeBuilder<AttractMode>& t);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // What the title shows and the demo game changes in memory.
  struct Progress {
    float level = -1, recordSize = 0, playTime = 0;
    int32_t score = 0;
    bool flagPopup = true, flagClear = false;
    Game::BGM nowBGM = Game::BGM::INST;
    std::array<bool, static_cast<size_t>(Game::Hint::MAX)> flgHint{};
    int32_t countForReview = 0;
  };
  void Begin();
  void End();
  // Lets go of what keeps the demo game nobody's: the scratch store, the held reports, the
  // hold on a person's input.
  static void ReleaseHolds();
  static void ClearPlayScreens();

  bool playing_ = false;
  float idle_ = 0, played_ = 0;
  Progress saved_;
  oil::Ref<AutoPlayer> player_;
};
