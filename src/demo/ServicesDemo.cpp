/*
 * Start only asks for the sign-in, and Update watches for its success, because the result arrives
 * through the shared Ranking state. Reports go out once, in the first frame that finds the sign-in
 * done. The two button presses run on their own clock from the start of the scene and do not wait
 * for the sign-in.
 */
#include "demo/ServicesDemo.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "services/MyAdMob.h"
#include "services/Ranking.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"

void ServicesDemo::Describe(oil::TypeBuilder<ServicesDemo>& t) {
  t.Field("menu", &ServicesDemo::menu)
      .Field("leaderboardButton", &ServicesDemo::leaderboardButton)
      .Field("achievementsButton", &ServicesDemo::achievementsButton)
      .Field("ads", &ServicesDemo::ads)
      .Field("score", &ServicesDemo::score)
      .Field("level", &ServicesDemo::level)
      .Field("recordSize", &ServicesDemo::recordSize)
      .Field("playTime", &ServicesDemo::playTime)
      .Field("progress", &ServicesDemo::progress)
      .Field("leaderboardsAt", &ServicesDemo::leaderboardsAt)
      .Field("achievementsAt", &ServicesDemo::achievementsAt);
}
OIL_REGISTER_COMPONENT(ServicesDemo)

void ServicesDemo::Start() {
  if (menu) menu->FadeIn();
  if (ads) ads->Show();
  Ranking::Auth();
}

void ServicesDemo::Update() {
  count_ += oil::Time::deltaTime;
  if (!reported_ && Ranking::successAuth) Report();
  // A negative time keeps the press from ever happening, while 0 presses in the first Update.
  if (!leaderboardsPressed_ && leaderboardsAt >= 0 && count_ >= leaderboardsAt) {
    // The flag is set whether or not the press takes effect, so a button that is missing or not
    // interactable at this moment is not tried again.
    leaderboardsPressed_ = true;
    Press(leaderboardButton);
  }
  if (!achievementsPressed_ && achievementsAt >= 0 && count_ >= achievementsAt) {
    achievementsPressed_ = true;
    Press(achievementsButton);
  }
}

void ServicesDemo::Report() {
  reported_ = true;
  Ranking::ReportTitleBoards(score, level, recordSize, playTime);
  const ServicesConfig::GameService& ids = Ranking::ids;
  // The order here gives the entries of progress their meaning: progress[0] belongs to the welcome
  // achievement, progress[4] to the singing voice. A new id belongs at the end, or existing scene
  // data shifts to other achievements.
  const std::string* achievements[] = {&ids.achievementWelcome.id, &ids.achievementTutorial.id,
                                       &ids.achievementBgmOff.id, &ids.achievementThankYou.id,
                                       &ids.achievementSingingVoice.id};
  // The shorter list sets the end: three percentages report the first three achievements, and a
  // sixth would be ignored.
  for (std::size_t i = 0; i < std::min(progress.size(), std::size(achievements)); ++i)
    Ranking::ReportProgress(*achievements[i], progress[i]);
}

// As a tap does: the button's click, when it takes clicks.
void ServicesDemo::Press(const oil::Ref<MyButton>& button) {
  if (!button) return;
  if (auto* ui = button->gameObject().GetComponent<oil::Button>(); ui && ui->interactable)
    ui->onClick.Invoke();
}
