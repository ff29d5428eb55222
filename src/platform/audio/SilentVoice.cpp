/*
 * Imitates playback by counting time_: Play zeroes it, Advance adds to it while Playing, and
 * reaching the clip's length wraps it or stops the voice.
 */
#include "platform/audio/SilentVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace oil {

SilentVoice::SilentVoice(AudioDevice* device, std::weak_ptr<bool> deviceAlive)
    : device_(device), deviceAlive_(std::move(deviceAlive)) {}

SilentVoice::~SilentVoice() {
  if (auto alive = deviceAlive_.lock(); alive && *alive && device_) device_->ForgetVoice(this);
}

void SilentVoice::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void SilentVoice::Play() {
  time_ = 0;
  // Playing implies a clip longer than zero, which lets Advance use clip_ unchecked and divide by
  // its length.
  state_ = clip_ && clip_->length() > 0 ? State::Playing : State::Stopped;
}

void SilentVoice::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void SilentVoice::UnPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void SilentVoice::Stop() {
  state_ = State::Stopped;
  time_ = 0;
}

void SilentVoice::SetTime(float seconds) {
  if (!clip_) return;
  time_ = std::clamp(seconds, 0.0f, clip_->length());
}

void SilentVoice::Advance(float seconds) {
  if (state_ != State::Playing) return;
  float length = clip_->length();
  time_ += seconds * pitch_;
  if (time_ < length) return;
  // Keeps the overshoot: 2.3 s in a 2 s clip goes on from 0.3.
  if (loop_) time_ = std::fmod(time_, length);
  else Stop();
}

}  // namespace oil
