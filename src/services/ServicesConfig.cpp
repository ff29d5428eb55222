/*
 * Reads the ids of the game service and the adverts from a JSON asset. Shipped calls Load once and
 * keeps the outcome; Load gets the text through Read and hands it to Parse, which takes each value
 * through one Reader. The Reader remembers the first problem, so Parse reads straight on and asks
 * only at the end, and a single problem refuses the whole configuration. Ids used twice only cause
 * a warning.
 */
#include "services/ServicesConfig.h"

#include <initializer_list>
#include <map>
#include <sstream>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/TextAsset.h"
#include "platform/standins/GameService.h"

namespace {

// Reads the values of one file by JSON pointer; the first problem found is kept and later
// reads give "".
class Reader {
 public:
  // The root is held by reference and must outlive the reader; the file name serves the messages
  // only.
  Reader(const oil::Json& root, std::string file) : root_(root), file_(std::move(file)) {}

  // An empty string in the file is accepted and looks the same as a failed read; only problem()
  // tells them apart. That is how an ad unit id can be left empty on purpose.
  std::string String(const std::string& place) {
    const oil::Json* value = Find(place);
    if (!value) return "";
    if (value->is_string()) return value->get<std::string>();
    Fail(place, "expected a string");
    return "";
  }

  ServicesConfig::Entry Entry(const std::string& place) {
    // Braces evaluate from left to right, so when both are missing it is the id that gets
    // reported.
    ServicesConfig::Entry entry{String(place + "/id"), String(place + "/title")};
    // If the id could not be read, a complaint here changes nothing, since the earlier problem
    // stands.
    if (!oil::GameService::IsValidId(entry.id))
      Fail(place + "/id",
           "\"" + entry.id + "\" is not an id (1 to 100 letters, digits, '.', '_' or '-')");
    return entry;
  }

  ServicesConfig::Entry Leaderboard(const std::string& place) {
    ServicesConfig::Entry entry = Entry(place);
    // The whole display block may be absent, and the entry then keeps its defaults. Once it is
    // there, its type is required, while decimals and unit stay optional.
    const oil::Json* display = FindIfThere(place + "/display");
    if (!display) return entry;
    using Kind = oil::GameService::ScoreDisplay::Kind;
    const std::string type = String(place + "/display/type");
    // For "number" nothing is assigned: the kind keeps its default.
    if (type == "time") entry.display.kind = Kind::Time;
    else if (type != "number") Fail(place + "/display/type", "expected \"number\" or \"time\"");
    const oil::Json* decimals = FindIfThere(place + "/display/decimals");
    // The integer test comes first because get<int> throws on a string. 2 is taken; 2.5 and 7 are
    // refused.
    if (decimals &&
        (!decimals->is_number_integer() || decimals->get<int>() < 0 || decimals->get<int>() > 6))
      Fail(place + "/display/decimals", "expected a whole number from 0 to 6");
    else if (decimals) entry.display.decimals = decimals->get<int>();
    // Asked for first, because String alone would report a missing unit as a problem.
    if (FindIfThere(place + "/display/unit")) entry.display.unit = String(place + "/display/unit");
    return entry;
  }

  const std::string& problem() const { return problem_; }

 private:
  // The value at `place` ("/a/b"), walking objects only; none (and the problem kept) when a
  // step is missing or not an object.
  const oil::Json* Find(const std::string& place) {
    const oil::Json* at = &root_;
    std::string walked;
    // Dropping the leading slash avoids an empty first key: "/adverts/bannerIPhone" gives
    // "adverts", then "bannerIPhone". The place must not be empty, or substr throws.
    std::istringstream steps(place.substr(1));
    for (std::string key; std::getline(steps, key, '/');) {
      // The key is added to walked only after this test, so the message names the value that
      // should have been an object: "/gameService/leaderboards" when that is a number and its
      // "score" is wanted.
      if (!at->is_object()) {
        Fail(walked, "expected an object");
        return nullptr;
      }
      walked += "/" + key;
      auto found = at->find(key);
      if (found == at->end()) {
        Fail(walked, "missing");
        return nullptr;
      }
      at = &*found;
    }
    // After a problem even a value that exists is withheld, which is what makes later reads give
    // "".
    return problem_.empty() ? at : nullptr;
  }

  // The value at `place` when the file has one there; none, and no problem, when not.
  const oil::Json* FindIfThere(const std::string& place) const {
    const oil::Json* at = &root_;
    std::istringstream steps(place.substr(1));
    for (std::string key; std::getline(steps, key, '/');) {
      if (!at->is_object()) return nullptr;
      auto found = at->find(key);
      if (found == at->end()) return nullptr;
      at = &*found;
    }
    // Unlike Find, this ignores a problem already kept.
    return at;
  }

  void Fail(const std::string& place, const std::string& what) {
    if (problem_.empty()) problem_ = oil::ContentError(file_, place, what);
  }

