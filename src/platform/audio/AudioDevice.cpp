/*
 * Opens OpenAL or settles for silence, then hands out voices and the sample buffers they play. An
 * empty output_ is what makes the device silent. Callers own the voices while the device keeps
 * plain pointers to them for Update, so a voice that goes first must be removed through
 * ForgetVoice. The shared alive_ flag tells voices and clip buffers whether the output that made
 * them is still open.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "platform/audio/OpenAlVoice.h"
#include "platform/audio/QuietSoundLibraries.h"
#include "platform/audio/SilentVoice.h"
#include "platform/core/Log.h"

namespace oil {

static_assert(std::is_same_v<ALuint, unsigned>, "buffer names cross the header as unsigned");

// Closes in reverse order of opening: the context stops being current, is destroyed, and then the
// device is closed. Each step checks its handle, so a half-finished opening is cleaned up too.
struct AudioDevice::OpenAlOutput {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  ~OpenAlOutput() {
    if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

namespace {

// Why the silent device is wanted, or "" when OpenAL should be tried.
std::string SilentRequest() {
  const char* value = std::getenv("OILPOOL_AUDIO");
  // Unset and empty mean the same: try OpenAL.
  if (!value || !*value) return "";
  if (std::string(value) == "silent") return "OILPOOL_AUDIO=silent";
  Log::Warning(std::string("OILPOOL_AUDIO=\"") + value +
               "\" is not known (only \"silent\" is); sound is on");
  return "";
}

}  // namespace

Result<std::unique_ptr<AudioDevice>> AudioDevice::Create(AudioOutput output,
                                                         const std::string& deviceName) {
  std::unique_ptr<AudioDevice> made(new AudioDevice());
  // From here on a non-empty reason means silence. The environment is consulted for Auto alone, so
  // an explicit OpenAl request ignores it.
  std::string silentReason = output == AudioOutput::Silent ? "asked for" : "";
  if (output == AudioOutput::Auto) silentReason = SilentRequest();
  if (silentReason.empty()) {
    // Still owned locally until everything has succeeded; if a step fails, leaving this block
    // closes what was opened.
    auto openAl = std::make_unique<OpenAlOutput>();
    {
      QuietSoundLibraries quiet;
      // A null name asks OpenAL for the default device.
      openAl->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    }
    if (openAl->device) openAl->context = alcCreateContext(openAl->device, nullptr);
    if (openAl->context && alcMakeContextCurrent(openAl->context)) {
      const ALCchar* name = alcGetString(openAl->device, ALC_DEVICE_SPECIFIER);
      Log::Info(std::string("sound output: OpenAL on \"") + (name ? name : "?") + "\"");
      made->output_ = std::move(openAl);
      return made;
    }
    std::string what =
        openAl->device
            ? "cannot start OpenAL on the sound device"
            : "no sound device opens" + (deviceName.empty() ? "" : " as \"" + deviceName + "\"");
    // Auto goes on with the failure text as its reason, which ends up in the log line below.
    if (output == AudioOutput::OpenAl) return Error{what};
    silentReason = what;
  }
  Log::Info("sound output: silent (" + silentReason + "); play state follows the clock");
  return made;
}

AudioDevice::AudioDevice() = default;

// The flag is cleared before output_ is destroyed, as members go after this body. Voices share the
// flag and can keep it in existence, so its value has to change; its mere existence proves
// nothing.
AudioDevice::~AudioDevice() {
  *alive_ = false;
  if (activeDevice == this) activeDevice = nullptr;
}

std::unique_ptr<AudioVoice> AudioDevice::CreateVoice() {
  if (silent()) return CreateSilentVoice();
  // Discards an error left by an earlier call, so that the check below speaks for alGenSources
  // alone.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() == AL_NO_ERROR)
    return Track(std::make_unique<OpenAlVoice>(source, *this, alive_));
  // Said once per device, however many voices follow.
  if (!reportedNoChannel_)
    Log::Error("the sound output has no channel left; further sounds are silent");
  reportedNoChannel_ = true;
  return CreateSilentVoice();
}

std::unique_ptr<AudioVoice> AudioDevice::CreateSilentVoice() {
  return Track(std::make_unique<SilentVoice>(this, alive_));
}

// The voice stays at the same address when its unique_ptr is moved to the caller, so the stored
// pointer remains good until the voice is destroyed.
std::unique_ptr<AudioVoice> AudioDevice::Track(std::unique_ptr<AudioVoice> voice) {
  voices_.push_back(voice.get());
  return voice;
}

void AudioDevice::ForgetVoice(AudioVoice* voice) { std::erase(voices_, voice); }

// Advance must not create or forget voices of this device: that would change voices_ during the
// loop.
void AudioDevice::Update(float seconds) {
  for (AudioVoice* voice : voices_) voice->Advance(seconds);
}

unsigned AudioDevice::BufferFor(AudioClip& clip) {
  // A buffer name means something only to the output that made it, so a clip last played on
  // another device is uploaded again. An expired owner locks to null, which never equals alive_.
  if (clip.deviceBuffer && clip.deviceBufferOwner.lock() == alive_)
    return *static_cast<ALuint*>(clip.deviceBuffer.get());
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // This may decode the clip's file now.
  const auto& samples = clip.samples();
  // The size is in bytes: 1000 stereo frames are 2000 samples, so 4000 bytes.
  alBufferData(buffer, format, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip.frequency());
  // OpenAL keeps the first error until it is read, so this covers both making and filling the
  // buffer. Nothing is stored in the clip on failure, and the next call tries again.
  if (ALenum error = alGetError(); error != AL_NO_ERROR) {
    if (buffer) alDeleteBuffers(1, &buffer);
    Log::Error("sound " + clip.path() + " cannot be handed to the sound output (OpenAL error " +
               std::to_string(error) + "); it stays silent");
    return 0;
  }
  std::weak_ptr<bool> alive = alive_;
  // The clip may outlive the device. The number on the heap is freed either way, but the OpenAL
  // buffer is deleted only while its output is open.
  clip.deviceBuffer = std::shared_ptr<void>(new ALuint(buffer), [alive](void* p) {
    auto* id = static_cast<ALuint*>(p);
    if (auto a = alive.lock(); a && *a) alDeleteBuffers(1, id);
    delete id;
  });
  clip.deviceBufferOwner = alive_;
  return buffer;
}

}  // namespace oil
