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

bool IsDesktop() { return oil::Application::platform == oil::RuntimePlatform::LinuxPlayer; }

// A phone's share sheet takes the text and the link apart at the tab; the desktop pastes the
// message as it stands, so there it is one clean line: white space runs become one space.
std::string ShareMessage(const std::string& txt, const std::string& url) {
  if (!IsDesktop()) return url.empty() ? txt : txt + "\t" + url;
  std::string line;
  for (char c : url.empty() ? txt : txt + " " + url) {
    bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (space && (line.empty() || line.back() == ' ')) continue;
    line += space ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// What the player sees once the share is done: where the message and the picture went.
std::string ShareNotice(const oil::ShareOutcome& done) {
  if (!done.picturePath.empty())
    return Localize::GetText("ToastPictureSaved") + "\n" + done.picturePath;
  if (!done.copied) return Localize::GetText("ToastNotCopied");
  return Localize::GetText(done.outlivesGame ? "ToastCopied" : "ToastCopiedWhileOpen");
}

void SendToShareSheet(const std::string& message, const std::string& pngPath) {
  if (oil::Status shared = oil::ShareSheet::Share(message, pngPath); !shared)
    oil::Log::Warning("share: " + shared.error());
  if (!oil::ShareSheet::lastOutcome().toldByItself)
    MIO::notices.push_back(ShareNotice(oil::ShareSheet::lastOutcome()));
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
    // The sheet gets a path, not pixels, so a good status is not enough and the file must be there
    // too.
    saved = written.ok() && oil::FileSystem::Exists(captureFileName);
  }
  if (!saved) {
    // Share enables the button itself, so nothing is left to do after it.
    Share(txt, url);
    return;
  }
  SendToShareSheet(ShareMessage(txt, url), captureFileName);
  EnableShareButton();
}

std::string MIO::GetDefaultTweet() { return tweetText.empty() ? GetShortUrl() : tweetText; }

std::string MIO::GetShortUrl() {
  if (IsDesktop()) return links.gamePage;
  if (oil::Application::platform == oil::RuntimePlatform::IPhonePlayer)
    return Localize::language == oil::SystemLanguage::Japanese ? links.shortUrlIos
                                                               : links.shortUrlIosEnglish;
  if (IsMarketplace()) return GetUrlReview(true);
  return links.shortUrlAndroid;
}

std::string MIO::GetUrlTwitter(const std::string& mes) {
  // The message is escaped because a raw & or # would end the text parameter early.
  return links.socialNetworkHost + "/intent/tweet?text=" + WebAddress::EscapeQuery(mes);
}