  const oil::Json& root_;
  std::string file_;
  std::string problem_;
};

// Two boards (or achievements) under one id would be one on the game service: what is reported
// to either lands on both. Each id should be its own.
void WarnSharedIds(
    const std::string& file, const std::string& section,
    std::initializer_list<std::pair<const char*, const ServicesConfig::Entry*>> entries) {
  std::map<std::string, std::string> firstWith;
  for (const auto& [name, entry] : entries) {
    // Entries that could not be read have empty ids and would otherwise be reported as sharing
    // one.
    if (entry->id.empty()) continue;
    // emplace leaves an existing key alone, so later entries are compared with the first holder:
    // if score, level and record share an id, there are two warnings and both name score.
    auto [first, fresh] = firstWith.emplace(entry->id, name);
    if (!fresh)
      oil::Log::Warning(
          oil::ContentError(file, section + name + "/id",
                            "\"" + entry->id + "\" is also the id of " + section + first->second +
                                "; each needs an id of its own, or both report to the same one"));
  }
}

}  // namespace

oil::Result<ServicesConfig> ServicesConfig::Parse(const std::string& text,
                                                  const std::string& file) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  oil::Json root = oil::Json::parse(text, nullptr, false);
  if (root.is_discarded()) return oil::Error{oil::ContentError(file, "", "not valid JSON")};
  Reader read(root, file);
  ServicesConfig config;
  GameService& game = config.gameService;
  // The order of the reads decides which problem is reported: leaderboards, then achievements,
  // then adverts.
  game.leaderboardScore = read.Leaderboard("/gameService/leaderboards/score");
  game.leaderboardLevel = read.Leaderboard("/gameService/leaderboards/level");
  game.leaderboardRecord = read.Leaderboard("/gameService/leaderboards/record");
  game.leaderboardPlayTime = read.Leaderboard("/gameService/leaderboards/playTime");
  game.achievementWelcome = read.Entry("/gameService/achievements/welcome");
  game.achievementTutorial = read.Entry("/gameService/achievements/tutorial");
  game.achievementBgmOff = read.Entry("/gameService/achievements/bgmOff");
  game.achievementThankYou = read.Entry("/gameService/achievements/thankYou");
  game.achievementSingingVoice = read.Entry("/gameService/achievements/singingVoice");
  // Boards and achievements are compared separately, so an id used once in each group gives no
  // warning. This runs before the problem check, so a refused file can still produce warnings.
  WarnSharedIds(file, "/gameService/leaderboards/",
                {{"score", &game.leaderboardScore},
                 {"level", &game.leaderboardLevel},
                 {"record", &game.leaderboardRecord},
                 {"playTime", &game.leaderboardPlayTime}});
  WarnSharedIds(file, "/gameService/achievements/",
                {{"welcome", &game.achievementWelcome},
                 {"tutorial", &game.achievementTutorial},
                 {"bgmOff", &game.achievementBgmOff},
                 {"thankYou", &game.achievementThankYou},
                 {"singingVoice", &game.achievementSingingVoice}});
  Adverts& ads = config.adverts;
  ads.appIdAndroid = read.String("/adverts/appIdAndroid");
  ads.appIdIPhone = read.String("/adverts/appIdIPhone");
  ads.bannerAndroid = read.String("/adverts/bannerAndroid");
  ads.bannerIPhone = read.String("/adverts/bannerIPhone");
  ads.interstitialAndroid = read.String("/adverts/interstitialAndroid");
  ads.interstitialIPhone = read.String("/adverts/interstitialIPhone");
  if (!read.problem().empty()) return oil::Error{read.problem()};
  // Set only after the problem check, so it marks a configuration that was read in full; MyAdMob
  // uses it to decide whether to report wrong ids.
  config.loaded = true;
  return config;
}

oil::Result<ServicesConfig::File> ServicesConfig::Read(const std::string& assetPath) {
  oil::Result<std::string> found = oil::Assets::Find(assetPath, typeid(oil::TextAsset));
  if (!found) {
    // An absent file gets a message with the path and the asset root; other failures pass on the
    // error from Find.
    if (oil::Assets::Absent(assetPath, typeid(oil::TextAsset)))
      return oil::Error{assetPath + ".json: not found under " + oil::Assets::root()};
    return oil::Error{found.error()};
  }
  const std::string name = found.value();
  auto asset = oil::Assets::Load<oil::TextAsset>(assetPath);
  if (!asset) return oil::Error{asset.error()};
  return File{asset.value()->text, name};
}

oil::Result<ServicesConfig> ServicesConfig::Load(const std::string& assetPath) {
  auto file = Read(assetPath);
  if (!file) return oil::Error{file.error()};
  return Parse(file->text, file->name);
}

const ServicesConfig& ServicesConfig::Shipped() {
  // The lambda runs on the first call only. A failed load is therefore logged once and not tried
  // again, and callers get a default configuration for the rest of the run.
  static const ServicesConfig shipped = [] {
    oil::Result<ServicesConfig> loaded = Load();
    if (loaded) return loaded.value();
    oil::Log::Error("Services: " + loaded.error());
    return ServicesConfig{};
  }();
  return shipped;
}
