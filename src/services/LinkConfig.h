#pragma once
// The outside addresses and store ids of this build, kept in the section "links" of the
// content file "Config/Services.json": hosts and ids only, the paths and query keys are built
// in code (MIOLinks.cpp). Every value is a string; the hosts and whole pages must be http(s)
// addresses.
#include <string>

#include "platform/core/Result.h"

struct LinkConfig {
  static constexpr const char* SECTION = "links";

  std::string appStoreHost;                // the App Store's review pages
  std::string appleId;                     // the game's App Store id
  std::string appStoreDeveloperPageJapan;  // the maker's page in the Japanese storefront
  std::string appStoreDeveloperPage;       // ... and in the United States storefront
  std::string googlePlayHost;
  std::string googlePlayDeveloperId;
  std::string marketplaceSitePrefix;  // the marketplace's site, before the regional suffix
  std::string asin;                   // the game's marketplace id; may be empty
  std::string makerBrand;             // searched for in the marketplace
  std::string privacyPolicy;
  std::string shortUrlAndroid;
  std::string shortUrlIos;         // for Japanese
  std::string shortUrlIosEnglish;  // for every other language
  std::string socialNetworkHost;   // the post-intent page's host
  // The game's own page: on the desktop the store, review and catalog links and the shares
  // point there, and the house banner opens it.
  std::string gamePage;

  // The section "links" of the JSON text `json`; `file` names it in errors, which also give
  // the key ("Config/Services.json: /links/asin: expected a string").
  static oil::Result<LinkConfig> Parse(const std::string& json, const std::string& file);
  // Parse of the shipped configuration file (ServicesConfig::Read).
  static oil::Result<LinkConfig> Load();
};
