#pragma once
// A voice without sound output: a clock that the audio device advances every frame, so that
// play state, position and the end of a clip behave as they would with sound.
#include <memory>

#include "platform/audio/AudioVoice.h"

namespace oil {

class AudioDevice;

class SilentVoice final : public AudioVoice {
 public:
  // `device` advances it until either of them goes; none leaves it standing still.
  SilentVoice(AudioDevice* device, std::weak_ptr<bool> deviceAlive);
  ~SilentVoice() override;
  SilentVoice(const SilentVoice&) = delete;
  SilentVoice& operator=(const SilentVoice&) = delete;

  void SetClip(std::shared_ptr<AudioClip> clip) override;
  void SetGain(float gain) override { gain_ = gain; }
  float gain() const override { return gain_; }
  void SetPitch(float pitch) override { pitch_ = pitch; }
  float pitch() const override { return pitch_; }
  void SetLoop(bool loop) override { loop_ = loop; }

  void Play() override;
  void Pause() override;
  void UnPause() override;
  void Stop() override;
  bool IsPlaying() const override { return state_ == State::Playing; }
  float time() const override { return time_; }
  void SetTime(float seconds) override;

  // Moves the clock on by `seconds` of real time, scaled by the pitch.
  void Advance(float seconds) override;

 private:
  enum class State { Stopped, Playing, Paused };

  AudioDevice* device_;
  std::weak_ptr<bool> deviceAlive_;
  std::shared_ptr<AudioClip> clip_;
  float gain_ = 1, pitch_ = 1, time_ = 0;
  bool loop_ = false;
  State state_ = State::Stopped;
};

}  // namespace oil
