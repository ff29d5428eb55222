// The sound reader on any bytes: our own check of the container (WAV chunks, Ogg pages), then
// the decoder. Whole frames of a declared channel count and rate, or an error that names the
// file; the container check speaks only of the formats it knows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/SoundFileLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem = oil::CheckSoundFileLayout(data, size);
  const bool known =
      (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0) ||
      (size >= 4 && std::memcmp(data, "OggS", 4) == 0);
  if (!known && !problem.empty()) std::abort();
  auto audio = oil::DecodeAudioMemory(data, size, "fuzz.ogg");
  if (!audio) {
    if (audio.error().find("fuzz.ogg") == std::string::npos) std::abort();
    return 0;
  }
  if (audio->channels <= 0 || audio->sampleRate <= 0 || audio->samples.empty() ||
      audio->samples.size() % static_cast<size_t>(audio->channels) != 0)
    std::abort();
  return 0;
}
