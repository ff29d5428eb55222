/*
 * Keeps one banner and one interstitial, each with a status that requests, destroys and the
 * advert's own events change. Awake passes the shipped configuration to Setup, which picks the ids
 * for the platform and initialises the service. A request then creates the advert, attaches the
 * listener from Follow, sets LOADING and starts the load; showing reads the status to choose
 * between display, request and nothing. Setup has to come before a request, because the ad unit
 * ids are empty until then.
 */
#include "services/MyAdMob.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/standins/AdBanner.h"
#include "platform/standins/AdInterstitial.h"
#include "platform/standins/AdService.h"
#include "services/Localize.h"

OIL_REGISTER_COMPONENT(MyAdMob)

namespace {

bool WrongLength(const std::string& id) { return id.size() != MyAdMob::ID_LENGTH; }

// A failed advert may be asked for again.
bool MayRequest(MyAdMob::STATUS status) {
  // LOADING is left out, so asking twice in a row does not throw away an advert that is still on
  // its way.
  return status == MyAdMob::STATUS::READY || status == MyAdMob::STATUS::FAILED;
}

}  // namespace

// A configuration that could not be read has been reported as such: its empty ids are not
// reported again as wrong ones.
void MyAdMob::Awake() {
  const ServicesConfig& shipped = ServicesConfig::Shipped();
  Setup(shipped.adverts, shipped.loaded);
}

void MyAdMob::Setup(const ServicesConfig::Adverts& config, bool checkIds) {
  ids_ = config;
  // App ids are required; an empty ad unit id leaves its advert out.
  const std::pair<bool, const char*> checks[] = {
      {ids_.appIdAndroid.empty() || WrongLength(ids_.appIdAndroid),
       "Android AdMob App ID is Error!"},
      {ids_.appIdIPhone.empty() || WrongLength(ids_.appIdIPhone), "iPhone AdMob App ID is Error!"},
      {!ids_.bannerAndroid.empty() && WrongLength(ids_.bannerAndroid),
       "Android AdMob ID is Error!"},
      {!ids_.bannerIPhone.empty() && WrongLength(ids_.bannerIPhone), "iPhone AdMob ID is Error!"},
      {!ids_.interstitialAndroid.empty() && WrongLength(ids_.interstitialAndroid),
       "Android Interstitial ID is Error!"},
      {!ids_.interstitialIPhone.empty() && WrongLength(ids_.interstitialIPhone),
       "iPhone Interstitial ID is Error!"},
  };
  for (const auto& [bad, message] : checks)
    if (bad && checkIds) oil::Log::Error(message);

  const bool iPhone = oil::Application::platform == oil::RuntimePlatform::IPhonePlayer;
  appId_ = iPhone ? ids_.appIdIPhone : ids_.appIdAndroid;
  adBnId_ = iPhone ? ids_.bannerIPhone : ids_.bannerAndroid;
  adIsId_ = iPhone ? ids_.interstitialIPhone : ids_.interstitialAndroid;
  oil::AdService::Initialize(appId_);
}

// The member pointer lets one function serve both adverts: the banner passes statusB_, the
// interstitial statusI_. Failure needs a lambda of its own because that event carries a text,
// which is dropped here.
oil::AdListener MyAdMob::Follow(STATUS MyAdMob::*status) {
  // The callbacks hold a Ref instead of the bare pointer: Get() gives null once this behaviour is
  // gone, so a late event writes nothing.
  oil::Ref<MyAdMob> self(this);
  auto set = [self, status](STATUS to) {
    return [self, status, to] {
      if (MyAdMob* ads = self.Get()) ads->*status = to;
    };
  };
  return {set(STATUS::LOADED),
          [self, status](const std::string&) {
            if (MyAdMob* ads = self.Get()) ads->*status = STATUS::FAILED;
          },
          set(STATUS::OPENED), set(STATUS::CLOSED), set(STATUS::LEFT_APPLICATION)};
}

void MyAdMob::Show() {
  if (bannerView_ && !MayRequest(statusB_)) bannerView_->Show();
  else RequestBanner();
}

void MyAdMob::Hide() {
  if (bannerView_) bannerView_->Hide();
}

void MyAdMob::DestroyBanner() {
  if (!bannerView_) return;
  bannerView_->Destroy();
  bannerView_.Reset();
  // Back to READY, the state before a first request.
  statusB_ = STATUS::READY;
}

void MyAdMob::RequestBanner() {
  if (bannerView_ && !MayRequest(statusB_)) return;
  // A failed banner is replaced, not left behind on the screen's objects.
  if (bannerView_) bannerView_->Destroy();
  oil::AdService::pictureSuffix = Localize::footer;  // our own adverts speak the game's language
  bannerView_ = oil::AdBanner::Create(adBnId_);
  // With no banner the reference is empty, and the next call tries again whatever the status says.
  if (!bannerView_) return;
  // Listener and LOADING are set before Load; an event raised during Load would otherwise be
  // missed, or its status overwritten by LOADING.
  bannerView_->listener = Follow(&MyAdMob::statusB_);
  statusB_ = STATUS::LOADING;
  bannerView_->Load();
}

void MyAdMob::Load() { RequestInterstitial(); }

void MyAdMob::RequestInterstitial() {
  // CLOSED may request again here, unlike for the banner, whereas LOADING, LOADED and OPENED keep
  // the present advert.
  if (interstitial_ && !MayRequest(statusI_) && statusI_ != STATUS::CLOSED) return;
  // A shown interstitial is used up; the new one takes its place.
  if (interstitial_) interstitial_->Destroy();
  oil::AdService::pictureSuffix = Localize::footer;
  interstitial_ = oil::AdInterstitial::Create(adIsId_);
  if (!interstitial_) return;
  interstitial_->listener = Follow(&MyAdMob::statusI_);
  statusI_ = STATUS::LOADING;
  interstitial_->Load();
}

void MyAdMob::ShowInterstitial() {
  // MayRequest turns away READY and FAILED only; IsLoaded is what holds back an advert that is
  // still LOADING.
  if (!interstitial_ || MayRequest(statusI_) || !interstitial_->IsLoaded()) return;
  interstitial_->Show();
}

void MyAdMob::DestroyInterstitial() {
  if (interstitial_) {
    interstitial_->Destroy();
    interstitial_.Reset();
  }
  statusI_ = STATUS::READY;
}

float MyAdMob::GetHeight() const { return bannerView_ ? bannerView_->heightInPixels() : 0; }
