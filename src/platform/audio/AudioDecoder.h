#pragma once
// Decodes a whole sound file (WAV or Ogg Vorbis) into float samples for playback.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"
#include "platform/core/Result.h"

namespace oil {

struct AudioData {
  std::vector<float> samples;  // interleaved by channel, full scale is -1 to 1
  int channels = 0;
  int sampleRate = 0;

  std::size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
};

// Only WAV and Ogg Vorbis are decoded, told by their first bytes; errors name the file and
// what failed: missing, not one of those formats, or empty.
Result<AudioData> DecodeAudioFile(const std::string& path);

// The same for a file already in memory; `name` is used in error messages.
Result<AudioData> DecodeAudioMemory(const void* data, std::size_t size, const std::string& name);

// The rest of an open stream, to its end.
Result<AudioData> DecodeAll(AudioStream& stream);

}  // namespace oil
