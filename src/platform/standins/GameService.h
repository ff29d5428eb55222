#pragma once
// The game service of this desktop build: a local player, leaderboards and achievements kept
// in the settings store (best score per leaderboard, highest progress per achievement) and
// shown in in-game overlays. Completions arrive on the main thread on a later frame, as a
// phone's service delivers them. Main thread only.
//
// Ids are letters, digits, '.', '_' and '-' (at most 100); others are refused with an error.
// Stored keys: "GameService.Score.<id>" and "GameService.Progress.<id>" (decimal text), and
// the lists "GameService.Leaderboards" and "GameService.Achievements".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace oil {

class GameService {
 public:
  using Completion = std::function<void(bool success)>;

  // How a leaderboard shows its scores, as a service's console sets it: a number with
  // `decimals` places (the score counts units of 10^-decimals) and a unit after it, or a
  // time whose score counts 10^-decimals seconds, shown as hours, minutes and seconds.
  struct ScoreDisplay {
    enum class Kind { Number, Time };
    Kind kind = Kind::Number;
    int decimals = 0;  // 0 to 6
    std::string unit;  // "": none
    bool operator==(const ScoreDisplay&) const = default;
  };

  // The local player: the user's login name, or "Player".
  static const std::string& userName();
  static std::string userId() { return "local:" + userName(); }
  static bool userIsUnderage() { return false; }

  // Signs the local player in; `done` follows on a later frame.
  static void SignIn(Completion done = {});
  static bool IsSignedIn() { return signedIn_; }
  static bool signingIn() { return signingIn_ > 0; }
  static void SignOut() { signedIn_ = false; }

  // Keeps `score` when it beats the leaderboard's best. Fails (false on a later frame) while
  // signed out and for a bad id.
  static void ReportScore(const std::string& leaderboardId, std::int64_t score,
                          const Completion& done = {});
  // Progress in percent, held to 0..100 and never lowered; 100 unlocks. Fails as ReportScore
  // does, and for a progress that is not a number.
  static void ReportProgress(const std::string& achievementId, double percent,
                             const Completion& done = {});

  static std::optional<std::int64_t> BestScore(const std::string& leaderboardId);
  static double Progress(const std::string& achievementId);
  // In the order first reported.
  static std::vector<std::string> leaderboardIds();
  static std::vector<std::string> achievementIds();
  // A name to show for an id in the overlays (default: the id itself).
  static void SetTitle(const std::string& id, std::string title);
  static std::string Title(const std::string& id);
  // How the leaderboard `id` shows its scores (default: a whole number).
  static void SetScoreDisplay(const std::string& id, ScoreDisplay display);
  static std::string ShownScore(const std::string& id, std::int64_t score);
  static std::string ShownScore(const ScoreDisplay& display, std::int64_t score);

  // The in-game lists, over everything; a tap or Escape closes them. "" shows every board.
  static void ShowLeaderboards(const std::string& leaderboardId = "");
  static void ShowAchievements();

  static bool IsValidId(const std::string& id);

 private:
  static void Finish(const Completion& done, bool success);
  // Who the lists are shown for.
  static std::string PlayerLine();
  static bool Check(const std::string& what, const std::string& id);
  static void Remember(const std::string& listKey, const std::string& id);
  static std::vector<std::string> List(const std::string& listKey);

  inline static bool signedIn_ = false;
  inline static int signingIn_ = 0;
  inline static std::map<std::string, std::string> titles_;
  inline static std::map<std::string, ScoreDisplay> displays_;
};

}  // namespace oil
