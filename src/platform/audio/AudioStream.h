#pragma once
// An open sound file (WAV or Ogg Vorbis) read a piece at a time: its format and length are
// known from the header alone, and frames are decoded only as they are read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Result.h"

namespace oil {

class AudioStream {
 public:
  // Errors name the file and what failed: missing, not a file, or not a sound format.
  static Result<std::unique_ptr<AudioStream>> OpenFile(const std::string& path);
  // A file already in memory, which must outlive the stream; `name` is used in error messages.
  static Result<std::unique_ptr<AudioStream>> OpenMemory(const void* data, std::size_t size,
                                                         const std::string& name);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  // As the header declares it; 0 when the format does not say.
  std::size_t frameCount() const { return frameCount_; }

  // Up to `frames` frames, interleaved by channel, full scale -1 to 1; fewer only at the end
  // of the file or on a decoding failure (see failure()).
  std::size_t Read(float* out, std::size_t frames);
  // The same as 16-bit samples, converted as ToSample16 does.
  std::size_t Read(std::int16_t* out, std::size_t frames);
  // Back to `frame`; false when the format cannot seek there.
  bool Seek(std::size_t frame);
  // What went wrong while decoding, "" while nothing has.
  std::string failure() const;

 private:
  struct File;  // the decoder's handle and, for memory, the read position

  explicit AudioStream(std::unique_ptr<File> file, std::string name);

  std::unique_ptr<File> file_;
  std::string name_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::size_t frameCount_ = 0;
};

// A float sample at 16 bits, clamped to full scale.
std::int16_t ToSample16(float sample);

}  // namespace oil
