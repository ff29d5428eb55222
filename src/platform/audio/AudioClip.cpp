#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Assets.h"

namespace oil {

Result<std::shared_ptr<AudioClip>> AudioClip::Create(const AudioData& data,
                                                     const std::string& name) {
  if (data.channels != 1 && data.channels != 2)
    return Error{"sound " + name + " has " + std::to_string(data.channels) +
                 " channels; only mono and stereo sounds can be played"};
  if (data.sampleRate <= 0) return Error{"sound " + name + " has no sample rate"};
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->channels_ = data.channels;
  clip->frequency_ = data.sampleRate;
  clip->samples_.resize(data.samples.size());
  std::transform(data.samples.begin(), data.samples.end(), clip->samples_.begin(), [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadFile(const std::string& file) {
  auto decoded = DecodeAudioFile(file);
  if (!decoded) return Error{decoded.error()};
  return Create(decoded.value(), file);
}

namespace {
const bool registered = Assets::RegisterLoader<AudioClip>({".wav", ".ogg"}, &AudioClip::LoadFile);
}  // namespace

}  // namespace oil
