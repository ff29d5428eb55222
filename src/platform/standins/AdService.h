#pragma once
// The advert service of this desktop build: house adverts from our own pictures instead of a
// network. Initialize() once before loading; with --no-ads every load fails with the reason.
// Banners and full-screen adverts are AdBanner and AdInterstitial. Main thread only.
#include <string>

namespace oil {

class AdService {
 public:
  static void Initialize(const std::string& appId);
  static bool initialized() { return initialized_; }
  static const std::string& appId() { return appId_; }
  // Why an advert of `adUnitId` cannot load now, or "" when it can.
  static std::string LoadRefusal(const std::string& adUnitId);
  // Where a tap on a house advert leads ("": nowhere, the tap is ignored).
  inline static std::string houseUrl;
  // The house pictures' language, as a suffix of their names ("(Eng)"): an advert loaded
  // later shows the picture of that name where there is one, else the plain one.
  inline static std::string pictureSuffix;
  // Forgets the initialisation (tests, a new run).
  static void Reset();

 private:
  inline static bool initialized_ = false;
  inline static std::string appId_;
};

}  // namespace oil
