#pragma once
// Drives the services demo scene: signs in to the game service, reports a title's four
// boards and some achievements once signed in, shows the advert banner, and after a while
// presses the scene's leaderboard button, later its achievements button, as a player would.
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class MyAdMob;
class MyButton;
class MyCanvas;

class ServicesDemo : public oil::Behaviour {
 public:
  oil::Ref<MyCanvas> menu;
  oil::Ref<MyButton> leaderboardButton;
  oil::Ref<MyButton> achievementsButton;
  oil::Ref<MyAdMob> ads;
  // What the title would report.
  int score = 0;
  float level = -1, recordSize = 0, playTime = 0;
  // Percent for welcome, tutorial, music off, thank you and singing voice.
  std::vector<float> progress;
  // Seconds after the start; negative: never by itself.
  float leaderboardsAt = -1, achievementsAt = -1;

  static void Describe(oil::TypeBuilder<ServicesDemo>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Report();
  static void Press(const oil::Ref<MyButton>& button);

  float count_ = 0;
  bool reported_ = false, leaderboardsPressed_ = false, achievementsPressed_ = false;
};
