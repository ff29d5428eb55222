/*
 * Keeps the playback settings of a scene component and passes them to a voice from the active
 * device. Settings can be changed before Awake, while there is no voice; Awake then makes the
 * voice and applies them, which is why the setters and controls test voice_ first. Play and
 * UnPause also need the source to be enabled and active, and OnDisable stops the voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentVoice.h"
#include "platform/core/Log.h"

namespace oil {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}
OIL_REGISTER_COMPONENT(AudioSource)

void AudioSource::Awake() {
  AudioDevice* device = AudioDevice::active();
  // Without an engine (bare scenes in tests) the play state is kept but the clock stands.
  voice_ = device ? device->CreateVoice()
                  : std::make_unique<SilentVoice>(nullptr, std::weak_ptr<bool>());
  // Values from content are checked the same way as set ones.
  SetVolume(volume_);
  SetPitch(pitch_);
  SetLoop(loop_);
  voice_->SetClip(clip_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  if (voice_) voice_->SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
  // NaN has to be caught before the clamp, whose comparisons are false for it and would let it
  // through. Infinities need no such care: they end up as 0 or 1.
  if (std::isnan(volume)) {
    Log::Error("audio source on " + gameObject().name + ": volume is not a number; left at " +
               std::to_string(volume_));
    return;
  }
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
  // Infinity is refused too, because only a lower bound follows and std::max would pass it on. A
  // pitch of -2 becomes 0.01.
  if (!std::isfinite(pitch)) {
    Log::Error("audio source on " + gameObject().name + ": pitch is not finite; left at " +
               std::to_string(pitch_));
    return;
  }
  pitch_ = std::max(pitch, MinPitch);
  if (voice_) voice_->SetPitch(pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) voice_->SetLoop(loop_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

// Mute sends gain 0 but leaves volume_ alone, so a source at 0.4 returns to 0.4 when unmuted.
void AudioSource::ApplyGain() {
  if (voice_) voice_->SetGain(mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
  if (voice_ && isActiveAndEnabled()) voice_->Play();
}

void AudioSource::Pause() {
  if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
  if (voice_ && isActiveAndEnabled()) voice_->UnPause();
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}

void AudioSource::SetTime(float seconds) {
  // Negative times and times past the end go to the voice as they are.
  if (voice_ && !std::isnan(seconds)) voice_->SetTime(seconds);
}

}  // namespace oil
