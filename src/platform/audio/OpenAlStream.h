#pragma once
// A streamed clip fed to an OpenAL source through its buffer queue: a few short pieces are
// decoded ahead, and each one the source has played is refilled with the next. A loop goes
// on from the first frame after the last one, in the next piece, so the seam is seamless.
#include <AL/al.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/AudioStream.h"

namespace oil {

class OpenAlStream {
 public:
  static constexpr float PieceSeconds = 0.25f;
  static constexpr int PieceCount = 4;

  struct Piece {
    ALuint buffer;
    std::size_t start, frames;  // in frames of the clip
  };

  // Queues onto `source`, which it does not own and which must hold no buffers of its own.
  // The buffers go with it, unless the context did first.
  static Result<std::unique_ptr<OpenAlStream>> Create(ALuint source,
                                                      std::unique_ptr<AudioStream> stream,
                                                      std::weak_ptr<bool> contextAlive);
  ~OpenAlStream();
  OpenAlStream(const OpenAlStream&) = delete;
  OpenAlStream& operator=(const OpenAlStream&) = delete;

  // Stops the source and queues pieces from `frame` on; the source is left, in its initial
  // state, to be played.
  void Restart(std::size_t frame, bool loop);
  // Takes back the pieces played and queues new ones in their place.
  void Refill(bool loop);
  // The pieces on the source, in the order it plays them; those played come first until the
  // next refill takes them back.
  const std::deque<Piece>& queued() const { return queued_; }
  // The source stopped after the last frame of a clip that does not loop.
  bool PlayedOut(bool loop) const;
  // The frame of the clip being heard.
  std::size_t Position() const;

 private:
  OpenAlStream(ALuint source, std::unique_ptr<AudioStream> stream,
               std::weak_ptr<bool> contextAlive);
  void Reclaim();
  bool SeekTo(std::size_t frame);
  void Report(const std::string& what);

  ALuint source_;
  std::unique_ptr<AudioStream> stream_;
  std::weak_ptr<bool> contextAlive_;
  std::array<ALuint, PieceCount> buffers_{};
  std::vector<ALuint> free_;
  std::deque<Piece> queued_;  // in the source's queue order, played ones first
  std::vector<std::int16_t> pcm_;
  std::size_t pieceFrames_ = 0;
  std::size_t next_ = 0;  // the frame the next piece starts at
  bool atEnd_ = false;    // the decoder has given its last frame
  bool reported_ = false;
  ALenum format_ = 0;
};

}  // namespace oil
