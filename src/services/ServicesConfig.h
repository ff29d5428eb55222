#pragma once
// The build's ids for the outside services, from the asset "Config/Services": the game
// service's leaderboards and achievements (with the names its screens show) in the section
// "gameService", and the advertising service's app and ad unit ids in "adverts". Other
// sections belong to their own readers.
#include <string>

#include "platform/core/Result.h"
#include "platform/standins/GameService.h"

struct ServicesConfig {
  struct Entry {
    std::string id;
    std::string title;
    // Leaderboards only, from the optional "display": {"type": "number" or "time",
    // "decimals": 0 to 6, "unit": text}; a whole number without it.
    oil::GameService::ScoreDisplay display;
  };
  struct GameService {
    Entry leaderboardScore, leaderboardLevel, leaderboardRecord, leaderboardPlayTime;
    Entry achievementWelcome, achievementTutorial, achievementBgmOff, achievementThankYou,
        achievementSingingVoice;
  };
  // Advert ids are checked where they are used (MyAdMob), so any string is taken here.
  struct Adverts {
    std::string appIdAndroid, appIdIPhone;
    std::string bannerAndroid, bannerIPhone;
    std::string interstitialAndroid, interstitialIPhone;
  };

  GameService gameService;
  Adverts adverts;
  bool loaded = false;  // false: the file could not be read, already logged; every id is ""

  inline static const std::string ASSET = "Config/Services";

  // The text of the configuration file and the file's name for errors; each section's reader
  // parses its own part.
  struct File {
    std::string text;
    std::string name;
  };
  static oil::Result<File> Read(const std::string& assetPath = ASSET);

  // The content of `file`, or an error naming the file, the key and what is wrong there.
  static oil::Result<ServicesConfig> Parse(const std::string& text, const std::string& file);
  static oil::Result<ServicesConfig> Load(const std::string& assetPath = ASSET);
  // The shipped configuration, loaded on first use. When it cannot be read, the error is
  // logged once and every id is "".
  static const ServicesConfig& Shipped();
};
