#include "platform/audio/AudioDecoder.h"

#include <limits>

namespace oil {

Result<AudioData> DecodeAll(AudioStream& stream) {
  const std::string& name = stream.name();
  AudioData audio;
  audio.channels = stream.channels();
  audio.sampleRate = stream.sampleRate();
  if (audio.channels <= 0 || audio.sampleRate <= 0)
    return Error{"Audio file " + name + " declares no channels or no sample rate"};
  // The frame count is a hint only (some formats do not know it), so read until the end.
  constexpr std::size_t kChunkFrames = 16384;
  const auto channels = static_cast<std::size_t>(audio.channels);
  // Room for the last chunk's read too, so that a known length is allocated once.
  if (stream.frameCount() < std::numeric_limits<std::int32_t>::max() / channels)
    audio.samples.reserve((stream.frameCount() + kChunkFrames) * channels);
  std::size_t read = 0;
  do {
    std::size_t filled = audio.samples.size();
    audio.samples.resize(filled + kChunkFrames * channels);
    read = stream.Read(audio.samples.data() + filled, kChunkFrames);
    audio.samples.resize(filled + read * channels);
  } while (read > 0);
  if (std::string reason = stream.failure(); !reason.empty())
    return Error{"Audio file " + name + " could not be decoded: " + reason};
  if (audio.samples.empty()) return Error{"Audio file " + name + " holds no samples"};
  return audio;
}

Result<AudioData> DecodeAudioFile(const std::string& path) {
  auto stream = AudioStream::OpenFile(path);
  if (!stream) return Error{stream.error()};
  return DecodeAll(*stream.value());
}

Result<AudioData> DecodeAudioMemory(const void* data, std::size_t size, const std::string& name) {
  auto stream = AudioStream::OpenMemory(data, size, name);
  if (!stream) return Error{stream.error()};
  return DecodeAll(*stream.value());
}

}  // namespace oil
