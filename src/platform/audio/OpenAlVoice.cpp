#include "platform/audio/OpenAlVoice.h"

#include "platform/audio/AudioDevice.h"

namespace oil {

OpenAlVoice::OpenAlVoice(ALuint source, AudioDevice& device, std::weak_ptr<bool> deviceAlive)
    : source_(source), device_(device), deviceAlive_(std::move(deviceAlive)) {
  // Interface sounds: no position, no distance fading.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0, 0, 0);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
}

OpenAlVoice::~OpenAlVoice() {
  auto alive = deviceAlive_.lock();
  if (!alive || !*alive) return;  // the context went and took its sources with it
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void OpenAlVoice::SetClip(std::shared_ptr<AudioClip> clip) {
  alSourceStop(source_);
  ALuint buffer = clip ? device_.BufferFor(*clip) : 0;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  hasBuffer_ = buffer != 0;
  clip_ = std::move(clip);
}

void OpenAlVoice::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }
float OpenAlVoice::gain() const { return GetFloat(AL_GAIN); }
void OpenAlVoice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }
float OpenAlVoice::pitch() const { return GetFloat(AL_PITCH); }
void OpenAlVoice::SetLoop(bool loop) { alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }

void OpenAlVoice::Play() {
  if (!hasBuffer_) return;
  alSourceRewind(source_);
  alSourcePlay(source_);
}

void OpenAlVoice::Pause() {
  if (State() == AL_PLAYING) alSourcePause(source_);
}

void OpenAlVoice::UnPause() {
  if (State() == AL_PAUSED) alSourcePlay(source_);
}

void OpenAlVoice::Stop() { alSourceStop(source_); }

bool OpenAlVoice::IsPlaying() const { return State() == AL_PLAYING; }

float OpenAlVoice::time() const {
  ALint state = State();
  return state == AL_PLAYING || state == AL_PAUSED ? GetFloat(AL_SEC_OFFSET) : 0.0f;
}

void OpenAlVoice::SetTime(float seconds) {
  if (hasBuffer_) alSourcef(source_, AL_SEC_OFFSET, seconds);
}

ALint OpenAlVoice::State() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

float OpenAlVoice::GetFloat(ALenum parameter) const {
  ALfloat value = 0;
  alGetSourcef(source_, parameter, &value);
  return value;
}

}  // namespace oil
