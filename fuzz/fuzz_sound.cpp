// The sound decoder on any bytes: whole frames of a declared channel count and rate, or an
// error that names the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
