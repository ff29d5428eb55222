#pragma once
// The sound output that audio sources play on: OpenAL Soft on a sound device, or a silent
// device when there is none (servers, CI) or when asked for. On the silent device every
// voice is a clock advanced by frame time, so play state, position and clip ends behave as
// with sound. The engine makes one at start-up, advances it once per frame and closes it at
// exit; audio sources reach it through active(). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Result.h"

namespace oil {

enum class AudioOutput {
  Auto,    // OpenAL on the sound device; silent when none opens or OILPOOL_AUDIO=silent
  Silent,  // no sound, play state on the clock
  OpenAl,  // OpenAL or an error (tests of the output itself)
};

class AudioDevice {
 public:
  // Opens `deviceName` ("" for the system's default). Logs one line saying which output is in
  // use. Only OpenAl can fail.
  static Result<std::unique_ptr<AudioDevice>> Create(AudioOutput output,
                                                     const std::string& deviceName = "");
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The device new audio sources play on; none before the engine starts.
  static AudioDevice* active() { return activeDevice; }
  static void SetActive(AudioDevice* device) { activeDevice = device; }

  bool silent() const { return output_ == nullptr; }
  // A voice on the output, or a silent one when the output has no channel left.
  std::unique_ptr<AudioVoice> CreateVoice();
  // Once per frame: advances the silent voices by `seconds` of real time and refills the
  // queues of the streamed ones.
  void Update(float seconds);

  // For voices: the OpenAL buffer name of the output's copy of a whole `clip`, made on first
  // use; 0 when it cannot be made.
  unsigned BufferFor(AudioClip& clip);
  // For voices going before the device does.
  void ForgetVoice(AudioVoice* voice);

 private:
  struct OpenAlOutput;  // the OpenAL device and context, closed with it

  AudioDevice();
  std::unique_ptr<AudioVoice> CreateSilentVoice();
  std::unique_ptr<AudioVoice> Track(std::unique_ptr<AudioVoice> voice);

  inline static AudioDevice* activeDevice = nullptr;
  std::unique_ptr<OpenAlOutput> output_;  // none: the silent device
  std::vector<AudioVoice*> voices_;       // the ones it made, advanced every frame
  bool reportedNoChannel_ = false;
  // Cleared when the output closes, so that voices and buffers outliving it let go quietly.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace oil
