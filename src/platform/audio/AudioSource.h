#pragma once
// Plays one clip at a time on the active audio device: volume, pitch, loop and mute, play
// from the start, pause, stop. Mute silences without stopping: a muted source keeps playing
// and reporting isPlaying(), and is heard at once, where it has got to, when unmuted.
// A source plays only while enabled on an active object; disabling it stops it.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

namespace oil {

class AudioSource : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSource>& t);

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // Speed and pitch together, 1 normal; at least MinPitch (no playing backwards).
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays when the source becomes enabled on an active object.
  bool playOnAwake = false;

  // From the start of the clip; nothing without a clip or while the source is not enabled.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return voice_ && voice_->IsPlaying(); }
  // Seconds into the clip.
  float time() const { return voice_ ? voice_->time() : 0.0f; }
  void SetTime(float seconds);

  // The voice on the device, none before Awake; tests read the values in force there.
  const AudioVoice* voice() const { return voice_.get(); }

  static constexpr float MinPitch = 0.01f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyGain();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false;
  std::unique_ptr<AudioVoice> voice_;
};

}  // namespace oil
