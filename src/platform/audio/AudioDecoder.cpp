/*
 * Turns the bytes of a sound file into one vector of interleaved float samples. DecodeAudioFile
 * checks the path, loads the bytes and hands them to DecodeAudioMemory, which checks the
 * signature, opens them through the Stream callbacks and, once the parsed format is accepted,
 * passes the handle to ReadAll. The callbacks share a MemoryStream on DecodeAudioMemory's stack,
 * so the handle must be closed before that function returns; ReadAll closes it before each of its
 * returns.
 */
#include "platform/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/io/FileSystem.h"

namespace oil {
namespace {

// A read-only view of bytes in memory for libsndfile's virtual I/O.
struct MemoryStream {
  const unsigned char* data;
  sf_count_t size;
  sf_count_t position;
};

sf_count_t StreamLength(void* user) { return static_cast<MemoryStream*>(user)->size; }

sf_count_t StreamSeek(sf_count_t offset, int whence, void* user) {
  auto* stream = static_cast<MemoryStream*>(user);
  // A whence other than SEEK_CUR or SEEK_END counts from the start. Clamping to 0..size keeps the
  // remaining count in StreamRead from going negative: with size 100, -10 from the end gives 90
  // and +10 gives 100.
  sf_count_t base = whence == SEEK_CUR ? stream->position : whence == SEEK_END ? stream->size : 0;
  stream->position = std::clamp<sf_count_t>(base + offset, 0, stream->size);
  return stream->position;
}

sf_count_t StreamRead(void* buffer, sf_count_t count, void* user) {
  auto* stream = static_cast<MemoryStream*>(user);
  // A request past the end is cut to what is left: with size 100 and position 90, asking for 16
  // bytes copies 10 and the next call returns 0.
  sf_count_t n = std::clamp<sf_count_t>(count, 0, stream->size - stream->position);
  std::memcpy(buffer, stream->data + stream->position, static_cast<std::size_t>(n));
  stream->position += n;
  return n;
}

sf_count_t StreamWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t StreamTell(void* user) { return static_cast<MemoryStream*>(user)->position; }

// Reads every frame of an open file and closes it.
Result<AudioData> ReadAll(SNDFILE* file, const SF_INFO& info, const std::string& name) {
  AudioData audio;
  audio.channels = info.channels;
  audio.sampleRate = info.samplerate;
  // Has to come before the chunk is sized, since a negative channel count would turn into a huge
  // size.
  if (info.channels <= 0 || info.samplerate <= 0) {
    sf_close(file);
    return Error{"Audio file " + name + " declares no channels or no sample rate"};
  }
  // The frame count is a hint only (some formats do not know it), so read until the end.
  constexpr sf_count_t kChunkFrames = 16384;
  std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
  // A declared count of 2^31 or more reserves nothing, and the vector then grows as pieces arrive.
  if (info.frames > 0 && info.frames < (sf_count_t{1} << 31)) {
    audio.samples.reserve(static_cast<std::size_t>(info.frames * info.channels));
  }
  sf_count_t read = 0;
  while ((read = sf_readf_float(file, chunk.data(), kChunkFrames)) > 0) {
    // The loop counts frames but the vector counts samples, so 1000 stereo frames append 2000
    // floats.
    audio.samples.insert(audio.samples.end(), chunk.begin(), chunk.begin() + read * info.channels);
  }
  // The loop ends on zero frames both at the end and on a failure; the error code tells them apart
  // and must be fetched before sf_close frees the handle. After a failure the samples already
  // decoded are dropped.
  int failure = sf_error(file);
  std::string reason = failure ? sf_error_number(failure) : "";
  sf_close(file);
  if (failure) return Error{"Audio file " + name + " could not be decoded: " + reason};
  if (audio.samples.empty()) return Error{"Audio file " + name + " holds no samples"};
  return audio;
}

Error UnreadableFormat(const std::string& name, const std::string& why) {
  return Error{"Audio file " + name +
               " is not a readable sound format (WAV or Ogg Vorbis): " + why};
}

// The formats the game ships, by their first bytes, so that no decoder of another format
// libsndfile knows ever reads outside input.
bool HasShippedSignature(const unsigned char* data, std::size_t size) {
  auto at = [&](std::size_t offset, const char* text) {
    std::size_t n = std::strlen(text);
    // The length test runs first, so memcmp stays inside a short input: "WAVE" at offset 8 needs
    // 12 bytes.
    return size >= offset + n && std::memcmp(data + offset, text, n) == 0;
  };
  return (at(0, "RIFF") && at(8, "WAVE")) || at(0, "OggS");
}

// The signature names only the container. An Ogg file can hold other codecs, so its subtype must
// be Vorbis, while a WAV passes with whatever subtype it has.
bool IsShippedFormat(const SF_INFO& info) {
  int major = info.format & SF_FORMAT_TYPEMASK;
  return major == SF_FORMAT_WAV ||
         (major == SF_FORMAT_OGG && (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS);
}

}  // namespace

Result<AudioData> DecodeAudioFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return Error{"Audio file " + path + " does not exist"};
  if (!std::filesystem::is_regular_file(status))
    return Error{"Audio file " + path + " is not a file"};
  auto bytes = FileSystem::ReadBytes(path);
  if (!bytes) return Error{"Audio file " + path + " cannot be read: " + bytes.error()};
  return DecodeAudioMemory(bytes->data(), bytes->size(), path);
}

Result<AudioData> DecodeAudioMemory(const void* data, std::size_t size, const std::string& name) {
  if (size == 0) return Error{"Audio file " + name + " is empty"};
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (!HasShippedSignature(bytes, size)) return UnreadableFormat(name, "unknown signature");
  MemoryStream stream{bytes, static_cast<sf_count_t>(size), 0};
  SF_VIRTUAL_IO io{StreamLength, StreamSeek, StreamRead, StreamWrite, StreamTell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
  // There is no handle to ask after a failed open; libsndfile gives the reason under a null one.
  if (!file) return UnreadableFormat(name, sf_strerror(nullptr));
  if (!IsShippedFormat(info)) {
    sf_close(file);
    return UnreadableFormat(name, "another format inside");
  }
  return ReadAll(file, info, name);
}

}  // namespace oil
