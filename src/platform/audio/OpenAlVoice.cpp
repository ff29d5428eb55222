/*
 * Plays one clip at a time on an OpenAL source, either as a single attached buffer or through a
 * stream that keeps the source's queue filled. SetClip picks the path, and later calls branch on
 * stream_ and hasBuffer_; with neither set, Play does nothing. For a whole clip the source's own
 * state decides what is playing, while a stream goes by streamState_. Advance must keep being
 * called while a stream plays, since it refills the queue and notices the end.
 */
#include "platform/audio/OpenAlVoice.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace oil {

OpenAlVoice::OpenAlVoice(ALuint source, AudioDevice& device, std::weak_ptr<bool> deviceAlive)
    : source_(source), device_(device), deviceAlive_(std::move(deviceAlive)) {
  // Interface sounds: no position, no distance fading.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0, 0, 0);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
}

OpenAlVoice::~OpenAlVoice() {
  if (!Alive()) return;  // the context went and took its sources and buffers with it
  device_.ForgetVoice(this);
  // The stream gives up its buffers here, while the source they are queued on still exists.
  Detach();
  alDeleteSources(1, &source_);
}

bool OpenAlVoice::Alive() const {
  // The flag may be gone altogether or still be there and read false; both mean the context is
  // lost.
  auto alive = deviceAlive_.lock();
  return alive && *alive;
}

void OpenAlVoice::Detach() {
  // The order matters: OpenAL refuses to change the buffer of a playing source, and refuses to
  // delete buffers still attached, so the stream goes last.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  stream_.reset();
  streamState_ = StreamState::Stopped;
  hasBuffer_ = false;
}

void OpenAlVoice::SetClip(std::shared_ptr<AudioClip> clip) {
  // Comes before clip_ is replaced, because the old clip keeps its buffer alive while the source
  // uses it.
  Detach();
  clip_ = std::move(clip);
  if (clip_ && clip_->streamed()) {
    auto opened = clip_->OpenStream();
    auto made = opened ? OpenAlStream::Create(source_, std::move(opened.value()), deviceAlive_)
                       : Result<std::unique_ptr<OpenAlStream>>(Error{opened.error()});
    // A failed open and a failed Create both end here, with stream_ null and hasBuffer_ false.
    if (!made) Log::Error(made.error() + "; it stays silent");
    else stream_ = std::move(made.value());
  } else if (clip_) {
    ALuint buffer = device_.BufferFor(*clip_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    hasBuffer_ = buffer != 0;
  }
  // AL_LOOPING depends on whether there is a stream, so the setting is applied again for the new
  // clip.
  SetLoop(loop_);
}

void OpenAlVoice::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }
float OpenAlVoice::gain() const { return GetFloat(AL_GAIN); }
void OpenAlVoice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }
float OpenAlVoice::pitch() const { return GetFloat(AL_PITCH); }

void OpenAlVoice::SetLoop(bool loop) {
  loop_ = loop;
  // A looping queue would replay its few pieces; a stream loops by decoding from the start.
  alSourcei(source_, AL_LOOPING, loop && !stream_ ? AL_TRUE : AL_FALSE);
}

void OpenAlVoice::Play() {
  if (stream_) {
    stream_->Restart(0, loop_);
    alSourcePlay(source_);
    streamState_ = StreamState::Playing;
  } else if (hasBuffer_) {
    // Without the rewind, a paused source would resume where it stood instead of starting over.
    alSourceRewind(source_);
    alSourcePlay(source_);
  }
}

void OpenAlVoice::Pause() {
  if (!IsPlaying()) return;
  alSourcePause(source_);
  if (stream_) streamState_ = StreamState::Paused;
}

void OpenAlVoice::UnPause() {
  // SetTime on a paused stream leaves the source in its initial state, not AL_PAUSED, so only
  // streamState_ still knows of the pause.
  if (stream_ ? streamState_ != StreamState::Paused : State() != AL_PAUSED) return;
  alSourcePlay(source_);
  if (stream_) streamState_ = StreamState::Playing;
}

void OpenAlVoice::Stop() {
  alSourceStop(source_);
  streamState_ = StreamState::Stopped;
}

bool OpenAlVoice::IsPlaying() const {
  // A stream whose source ran dry before the next refill is still playing.
  if (stream_) return streamState_ == StreamState::Playing && !stream_->PlayedOut(loop_);
  return State() == AL_PLAYING;
}

float OpenAlVoice::time() const {
  if (stream_) {
    bool started = streamState_ == StreamState::Paused || IsPlaying();
    return started ? static_cast<float>(stream_->Position()) / clip_->frequency() : 0.0f;
  }
  ALint state = State();
  return state == AL_PLAYING || state == AL_PAUSED ? GetFloat(AL_SEC_OFFSET) : 0.0f;
}

void OpenAlVoice::SetTime(float seconds) {
  if (hasBuffer_) alSourcef(source_, AL_SEC_OFFSET, seconds);
  if (!stream_ || streamState_ == StreamState::Stopped) return;
  const std::size_t last = clip_->frameCount() - 1;
  // Negative times become frame 0 and late ones the last frame: 2 s into 44100 frames at 44100 Hz
  // gives 88200, cut to 44099.
  auto frame =
      std::min(static_cast<std::size_t>(std::max(seconds, 0.0f) * clip_->frequency()), last);
  stream_->Restart(frame, loop_);
  // A paused stream waits with its new pieces queued until it is unpaused.
  if (streamState_ == StreamState::Playing) alSourcePlay(source_);
}

void OpenAlVoice::Advance(float) {
  if (!stream_ || streamState_ != StreamState::Playing) return;
  // Tested before refilling, so that a finished clip is marked Stopped and not started again
  // below.
  if (stream_->PlayedOut(loop_)) {
    streamState_ = StreamState::Stopped;
    return;
  }
  stream_->Refill(loop_);
  // Dry only because a frame came late: go on with the new pieces.
  if (State() == AL_STOPPED && !stream_->queued().empty()) alSourcePlay(source_);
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
