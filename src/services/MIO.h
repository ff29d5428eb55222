#pragma once
// Files, serialised objects and downloads; screen capture and sharing; outside links, the
// review prompt and the quit and maker menus. The scene's one MIO behaviour (on "System") sets
// up the capture, link and review state when it is created. Everything is static; file names are
// full paths used as given. Failures come back to the caller as values; nothing here logs them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Vector.h"
#include "platform/io/FileSystem.h"
#include "platform/io/HttpResponse.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "services/LinkConfig.h"
#include "services/SerialReader.h"
#include "services/SerialWriter.h"

class MyCapture;
class Signboard;

class MIO : public oil::Behaviour {
 public:
  // Object graphs under a settings key (MIOSerialize.h).
  class Serialize;

  // Creates or replaces the file with exactly these bytes; a crash leaves the old file or the
  // new one, never part of one.
  static oil::Status FileSaveBinary(const std::string& fileName, std::span<const std::uint8_t> dat);
  static oil::Result<std::vector<std::uint8_t>> FileLoadBinary(const std::string& fileName);
  // UTF-8 without a byte-order mark.
  static oil::Status FileSaveText(const std::string& fileName, const std::string& txt);
  // UTF-8; a byte-order mark at the start is dropped.
  static oil::Result<std::string> FileLoadText(const std::string& fileName);
  // The file's text cut at every CR and every LF, each one a separator of its own; empty
  // pieces are kept, so CR LF yields an empty string between two lines and an empty file one
  // empty string.
  static oil::Result<std::vector<std::string>> OpenReadToken(const std::string& FileName);

  template <serial::Serializable T>
  static oil::Status SaveToBinaryFile(const T& obj, const std::string& fileName) {
    auto bytes = SerialWriter::Write(obj);
    if (!bytes) return oil::Error{"cannot store '" + fileName + "': " + bytes.error()};
    return FileSaveBinary(fileName, bytes.value());
  }
  // The object stored by SaveToBinaryFile; an error for a missing file, bytes it did not
  // write, or an object of another type.
  template <serial::Serializable T>
  static oil::Result<std::shared_ptr<T>> LoadFromBinaryFile(const std::string& fileName) {
    auto bytes = FileLoadBinary(fileName);
    if (!bytes) return oil::Error{bytes.error()};
    auto object = SerialReader::Read<T>(bytes.value());
    if (!object) return oil::Error{"'" + fileName + "': " + object.error()};
    return object;
  }

  // IEEE 754 singles, little-endian, four bytes each; trailing bytes short of a float are
  // ignored. The two are inverse to each other.
  static std::vector<float> ConvertBytesToFloats(std::span<const std::uint8_t> bt);
  static std::vector<std::uint8_t> ConvertFloatsToBytes(std::span<const float> fl);

  // Blocking GET with the body in memory and the certificate checked the normal way. Network
  // errors, time-outs (timeOut seconds for the whole request) and HTTP error statuses are
  // errors.
  static constexpr int DEFAULT_TIME_OUT = 5;
  static oil::Result<oil::HttpResponse> Download(const std::string& url,
                                                 int timeOut = DEFAULT_TIME_OUT);
  // Download(url), then the body into the file. When the download fails nothing is written.
  static oil::Result<oil::HttpResponse> DownloadSave(const std::string& url,
                                                     const std::string& fileName);
  // tex becomes a blank 256 x 256 texture, then the downloaded picture when the download (5
  // seconds at most) and its decoding succeed.
  static oil::Status DownloadToTexture(const std::string& url, std::shared_ptr<oil::Texture>& tex);

  // Title screens left until the review prompt; -1 means never again. Mirrors the setting
  // "CountForReview", saved at once on every change.
  static constexpr std::int32_t MAX_COUNT_TO_REVIEW = 20;
  inline static std::int32_t countForReview = MAX_COUNT_TO_REVIEW;
  static void LoadCountForReview();
  static void SaveCountForReview(std::int32_t cnt);
  // Counts a title screen and opens the review prompt when it is due (at once when flgFrc);
  // whether it opened.
  static bool DispReviewDialog(bool flgFrc);
  // The review prompt's answer, polled every frame while the dialog "Review" is open.
  static void ReviewInSwitch();
  // Opens the review prompt; IsGame words the built-in English text for a game.
  static void DialogSetupReview(bool IsGame);
  static std::string ReviewMessage(bool IsGame);

