#pragma once
// A voice on an OpenAL source. Mute is gain 0, so a muted voice goes on playing. A whole clip
// sits on the source as one buffer; a streamed one is fed through the source's queue.
#include <AL/al.h>

#include <memory>

#include "platform/audio/AudioVoice.h"
#include "platform/audio/OpenAlStream.h"

namespace oil {

class AudioDevice;

class OpenAlVoice final : public AudioVoice {
 public:
  // Takes ownership of `source`, made on `device`'s context.
  OpenAlVoice(ALuint source, AudioDevice& device, std::weak_ptr<bool> deviceAlive);
  ~OpenAlVoice() override;
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  void SetClip(std::shared_ptr<AudioClip> clip) override;
  void SetGain(float gain) override;
  float gain() const override;
  void SetPitch(float pitch) override;
  float pitch() const override;
  void SetLoop(bool loop) override;

  void Play() override;
  void Pause() override;
  void UnPause() override;
  void Stop() override;
  bool IsPlaying() const override;
  float time() const override;
  void SetTime(float seconds) override;
  void Advance(float seconds) override;

 private:
  // What a streamed clip's voice is doing; the source itself stops whenever its queue runs dry.
  enum class StreamState { Stopped, Playing, Paused };

  bool Alive() const;
  void Detach();
  ALint State() const;
  float GetFloat(ALenum parameter) const;

  ALuint source_;
  AudioDevice& device_;
  std::weak_ptr<bool> deviceAlive_;
  std::shared_ptr<AudioClip> clip_;  // keeps a whole clip's buffer alive while attached
  std::unique_ptr<OpenAlStream> stream_;
  StreamState streamState_ = StreamState::Stopped;
  bool hasBuffer_ = false;
  bool loop_ = false;
};

}  // namespace oil
