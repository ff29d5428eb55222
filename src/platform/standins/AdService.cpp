/*
 * Holds the advert service's shared state and decides whether a load may go ahead.
 */
#include "platform/standins/AdService.h"

#include "platform/device/Application.h"

namespace oil {

void AdService::Initialize(const std::string& appId) {
  appId_ = appId;
  initialized_ = true;
}

// The switch is tested first, so --no-ads is the reason given even before Initialize.
std::string AdService::LoadRefusal(const std::string& adUnitId) {
  if (Application::noAds) return "adverts are switched off (--no-ads)";
  if (!initialized_) return "the advert service is not initialised (AdService::Initialize)";
  if (adUnitId.empty()) return "no ad unit id";
  return "";
}

void AdService::Reset() {
  initialized_ = false;
  appId_.clear();
  houseUrl.clear();
  pictureSuffix.clear();
}

}  // namespace oil
