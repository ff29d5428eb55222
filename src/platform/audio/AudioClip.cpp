/*
 * Makes clips from decoded data or from a file, and decides for a file whether it is held whole or
 * streamed. Both ways have Describing check the format before a clip exists. A clip made from a
 * file at first keeps only a path: one that OpenStream opens anew on each call, or one that
 * samples() uses up when it first needs the data. That late decoding happens in const methods,
 * hence the mutable fields it fills.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Assets.h"

namespace oil {
namespace {

std::vector<std::int16_t> Samples16(const std::vector<float>& samples) {
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), ToSample16);
  return out;
}

}  // namespace

Result<std::shared_ptr<AudioClip>> AudioClip::Describing(int channels, int frequency,
                                                         const std::string& name) {
  if (channels != 1 && channels != 2)
    return Error{"sound " + name + " has " + std::to_string(channels) +
                 " channels; only mono and stereo sounds can be played"};
  if (frequency <= 0) return Error{"sound " + name + " has no sample rate"};
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::Create(const AudioData& data,
                                                     const std::string& name) {
  // A refused format returns here, before any sample is converted.
  auto made = Describing(data.channels, data.sampleRate, name);
  if (!made) return made;
  AudioClip& clip = *made.value();
  clip.samples_ = Samples16(data.samples);
  clip.frameCount_ = data.FrameCount();
  return made;
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadFile(const std::string& file,
                                                       ClipLoading loading) {
  auto opened = AudioStream::OpenFile(file);
  if (!opened) return Error{opened.error()};
  AudioStream& stream = *opened.value();
  // 441000 frames at 44100 Hz give exactly 10 seconds, which is not above the limit, so the clip
  // is held whole; one frame more and it is streamed. A rate of zero counts as 0 seconds here and
  // is refused by Describing below.
  const double declaredSeconds =
      stream.sampleRate() > 0 ? double(stream.frameCount()) / stream.sampleRate() : 0.0;
  const bool streaming =
      stream.frameCount() > 0 &&
      (loading == ClipLoading::Streamed ||
       (loading == ClipLoading::ByLength && declaredSeconds > StreamAboveSeconds));
  // A file that does not declare its length is decoded now, to know it.
  if (!streaming && stream.frameCount() == 0) {
    auto decoded = DecodeAll(stream);
    if (!decoded) return Error{decoded.error()};
    return Create(decoded.value(), file);
  }
  // Just one of the two paths is set below: streamFile_ makes streamed() true, wholeFile_ makes
  // samples() decode.
  auto made = Describing(stream.channels(), stream.sampleRate(), file);
  if (!made) return made;
  (streaming ? made.value()->streamFile_ : made.value()->wholeFile_) = file;
  // Lets length() answer before anything has been decoded.
  made.value()->frameCount_ = stream.frameCount();
  return made;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
  if (!wholeFile_.empty()) DecodeWhole();
  return samples_;
}

void AudioClip::DecodeWhole() const {
  // The path is taken out before decoding, so a file that fails is not tried again at the next
  // samples() call.
  const std::string file = std::exchange(wholeFile_, std::string());
  auto decoded = DecodeAudioFile(file);
  // channels() and frequency() have been readable since loading, so samples in another format
  // would contradict them.
  if (decoded && (decoded->channels != channels_ || decoded->sampleRate != frequency_))
    decoded = Error{"sound " + file + " changed its format while the game ran"};
  if (!decoded) {
    Log::Error(decoded.error() + "; it stays silent");
    return;
  }
  samples_ = Samples16(decoded->samples);
  // The count really decoded replaces the declared one, so length() may change slightly here.
  frameCount_ = decoded->FrameCount();
}

Result<std::unique_ptr<AudioStream>> AudioClip::OpenStream() const {
  if (!streamed()) return Error{"sound " + path() + " is held whole, not streamed"};
  return AudioStream::OpenFile(streamFile_);
}

namespace {
// Registration is a side effect of initialising this constant. The lambda leaves the loading mode
// at its default, ByLength.
const bool registered = Assets::RegisterLoader<AudioClip>(
    {".wav", ".ogg"}, [](const std::string& file) { return AudioClip::LoadFile(file); });
}  // namespace

}  // namespace oil
