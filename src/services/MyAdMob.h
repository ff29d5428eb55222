#pragma once
// The advert service on the scene object "Ads": a banner at the bottom of the screen and a
// full-screen interstitial. The ids come from the configuration when the behaviour is
// created; the desktop build takes the Android ones. Every request, load and event ends in
// a status the game can read; nothing about adverts ever reaches the player as an error.
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/standins/AdListener.h"
#include "services/ServicesConfig.h"

namespace oil {
class AdBanner;
class AdInterstitial;
}  // namespace oil

class MyAdMob : public oil::Behaviour {
 public:
  // The state of one advert. CLOSING is never entered.
  enum class STATUS {
    READY = 0,
    LOADING = 1,
    LOADED = 2,
    FAILED = 3,
    OPENED = 4,
    CLOSING = 5,
    CLOSED = 6,
    LEFT_APPLICATION = 7,
  };
  // Ids of the advertising service are this long.
  static constexpr std::size_t ID_LENGTH = 38;

  // Takes `config`: logs an error for each bad id (and goes on; not with checkIds false, for a
  // configuration whose failure to load has been logged), picks the ids of the platform in
  // force and initialises the advertising service with its app id.
  void Setup(const ServicesConfig::Adverts& config, bool checkIds = true);

  // Shows the banner there is, or requests a new one when there is none or it failed.
  void Show();
  void Hide();
  void DestroyBanner();
  // Requests an interstitial.
  void Load();
  // Only once loaded.
  void ShowInterstitial();
  void DestroyInterstitial();
  // Pixels; 0 without a banner.
  float GetHeight() const;

  STATUS statusB() const { return statusB_; }
  STATUS statusI() const { return statusI_; }
  const std::string& AppId() const { return appId_; }

 protected:
  void Awake() override;

 private:
  void RequestBanner();
  void RequestInterstitial();
  // Events of an advert set `status` and nothing else; none once this behaviour is gone.
  oil::AdListener Follow(STATUS MyAdMob::*status);

  ServicesConfig::Adverts ids_;
  std::string appId_, adBnId_, adIsId_;
  oil::Ref<oil::AdBanner> bannerView_;
  oil::Ref<oil::AdInterstitial> interstitial_;
  STATUS statusB_ = STATUS::READY;
  STATUS statusI_ = STATUS::READY;
};
