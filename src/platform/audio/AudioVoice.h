#pragma once
// One playing channel of the audio device, owned by an AudioSource. The device makes it
// either on the sound output or, with no output, on a silent clock that keeps the same
// play state. Times are seconds into the clip.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace oil {

class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Stops playback and holds `clip` (none for silence).
  virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;
  // Loudness in force, 0 to 1; 0 while muted, playback going on regardless.
  virtual void SetGain(float gain) = 0;
  virtual float gain() const = 0;
  // Speed and pitch factor, above 0; 1 is normal.
  virtual void SetPitch(float pitch) = 0;
  virtual float pitch() const = 0;
  virtual void SetLoop(bool loop) = 0;

  // From the start of the clip; nothing without a clip.
  virtual void Play() = 0;
  // Pause keeps the position for UnPause; both do nothing in the other states.
  virtual void Pause() = 0;
  virtual void UnPause() = 0;
  virtual void Stop() = 0;
  // Playing (audible or muted); false while paused or stopped.
  virtual bool IsPlaying() const = 0;
  virtual float time() const = 0;
  virtual void SetTime(float seconds) = 0;

  // Once a frame, from the device, with the real time gone by: silent clocks move on, streamed
  // clips decode their next pieces.
  virtual void Advance(float seconds) = 0;
};

}  // namespace oil
