#include "services/Ranking.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/GameService.h"
#include "services/MySys.h"

namespace {

void Logged(const std::string& what, const std::string& id, bool success) {
  oil::Log::Info(what + " [" + id + "] Report : " + (success ? "Success!" : "Failure!"));
}

}  // namespace

bool Ranking::OnIPhone() {
  return oil::Application::platform == oil::RuntimePlatform::IPhonePlayer;
}

void Ranking::Configure(const ServicesConfig::GameService& config) {
  ids = config;
  configured_ = true;
  for (const ServicesConfig::Entry* e :
       {&ids.leaderboardScore, &ids.leaderboardLevel, &ids.leaderboardRecord,
        &ids.leaderboardPlayTime, &ids.achievementWelcome, &ids.achievementTutorial,
        &ids.achievementBgmOff, &ids.achievementThankYou, &ids.achievementSingingVoice})
    if (!e->id.empty()) oil::GameService::SetTitle(e->id, e->title);
  for (const ServicesConfig::Entry* e : {&ids.leaderboardScore, &ids.leaderboardLevel,
                                         &ids.leaderboardRecord, &ids.leaderboardPlayTime})
    if (!e->id.empty()) oil::GameService::SetScoreDisplay(e->id, e->display);
}

void Ranking::Auth() {
  // The shipped ids are a fallback: a Configure call made earlier keeps its own.
  if (!configured_) Configure(ServicesConfig::Shipped().gameService);
  useSocial = MySys::Prefs_GetBool("UseSocial", true);
  if (OnIPhone()) {
    // The saved choice is overridden here, so a false stored after a failed sign-in does not stop
    // the next one.
    useSocial = true;
    oil::GameService::SignIn(ProcessAuthentication);
    return;
  }
  if (!useSocial) return;
  // The SDK becomes the active game service here; the desktop's service is the SDK's own.
  authing = true;
  // authing is set before this call because the callback clears it and may run at once; set
  // afterwards, it could stay true and block ReAuth.
  oil::GameService::SignIn(ProcessAuthentication);
}

void Ranking::ReAuth() {
  // Does nothing while signed in or while a sign-in marked by authing is waiting for its answer.
  if (!oil::GameService::IsSignedIn() && !authing) Auth();
}

void Ranking::ProcessAuthentication(bool success) {
  authing = false;
  successAuth = success;
  if (!success) {
    // Not again at the next start, until the player switches the service on.
    MySys::Prefs_SetBool("UseSocial", false);
    if (oil::Status saved = oil::SettingsStore::Save(); !saved)
      oil::Log::Error("Ranking: cannot write the settings: " + saved.error());
  }
  // The player's name and id are theirs (on the desktop, the login name): never logged.
  oil::Log::Info(std::string("AUTH = IsUnderage:") +
                 (oil::GameService::userIsUnderage() ? "True" : "False") + "[" +
                 (success ? "SUCCESS!" : "FAILURE") + "]");
}

void Ranking::SignOut() {
  oil::GameService::SignOut();
  // Only the flag in memory changes; the next Auth reads the stored choice again.
  useSocial = false;
}

void Ranking::ShowLeaderboardUI(const std::string& id) {
  if (OnIPhone() || !successAuth) return;
  oil::GameService::ShowLeaderboards(id);
}

void Ranking::ShowAchievementsUI() {
  if (!successAuth) return;
  oil::GameService::ShowAchievements();
}

void Ranking::ReportScore(const std::string& id, std::int64_t score) {
  if (!successAuth || holdReports) return;
  // Stays false until the service answers, so false means either failed or still waiting.
  successReport = false;
  // The id is captured by value because the answer may come after this call has returned.
  oil::GameService::ReportScore(id, score, [id](bool success) {
    successReport = success;
    Logged("Leaderboard", id, success);
  });
}

void Ranking::ReportProgress(const std::string& id, double prg) {
  if (!successAuth || holdReports) return;
  successReport = false;
  if (OnIPhone()) return;
  oil::GameService::ReportProgress(id, prg, [id](bool success) {
    successReport = success;
    Logged("Achievement", id, success);
  });
}

void Ranking::ReportTitleBoards(std::int32_t score, float level, float recordSize, float playTime) {
  // Level and record are tenths and hundredths that floats hold only nearly (3.3 is
  // 3.2999...), so they are rounded as the title shows them; play time is cut.
  ReportScore(ids.leaderboardScore.id, score);
  // Boards take whole hundredths: a level of 3.3 is sent as 330.
  ReportScore(ids.leaderboardLevel.id, std::llround(level * 100.0f));
  ReportScore(ids.leaderboardRecord.id, std::llround(recordSize * 100.0f));
  // The cast drops the rest: 12.349 is sent as 1234, where rounding would give 1235. The four
  // reports share successReport, so it ends up with the result of whichever answers last.
  ReportScore(ids.leaderboardPlayTime.id, static_cast<std::int64_t>(playTime * 100.0f));
}