  // The quit confirmation "SystemMenu" ("0" yes, "1" no) and the maker's menu "VelkarisMenu"
  // ("0" back, "1" help, "2" review, "3" privacy policy, "4" catalog with flgHlp; "0" review,
  // "1" privacy policy, "2" catalog without). The game answers both.
  static void ToSystemMenu();
  static void ToVelkarisMenu(bool flgHlp);
  // Whether the maker's menu opened last has its back and help buttons, so that the game reads
  // its numbers right.
  inline static bool velkarisMenuWithHelp = false;

  // Outside pages, from the configuration in links (loaded when MIO is created).
  inline static LinkConfig links;
  static void LoadLinks();
  // The build is the marketplace's edition (Game::publishSite is "AMAZON"), not the default
  // store's.
  static bool IsMarketplace();
  static std::string GetUrlReview(bool flgTop);
  static std::string GetUrlGameCatalog();
  static void Review() { OpenUrl(GetUrlReview(false)); }
  static void GameCatalog() { OpenUrl(GetUrlGameCatalog()); }
  static void PrivacyPolicy() { OpenUrl(links.privacyPolicy); }
  static void AppleStore();
  static void GooglePlay() { OpenUrl(links.shortUrlAndroid); }
  // Hands an http(s) address to the desktop's opener; anything else is refused and logged.
  static bool OpenUrl(const std::string& url);

  // Capture: the capture runs at the end of the current frame (MyCapture); each start
  // deletes the previous capture, picture and screenshot file.
  static MyCapture* TakeScreenShot();
  // Captures, then shares with txt and url; TakeScreenShotWithShare() shares the pending text
  // and link, and one argument shares txt with the store link.
  static MyCapture* TakeScreenShotWithShare() { return TakeScreenShotWithShare("", ""); }
  static MyCapture* TakeScreenShotWithShare(const std::string& txt) {
    return TakeScreenShotWithShare(txt, GetShortUrl());
  }
  static MyCapture* TakeScreenShotWithShare(const std::string& txt, const std::string& url);
  // No capture under way.
  static bool EndOfTakeScreenShot();
  static oil::Status SaveCaptureImage();
  static void DestroyCaptureImage();
  // Shows the picture on the signboard "DispCapture": flies from viewport point posA to posB,
  // turning, fitted to sx of the screen width and sy of its height (each when above 0), and
  // pulses gently for ever when flgAnm.
  static void DispScreenShot(oil::Vector3 posA, oil::Vector3 posB, float sx, float sy, bool flgAnm);
  static void DestroyScreenShot();

  // Sharing through the share sheet: the message is txt, a TAB and url (txt alone without
  // url). The image share attaches the screenshot file of the present capture, and falls
  // back to text and link when there is none.
  static void ShareReady(const std::string& txt, const std::string& url);
  static void Share() { Share(shareText, shareUrl); }
  static void Share(const std::string& txt, const std::string& url);
  static void ShareImage() { ShareImage(shareText, shareUrl); }
  static void ShareImage(const std::string& txt, const std::string& url);
  static std::string GetDefaultTweet();
  // The store link for sharing.
  static std::string GetShortUrl();
  // The social network's post-intent page with mes as the text.
  static std::string GetUrlTwitter(const std::string& mes);

  // Capture and share state.
  inline static oil::Ref<oil::GameObject> objSys;  // where captures are attached
  inline static std::string captureFileName;       // the data folder's "screenshot.png"
  inline static std::shared_ptr<oil::Texture> waterMark;
  inline static std::shared_ptr<oil::Texture> captureTexture;  // the last capture, marked
  inline static std::shared_ptr<oil::Texture> pictureTexture;  // its framed square
  inline static oil::Ref<Signboard> scrSignboard;
  inline static std::string shareText;
  inline static std::string shareUrl;
  inline static std::string tweetText;  // the default share text, set by the game
  // Messages for the player (a share done, an address that could not open, progress that
  // cannot be kept), oldest first; the game shows them as toasts and clears them.
  inline static std::vector<std::string> notices;

 protected:
  void Awake() override;
};
