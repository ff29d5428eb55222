#pragma once
// Leaderboards and achievements of the game service. The desktop build works like the phone
// build with the game-services SDK: the player can switch the service off ("UseSocial"), and
// the leaderboard screen and achievement progress are there. On the other phone only scores
// and the achievements screen are.
//
// Reports and screens are skipped until a sign-in has succeeded. Completions arrive on the
// main thread on a later frame.
#include <cstdint>
#include <string>

#include "services/ServicesConfig.h"

class Ranking {
 public:
  inline static bool successAuth = false;
  // The last report succeeded; false while one is under way.
  inline static bool successReport = false;
  inline static bool authing = false;
  inline static bool useSocial = true;
  // Set while the game plays itself: its scores and progress are nobody's and are not sent.
  inline static bool holdReports = false;
  // The ids of the boards and achievements (from Configure; "" before).
  inline static ServicesConfig::GameService ids;

  // Takes the ids and gives the service the names its screens show.
  static void Configure(const ServicesConfig::GameService& config);
  // Signs in with the shipped ids (configured on the first call).
  static void Auth();
  // Auth, unless someone is signed in or a sign-in is under way.
  static void ReAuth();
  // The sign-in's completion.
  static void ProcessAuthentication(bool success);
  // `successAuth` keeps its value.
  static void SignOut();

  static void ShowLeaderboardUI() { ShowLeaderboardUI(""); }
  // "": every board.
  static void ShowLeaderboardUI(const std::string& id);
  static void ShowAchievementsUI();
  static void ReportScore(const std::string& id, std::int64_t score);
  // 0 to 100 percent; 100 unlocks.
  static void ReportProgress(const std::string& id, double prg);
  // The four boards the title reports: the score as it is; level, record (cm) and play time
  // (s) in hundredths. Level −1 (no saved game) reports −100.
  static void ReportTitleBoards(std::int32_t score, float level, float recordSize, float playTime);

 private:
  static bool OnIPhone();
  inline static bool configured_ = false;
};
