/*
 * Keeps a local player's scores and achievement progress as text in the settings store and
 * prepares them for the overlay. A report passes the sign-in and id checks, is written only if it
 * beats the stored value, and then has its id added to a newline-separated list, which the Show
 * methods walk to find their rows. Results go through NextFrame, so a completion does not run
 * inside the call that caused it. Sign-in state, titles and score displays live in memory only and
 * must be set again in each run.
 */
#include "platform/standins/GameService.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/NextFrame.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/GameServiceOverlay.h"

namespace oil {
namespace {

const std::string kScorePrefix = "GameService.Score.";
const std::string kProgressPrefix = "GameService.Progress.";
const std::string kLeaderboards = "GameService.Leaderboards";
const std::string kAchievements = "GameService.Achievements";
constexpr std::size_t kMaxIdLength = 100;

// The whole text must be a number: "12" gives 12, while "", "12x" and an integer out of range give
// nothing. from_chars ignores the locale, so a decimal comma setting cannot change how stored
// values read.
template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::string Format(T value) {
  // Room for the longest int64 (20 characters with its sign) and the longest shortest-form double
  // (24), so to_chars cannot run out of space.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace

const std::string& GameService::userName() {
  // Worked out at the first call and kept for the run. An empty USER counts as unset and falls
  // through to the password database.
  static const std::string name = [] {
    if (const char* user = std::getenv("USER"); user && *user) return std::string(user);
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
      return std::string(entry->pw_name);
    return std::string("Player");
  }();
  return name;
}

void GameService::SignIn(Completion done) {
  // A count, since sign-ins can overlap: two calls make it 2, and signingIn() stays true until
  // both callbacks have run.
  ++signingIn_;
  NextFrame::Post([done = std::move(done)] {
    signingIn_ = std::max(0, signingIn_ - 1);
    // Set before done runs, so the handler can report scores at once.
    signedIn_ = true;
    if (done) done(true);
  });
}

// Plain ASCII ranges keep the result independent of the locale. Newlines are refused, which lets
// List split the stored ids by line.
bool GameService::IsValidId(const std::string& id) {
  return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

bool GameService::Check(const std::string& what, const std::string& id) {
  if (IsValidId(id)) return true;
  Log::Error("game service: " + what + " id \"" + id.substr(0, kMaxIdLength) +
             "\" is not valid (1 to 100 letters, digits, '.', '_' or '-')");
  return false;
}

void GameService::Finish(const Completion& done, bool success) {
  // Copies done into the callback, since the caller's reference may be gone by the next frame.
  if (done) NextFrame::Post([done, success] { done(success); });
}

void GameService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                              const Completion& done) {
  if (!signedIn_ || !Check("leaderboard", leaderboardId)) return Finish(done, false);
  std::optional<std::int64_t> best = BestScore(leaderboardId);
  // With nothing stored any score is kept, so a first score of -5 counts; a default of 0 would
  // reject it. Stored text that does not parse is treated as no score.
  if (!best || score > *best) SettingsStore::SetString(kScorePrefix + leaderboardId, Format(score));
  Remember(kLeaderboards, leaderboardId);
  Finish(done, true);
}

void GameService::ReportProgress(const std::string& achievementId, double percent,
                                 const Completion& done) {
  if (!signedIn_ || !Check("achievement", achievementId)) return Finish(done, false);
  // Tested before the clamp, which would pass NaN through because its comparisons are all false.
  if (std::isnan(percent)) {
    Log::Error("game service: progress of achievement " + achievementId + " is not a number");
    return Finish(done, false);
  }
  double held = std::clamp(percent, 0.0, 100.0);
  // HasKey lets a first report of 0 create the entry; the comparison alone would be 0 > 0 and
  // store nothing.
  if (!SettingsStore::HasKey(kProgressPrefix + achievementId) || held > Progress(achievementId))
    SettingsStore::SetString(kProgressPrefix + achievementId, Format(held));
  Remember(kAchievements, achievementId);
  Finish(done, true);
}

std::optional<std::int64_t> GameService::BestScore(const std::string& leaderboardId) {
  return Parse<std::int64_t>(SettingsStore::GetString(kScorePrefix + leaderboardId));
}

double GameService::Progress(const std::string& achievementId) {
  return Parse<double>(SettingsStore::GetString(kProgressPrefix + achievementId)).value_or(0.0);
}

void GameService::Remember(const std::string& listKey, const std::string& id) {
  std::vector<std::string> ids = List(listKey);
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
  // Appends to the raw text, not to List's result, so lines that List skips stay stored.
  std::string text = SettingsStore::GetString(listKey);
  SettingsStore::SetString(listKey, text.empty() ? id : text + "\n" + id);
}

std::vector<std::string> GameService::List(const std::string& listKey) {
  std::vector<std::string> ids;
  std::istringstream lines(SettingsStore::GetString(listKey));
  for (std::string id; std::getline(lines, id);)
    if (IsValidId(id)) ids.push_back(id);
  return ids;
}

std::vector<std::string> GameService::leaderboardIds() { return List(kLeaderboards); }
std::vector<std::string> GameService::achievementIds() { return List(kAchievements); }

void GameService::SetTitle(const std::string& id, std::string title) {
  titles_[id] = std::move(title);
}

std::string GameService::Title(const std::string& id) {
  auto found = titles_.find(id);
  return found == titles_.end() ? id : found->second;
}

void GameService::SetScoreDisplay(const std::string& id, ScoreDisplay display) {
  // Limits the scale of a display looked up by id to 1000000.
  display.decimals = std::clamp(display.decimals, 0, 6);
  displays_[id] = std::move(display);
}

std::string GameService::ShownScore(const std::string& id, std::int64_t score) {
  auto found = displays_.find(id);
  return ShownScore(found == displays_.end() ? ScoreDisplay{} : found->second, score);
}

// The sign is split off first, then the magnitude is divided. Score -1205 with 2 decimals: scale
// 100, whole 12, part 5 padded to "05", shown as "-12.05". Without the split, -5 would have a
// whole part of 0 and lose its sign.
std::string GameService::ShownScore(const ScoreDisplay& display, std::int64_t score) {
  std::int64_t scale = 1;
  for (int i = 0; i < display.decimals; ++i) scale *= 10;
  const std::string sign = score < 0 ? "-" : "";
  // Negated as unsigned, because the lowest int64 has no positive counterpart and -score would
  // overflow.
  const std::uint64_t magnitude =
      score < 0 ? 0 - static_cast<std::uint64_t>(score) : static_cast<std::uint64_t>(score);
  const std::uint64_t whole = magnitude / static_cast<std::uint64_t>(scale);
  const std::uint64_t part = magnitude % static_cast<std::uint64_t>(scale);
  auto padded = [](std::uint64_t v, int width) {
    std::string digits = Format(v);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(digits.size()))),
                       '0') +
           digits;
  };
  std::string shown;
  // Score 3725000 with 3 decimals has whole 3725, shown as "1:02:05"; the fraction is dropped and
  // hours do not wrap at 24.
  if (display.kind == ScoreDisplay::Kind::Time) {
    // Whole seconds, as a clock.
    shown = sign + Format(whole / 3600) + ":" + padded(whole / 60 % 60, 2) + ":" +
            padded(whole % 60, 2);
  } else {
    shown = sign + Format(whole);
    if (display.decimals > 0) shown += "." + padded(part, display.decimals);
  }
  return display.unit.empty() ? shown : shown + " " + display.unit;
}

std::string GameService::PlayerLine() {
  return signedIn_ ? "Signed in as " + userName() : "Not signed in";
}

void GameService::ShowLeaderboards(const std::string& leaderboardId) {
  GameServiceOverlay::Listing listing{"Leaderboards", PlayerLine(), "No scores yet", {}};
  for (const std::string& id : leaderboardIds()) {
    if (!leaderboardId.empty() && id != leaderboardId) continue;
    // A listed id without a readable score gets no row.
    if (std::optional<std::int64_t> best = BestScore(id))
      listing.rows.push_back({Title(id), ShownScore(id, *best)});
  }
  GameServiceOverlay::Open(std::move(listing));
}

void GameService::ShowAchievements() {
  GameServiceOverlay::Listing listing{"Achievements", PlayerLine(), "No achievements yet", {}};
  for (const std::string& id : achievementIds()) {
    double p = Progress(id);
    // Floored, so 99.9 shows "99%" and does not round up to a "100%" that is still locked.
    listing.rows.push_back({Title(id), p >= 100.0 ? "Unlocked" : Format(std::floor(p)) + "%",
                            static_cast<float>(p / 100.0)});
  }
  GameServiceOverlay::Open(std::move(listing));
}

}  // namespace oil
