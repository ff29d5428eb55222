#pragma once
// Files, serialised objects and downloads, plus the capture and review state that the scene's
// one MIO behaviour sets up when it is created. Everything is static; file names are full paths
// used as given. Failures come back to the caller as values; nothing here logs them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/io/FileSystem.h"
#include "platform/io/HttpResponse.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "services/SerialReader.h"
#include "services/SerialWriter.h"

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
  // "CountForReview".
  static constexpr std::int32_t MAX_COUNT_TO_REVIEW = 20;
  inline static std::int32_t countForReview = MAX_COUNT_TO_REVIEW;
  static void LoadCountForReview();

  // Capture and share state.
  inline static oil::Ref<oil::GameObject> objSys;
  inline static std::string captureFileName;
  inline static std::shared_ptr<oil::Texture> waterMark;
  inline static std::string shareText;
  inline static std::string shareUrl;
  inline static std::string tweetText;

 protected:
  void Awake() override;
};
