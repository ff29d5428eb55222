/*
 * Plays a stream through an OpenAL source by keeping a set of buffers filled with decoded pieces.
 * A buffer moves from free_ to queued_ when Refill fills it, and back when Reclaim finds it played
 * or Restart empties the queue. next_ is the clip frame the next read starts at. Nothing here
 * starts the source: the caller has to play it, and again after it has run dry.
 */
#include "platform/audio/OpenAlStream.h"

#include <cmath>

#include "platform/core/Log.h"

namespace oil {

Result<std::unique_ptr<OpenAlStream>> OpenAlStream::Create(ALuint source,
                                                           std::unique_ptr<AudioStream> stream,
                                                           std::weak_ptr<bool> contextAlive) {
  const std::string name = stream->name();
  std::unique_ptr<OpenAlStream> made(
      new OpenAlStream(source, std::move(stream), std::move(contextAlive)));
  alGetError();
  alGenBuffers(PieceCount, made->buffers_.data());
  if (ALenum error = alGetError(); error != AL_NO_ERROR) {
    // Zero names tell the destructor, which runs on this return, that there is nothing to delete.
    made->buffers_.fill(0);
    return Error{"the sound output has no room to stream " + name + " (OpenAL error " +
                 std::to_string(error) + ")"};
  }
  made->free_.assign(made->buffers_.begin(), made->buffers_.end());
  return made;
}

OpenAlStream::OpenAlStream(ALuint source, std::unique_ptr<AudioStream> stream,
                           std::weak_ptr<bool> contextAlive)
    : source_(source), stream_(std::move(stream)), contextAlive_(std::move(contextAlive)) {
  format_ = stream_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // Rounded up to whole frames; pcm_ holds one such piece for all channels and is reused for each
  // read.
  pieceFrames_ = static_cast<std::size_t>(std::ceil(stream_->sampleRate() * PieceSeconds));
  pcm_.resize(pieceFrames_ * static_cast<std::size_t>(stream_->channels()));
}

OpenAlStream::~OpenAlStream() {
  auto alive = contextAlive_.lock();
  if (!alive || !*alive || buffers_[0] == 0) return;
  // OpenAL refuses to delete a buffer still attached to a source, so the source is stopped and
  // detached first.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(PieceCount, buffers_.data());
}

void OpenAlStream::Restart(std::size_t frame, bool loop) {
  alSourceRewind(source_);  // back to the initial state: what is queued next counts as unplayed
  // Drops the whole queue, played or not, which OpenAL allows only while the source is not
  // playing. queued_ is emptied to match.
  alSourcei(source_, AL_BUFFER, 0);
  for (const Piece& piece : queued_) free_.push_back(piece.buffer);
  queued_.clear();
  if (SeekTo(frame)) Refill(loop);
}

void OpenAlStream::Refill(bool loop) {
  Reclaim();
  while (!free_.empty()) {
    // A looping stream goes back to frame 0 within the same pass, so its first piece is queued
    // right behind the last one without a gap.
    if (atEnd_ && !(loop && SeekTo(0))) return;
    std::size_t read = stream_->Read(pcm_.data(), pieceFrames_);
    if (read < pieceFrames_) {
      atEnd_ = true;
      if (std::string failure = stream_->failure(); !failure.empty())
        Report("cannot be decoded further: " + failure);
    }
    // A 2000-frame clip in pieces of 1000 shows its end only on the third, empty read; `continue`
    // then lets the top of the loop decide about looping. Without the test for next_, an empty
    // clip would loop here forever.
    if (read == 0) {
      if (next_ == 0) return;  // nothing to play at all, not even from the start
      continue;
    }
    ALuint buffer = free_.back();
    alBufferData(buffer, format_, pcm_.data(),
                 static_cast<ALsizei>(read * stream_->channels() * sizeof(pcm_[0])),
                 stream_->sampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    free_.pop_back();
    queued_.push_back({buffer, next_, read});
    next_ += read;
  }
}

bool OpenAlStream::PlayedOut(bool loop) const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // Stopped alone is not enough, as a source also stops when its queue runs dry before a refill.
  return state == AL_STOPPED && atEnd_ && !loop;
}

std::size_t OpenAlStream::Position() const {
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A stopped source has played all it had: it ran dry, or reached the end.
  if (state == AL_STOPPED)
    return queued_.empty() ? next_ : queued_.back().start + queued_.back().frames;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the start of the queue, including played buffers not yet reclaimed.
  // With a piece of 500 frames from 9500 and then one from 0, an offset of 600 is clip frame 100.
  auto left = static_cast<std::size_t>(std::max(offset, 0));
  for (const Piece& piece : queued_) {
    if (left < piece.frames) return piece.start + left;
    left -= piece.frames;
  }
  return queued_.empty() ? next_ : queued_.back().start + queued_.back().frames;
}

void OpenAlStream::Reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // OpenAL releases buffers in the order they were queued, so a count is enough to match them with
  // the front of queued_.
  for (; processed > 0 && !queued_.empty(); --processed) {
    ALuint buffer = queued_.front().buffer;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    queued_.pop_front();
    free_.push_back(buffer);
  }
}

bool OpenAlStream::SeekTo(std::size_t frame) {
  if (!stream_->Seek(frame)) {
    Report("cannot be played from frame " + std::to_string(frame));
    // Keeps Refill from reading at an unknown position.
    atEnd_ = true;
    return false;
  }
  next_ = frame;
  atEnd_ = false;
  return true;
}

void OpenAlStream::Report(const std::string& what) {
  if (!reported_) Log::Error("sound " + stream_->name() + " " + what);
  reported_ = true;
}

}  // namespace oil
