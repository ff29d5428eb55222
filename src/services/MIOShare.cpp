#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/standins/ShareSheet.h"
#include "platform/ui/Button.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/WebAddress.h"

namespace {

std::string ShareMessage(const std::string& txt, const std::string& url) {
  return url.empty() ? txt : txt + "\t" + url;
}

void SendToShareSheet(const std::string& message, const std::string& pngPath) {
  if (oil::Status shared = oil::ShareSheet::Share(message, pngPath); !shared)
    oil::Log::Warning("share: " + shared.error());
}

// The share button is made unusable while a share is prepared; it comes back afterwards.
void EnableShareButton() {
  oil::GameObject* share = oil::GameObject::Find("Share");
  if (!share) return;
  if (auto* button = share->GetComponent<oil::Button>()) button->interactable = true;
}

}  // namespace

void MIO::ShareReady(const std::string& txt, const std::string& url) {
  shareText = txt;
  shareUrl = url;
}

void MIO::Share(const std::string& txt, const std::string& url) {
  SendToShareSheet(ShareMessage(txt, url), "");
  EnableShareButton();
}

void MIO::ShareImage(const std::string& txt, const std::string& url) {
  // Only the present capture is shared: a file left over from an earlier run is not.
  bool saved = false;
  if (captureTexture) {
    oil::Status written = SaveCaptureImage();
    if (!written) oil::Log::Warning("share: " + written.error());
    saved = written.ok() && oil::FileSystem::Exists(captureFileName);
  }
  if (!saved) {
    Share(txt, url);
    return;
  }
  SendToShareSheet(ShareMessage(txt, url), captureFileName);
  EnableShareButton();
}

std::string MIO::GetDefaultTweet() { return tweetText.empty() ? GetShortUrl() : tweetText; }

std::string MIO::GetShortUrl() {
  if (oil::Application::platform == oil::RuntimePlatform::IPhonePlayer)
    return Localize::language == oil::SystemLanguage::Japanese ? links.shortUrlIos
                                                               : links.shortUrlIosEnglish;
  if (IsMarketplace()) return GetUrlReview(true);
  return links.shortUrlAndroid;
}

std::string MIO::GetUrlTwitter(const std::string& mes) {
  return links.socialNetworkHost + "/intent/tweet?text=" + WebAddress::EscapeQuery(mes);
}
