#pragma once
// Silent test clips of an exact length.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace oil::test {

// `seconds` long, mono, 1000 frames a second.
inline std::shared_ptr<AudioClip> MakeClip(float seconds) {
  AudioData data;
  data.channels = 1;
  data.sampleRate = 1000;
  data.samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return AudioClip::Create(data, "test clip").value();
}

}  // namespace oil::test
