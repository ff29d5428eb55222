#pragma once
// A sound (WAV or Ogg Vorbis) loaded by asset path ("Sound/Decide"). Loading reads only the
// file's format and length. Short sounds are held whole as 16-bit samples, decoded when first
// asked for (the audio device copies them to the sound output on first play; a silent device
// never asks), so that a scene's many sounds cost its start nothing. Long ones (music) are
// streamed: each voice playing one decodes it from the file a piece at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioStream.h"
#include "platform/core/Result.h"
#include "platform/scene/Asset.h"

namespace oil {

enum class ClipLoading {
  ByLength,  // streamed when longer than AudioClip::StreamAboveSeconds, else whole
  Whole,
  Streamed,  // whole all the same when the file does not declare its length
};

class AudioClip : public Asset {
 public:
  static constexpr float StreamAboveSeconds = 10;

  // Mono or stereo only; other channel counts are refused by Create and LoadFile.
  static Result<std::shared_ptr<AudioClip>> Create(const AudioData& data, const std::string& name);
  static Result<std::shared_ptr<AudioClip>> LoadFile(const std::string& file,
                                                     ClipLoading loading = ClipLoading::ByLength);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  std::size_t frameCount() const { return frameCount_; }
  // Playing time in seconds at pitch 1.
  float length() const {
    return frequency_ > 0 ? static_cast<float>(frameCount_) / frequency_ : 0.0f;
  }
  // Held whole: interleaved by channel, decoded now if not yet (a file that no longer decodes
  // is logged once and plays silent). Streamed: empty.
  const std::vector<std::int16_t>& samples() const;

  bool streamed() const { return !streamFile_.empty(); }
  // A streamed clip's file opened anew at its start; an error for a clip held whole.
  Result<std::unique_ptr<AudioStream>> OpenStream() const;

  // Output-side copy of a whole clip, owned through this handle by the audio device that made it.
  std::shared_ptr<void> deviceBuffer;
  std::weak_ptr<bool> deviceBufferOwner;

 private:
  AudioClip() = default;
  static Result<std::shared_ptr<AudioClip>> Describing(int channels, int frequency,
                                                       const std::string& name);

  void DecodeWhole() const;

  mutable std::vector<std::int16_t> samples_;
  mutable std::string wholeFile_;  // a whole clip's file until it is decoded
  std::string streamFile_;
  int channels_ = 0;
  int frequency_ = 0;
  mutable std::size_t frameCount_ = 0;  // as the file declares it until decoded
};

}  // namespace oil
