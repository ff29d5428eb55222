// Store and maker pages. On a phone they are the store's pages (the App Store's on iOS, else
// the default store's or the marketplace's); on the desktop, which has no store of its own,
// every one of them is the game's own page.
#include <string_view>

#include "game/GameHooks.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/WebAddress.h"

namespace {

bool IsIos() { return oil::Application::platform == oil::RuntimePlatform::IPhonePlayer; }
bool IsDesktop() { return oil::Application::platform == oil::RuntimePlatform::LinuxPlayer; }
bool IsJapanese() { return Localize::language == oil::SystemLanguage::Japanese; }

// The marketplace's regional site for the language in force.
std::string MarketplaceSite() {
  std::string_view suffix = "com";
  switch (Localize::language) {
    case oil::SystemLanguage::French: suffix = "fr"; break;
    case oil::SystemLanguage::German: suffix = "de"; break;
    case oil::SystemLanguage::Italian: suffix = "it"; break;
    case oil::SystemLanguage::Japanese: suffix = "co.jp"; break;
    case oil::SystemLanguage::Portuguese: suffix = "com.br"; break;
    case oil::SystemLanguage::Spanish: suffix = "es"; break;
    default: break;
  }
  return MIO::links.marketplaceSitePrefix + std::string(suffix);
}

// An address as a log line can hold it: control characters become "?".
std::string Printable(const std::string& url) {
  std::string shown = url.substr(0, 200);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

}  // namespace

bool MIO::IsMarketplace() { return GameHooks::PublishSite() == "AMAZON"; }

std::string MIO::GetUrlReview(bool flgTop) {
  using WebAddress::EscapeQuery;
  if (IsDesktop()) return links.gamePage;
  if (IsIos())
    return links.appStoreHost +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + EscapeQuery(links.appleId) +
           "&mt=8&type=Purple+Software";
  const std::string& app = oil::Application::identifier;
  if (!IsMarketplace()) return links.googlePlayHost + "/store/apps/details?id=" + EscapeQuery(app);
  if (flgTop || links.asin.empty())
    return MarketplaceSite() + "/gp/mas/dl/android?p=" + EscapeQuery(app);
  return MarketplaceSite() + "/review/create-review/ref=dp_top_cm_cr_acr_wr_link?ie=UTF8&asin=" +
         EscapeQuery(links.asin) + "&channel=detail-glance&nodeID=";
}

std::string MIO::GetUrlGameCatalog() {
  if (IsDesktop()) return links.gamePage;
  if (IsIos()) return IsJapanese() ? links.appStoreDeveloperPageJapan : links.appStoreDeveloperPage;
  if (!IsMarketplace())
    return links.googlePlayHost +
           "/store/apps/dev?id=" + WebAddress::EscapeQuery(links.googlePlayDeveloperId);
  return MarketplaceSite() +
         "/s?ie=UTF8&field-brandtextbin=" + WebAddress::EscapeQuery(links.makerBrand) +
         "&index=mobile-apps";
}

void MIO::AppleStore() { OpenUrl(IsJapanese() ? links.shortUrlIos : links.shortUrlIosEnglish); }

bool MIO::OpenUrl(const std::string& url) {
  if (!WebAddress::IsWeb(url)) {
    oil::Log::Warning("not opening \"" + Printable(url) + "\": not an http(s) address");
    return false;
  }
  oil::Application::OpenURL(url);
  return true;
}
