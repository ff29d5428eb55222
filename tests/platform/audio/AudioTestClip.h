#pragma once
// Test clips of an exact length: silent ones in memory, and WAV files to stream from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/io/FileSystem.h"

namespace oil::test {

// `seconds` long, mono, 1000 frames a second.
inline std::shared_ptr<AudioClip> MakeClip(float seconds) {
  AudioData data;
  data.channels = 1;
  data.sampleRate = 1000;
  data.samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return AudioClip::Create(data, "test clip").value();
}

inline void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV file with the given interleaved samples.
inline std::vector<std::uint8_t> MakeWav(int channels, int rate,
                                         const std::vector<std::int16_t>& samples) {
  std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> bytes;
  for (char c : std::string("RIFF")) bytes.push_back(c);
  PutLittleEndian(bytes, 36 + dataSize, 4);
  for (char c : std::string("WAVEfmt ")) bytes.push_back(c);
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, channels, 2);
  PutLittleEndian(bytes, rate, 4);
  PutLittleEndian(bytes, rate * channels * 2, 4);
  PutLittleEndian(bytes, channels * 2, 2);
  PutLittleEndian(bytes, 16, 2);
  for (char c : std::string("data")) bytes.push_back(c);
  PutLittleEndian(bytes, dataSize, 4);
  for (std::int16_t s : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(s), 2);
  return bytes;
}

// A mono WAV file at `path` of `frames` frames whose sample n is n, so that a sample tells
// where in the clip it came from.
inline Status WriteCountingWav(const std::string& path, int frames, int rate) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
  for (int n = 0; n < frames; ++n) samples[static_cast<std::size_t>(n)] = std::int16_t(n % 32768);
  return FileSystem::WriteBytes(path, MakeWav(1, rate, samples));
}

// `seconds` of a counting WAV written to `path` at 1000 frames a second, streamed from there.
inline std::shared_ptr<AudioClip> MakeStreamedClip(const std::string& path, float seconds) {
  if (Status s = WriteCountingWav(path, static_cast<int>(seconds * 1000), 1000); !s) return nullptr;
  auto clip = AudioClip::LoadFile(path, ClipLoading::Streamed);
  return clip ? clip.value() : nullptr;
}

}  // namespace oil::test
