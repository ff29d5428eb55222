#pragma once
// A decoded sound (WAV or Ogg Vorbis) held in memory as 16-bit samples, loaded by asset
// path ("Sound/Decide"). The audio device copies it to the sound output on first play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/core/Result.h"
#include "platform/scene/Asset.h"

namespace oil {

class AudioClip : public Asset {
 public:
  // Mono or stereo only; other channel counts are refused by Create and LoadFile.
  static Result<std::shared_ptr<AudioClip>> Create(const AudioData& data, const std::string& name);
  static Result<std::shared_ptr<AudioClip>> LoadFile(const std::string& file);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  std::size_t frameCount() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
  // Playing time in seconds at pitch 1.
  float length() const {
    return frequency_ > 0 ? static_cast<float>(frameCount()) / frequency_ : 0.0f;
  }
  // Interleaved by channel.
  const std::vector<std::int16_t>& samples() const { return samples_; }

  // Output-side copy, owned through this handle by the audio device that made it.
  std::shared_ptr<void> deviceBuffer;
  std::weak_ptr<bool> deviceBufferOwner;

 private:
  AudioClip() = default;
  std::vector<std::int16_t> samples_;
  int channels_ = 0;
  int frequency_ = 0;
};

}  // namespace oil
