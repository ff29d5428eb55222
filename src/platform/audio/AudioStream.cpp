/*
 * Opens WAV and Ogg Vorbis through libsndfile, from a path or from memory, and reads them as float
 * or 16-bit frames. Both ways of opening pass the same gates in order: the signature, a layout
 * check that only warns, libsndfile's own opening, and a check of the format it found. The
 * constructor then copies the format out of the File, which keeps the decoder handle for reading
 * and seeking. The 16-bit Read goes through the float one, so both share its handling of failures.
 */
#include "platform/audio/AudioStream.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/audio/SoundFileLayout.h"
#include "platform/core/Log.h"

namespace oil {
namespace {

// A read-only view of bytes in memory for libsndfile's virtual I/O.
struct MemoryView {
  const unsigned char* data = nullptr;
  sf_count_t size = 0;
  sf_count_t position = 0;
};

sf_count_t ViewLength(void* user) { return static_cast<MemoryView*>(user)->size; }

// Keeps the position within 0..size, which ViewRead relies on. With size 100 and position 90, a
// step of 20 from the current position lands on 100, not 110.
sf_count_t ViewSeek(sf_count_t offset, int whence, void* user) {
  auto* view = static_cast<MemoryView*>(user);
  sf_count_t base = whence == SEEK_CUR ? view->position : whence == SEEK_END ? view->size : 0;
  view->position = std::clamp<sf_count_t>(base + offset, 0, view->size);
  return view->position;
}

sf_count_t ViewRead(void* buffer, sf_count_t count, void* user) {
  auto* view = static_cast<MemoryView*>(user);
  // Near the end only what is left is copied: at position 90 of 100, a request for 20 bytes gives
  // 10, and the next gives 0, which reads as the end of the file.
  sf_count_t n = std::clamp<sf_count_t>(count, 0, view->size - view->position);
  std::memcpy(buffer, view->data + view->position, static_cast<std::size_t>(n));
  view->position += n;
  return n;
}

// The view is read-only, so no byte is ever accepted.
sf_count_t ViewWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t ViewTell(void* user) { return static_cast<MemoryView*>(user)->position; }

Error UnreadableFormat(const std::string& name, const std::string& why) {
  return Error{"Audio file " + name +
               " is not a readable sound format (WAV or Ogg Vorbis): " + why};
}

// The formats the game ships, by their first bytes, so that no decoder of another format
// libsndfile knows ever reads outside input.
bool HasShippedSignature(const unsigned char* data, std::size_t size) {
  // The size is compared first, so short data is a mismatch and is not read past its end.
  auto at = [&](std::size_t offset, const char* text) {
    std::size_t n = std::strlen(text);
    return size >= offset + n && std::memcmp(data + offset, text, n) == 0;
  };
  // Bytes 4 to 7 of a WAV hold a length, so they are skipped.
  return (at(0, "RIFF") && at(8, "WAVE")) || at(0, "OggS");
}

// An Ogg container can carry other codecs, so its subtype must be Vorbis as well. For WAV the
// container alone decides, whatever the sample encoding.
bool IsShippedFormat(const SF_INFO& info) {
  int major = info.format & SF_FORMAT_TYPEMASK;
  return major == SF_FORMAT_WAV ||
         (major == SF_FORMAT_OGG && (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS);
}

// The first bytes of a file, enough for its signature.
Result<std::vector<unsigned char>> FileStart(const std::string& path) {
  // Twelve bytes reach the end of "WAVE" at offset 8, the longest signature tested.
  std::vector<unsigned char> start(12);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Error{"Audio file " + path + " cannot be read: " + std::strerror(errno)};
  // Shrinks to what was read, so a shorter or empty file fails the signature test instead of being
  // matched against zero filling.
  start.resize(std::fread(start.data(), 1, start.size(), f));
  std::fclose(f);
  return start;
}

// A container that claims more than the file holds is said once per file; the decoder then
// plays what can be read.
void WarnOfLayout(const std::string& name, const std::string& problem) {
  static std::set<std::string> warned;
  // An empty problem returns before the name is recorded, so a later problem with the same name is
  // still reported.
  if (problem.empty() || !warned.insert(name).second) return;
  Log::Warning("Audio file " + name + ": " + problem + "; it plays as far as it can be read");
}

std::string FileLayoutProblem(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // No complaint about the layout here: a file that cannot be opened is left for sf_open to
  // report.
  if (fd < 0) return "";
  struct stat st {};
  std::string problem;
  if (::fstat(fd, &st) == 0)
    problem = CheckSoundFileLayout(static_cast<std::uint64_t>(st.st_size),
                                   [fd](std::uint64_t offset, void* out, std::size_t n) {
                                     // pread takes its own offset, so the checker can ask for
                                     // pieces in any order. An error counts as zero bytes read.
                                     ssize_t got = ::pread(fd, out, n, static_cast<off_t>(offset));
                                     return got > 0 ? static_cast<std::size_t>(got) : 0;
                                   });
  ::close(fd);
  return problem;
}

}  // namespace

// Lives on the heap and stays there: for memory, libsndfile holds the address of `view`, which
// must not change when the stream takes ownership. The handle is closed in the destructor body,
// before `view` goes.
struct AudioStream::File {
  SNDFILE* handle = nullptr;
  SF_INFO info{};
  MemoryView view;  // the bytes read from, for a file in memory
  std::vector<float> scratch;

  ~File() {
    if (handle) sf_close(handle);
  }
};

std::int16_t ToSample16(float sample) {
  // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and anything louder
  // is cut to these. 0.5 gives 16383.5, which rounds away from zero to 16384.
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

AudioStream::AudioStream(std::unique_ptr<File> file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {
  channels_ = file_->info.channels;
  sampleRate_ = file_->info.samplerate;
  // Formats that do not know their length report the largest count there is.
  sf_count_t frames = file_->info.frames;
  frameCount_ = frames > 0 && frames < SF_COUNT_MAX ? static_cast<std::size_t>(frames) : 0;
}

AudioStream::~AudioStream() = default;

Result<std::unique_ptr<AudioStream>> AudioStream::OpenFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return Error{"Audio file " + path + " does not exist"};
  // Turns away directories and pipes before anything is opened; opening a pipe for reading could
  // wait for a writer.
  if (!std::filesystem::is_regular_file(status))
    return Error{"Audio file " + path + " is not a file"};
  auto opened = FileStart(path);
  if (!opened) return Error{opened.error()};
  const std::vector<unsigned char>& start = opened.value();
  if (!HasShippedSignature(start.data(), start.size()))
    return UnreadableFormat(path, "unknown signature");
  WarnOfLayout(path, FileLayoutProblem(path));
  auto file = std::make_unique<File>();
  // For reading, libsndfile wants the format field of `info` to be zero, which File's initialiser
  // sees to.
  file->handle = sf_open(path.c_str(), SFM_READ, &file->info);
  // With no handle to ask, a null argument fetches the error of the failed opening.
  if (!file->handle) return UnreadableFormat(path, sf_strerror(nullptr));
  // The signature shows only the container, so an Ogg file with another codec is caught here, and
  // File closes the handle on return.
  if (!IsShippedFormat(file->info)) return UnreadableFormat(path, "another format inside");
  return std::unique_ptr<AudioStream>(new AudioStream(std::move(file), path));
}

Result<std::unique_ptr<AudioStream>> AudioStream::OpenMemory(const void* data, std::size_t size,
                                                             const std::string& name) {
  if (size == 0) return Error{"Audio file " + name + " is empty"};
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (!HasShippedSignature(bytes, size)) return UnreadableFormat(name, "unknown signature");
  WarnOfLayout(name, CheckSoundFileLayout(bytes, size));
  auto file = std::make_unique<File>();
  // The bytes are referred to, not copied.
  file->view = {bytes, static_cast<sf_count_t>(size), 0};
  SF_VIRTUAL_IO io{ViewLength, ViewSeek, ViewRead, ViewWrite, ViewTell};
  file->handle = sf_open_virtual(&io, SFM_READ, &file->info, &file->view);
  if (!file->handle) return UnreadableFormat(name, sf_strerror(nullptr));
  if (!IsShippedFormat(file->info)) return UnreadableFormat(name, "another format inside");
  return std::unique_ptr<AudioStream>(new AudioStream(std::move(file), name));
}

std::size_t AudioStream::Read(float* out, std::size_t frames) {
  if (channels_ <= 0 || frames == 0) return 0;
  // Counts are in frames, so `out` needs room for frames times channels values.
  sf_count_t read = sf_readf_float(file_->handle, out, static_cast<sf_count_t>(frames));
  return read > 0 ? static_cast<std::size_t>(read) : 0;
}

std::size_t AudioStream::Read(std::int16_t* out, std::size_t frames) {
  auto& scratch = file_->scratch;
  // The scratch buffer is kept between calls, so repeated reads of one size do not allocate again.
  scratch.resize(frames * static_cast<std::size_t>(std::max(channels_, 0)));
  std::size_t read = Read(scratch.data(), frames);
  // Converts just what was read: if 300 of 1000 stereo frames arrive, 600 values are written and
  // the rest of `out` is left as it was.
  std::transform(scratch.begin(), scratch.begin() + read * channels_, out, ToSample16);
  return read;
}

bool AudioStream::Seek(std::size_t frame) {
  // The position counts frames, not single samples; sf_seek answers -1 when it fails.
  return sf_seek(file_->handle, static_cast<sf_count_t>(frame), SEEK_SET) >= 0;
}

std::string AudioStream::failure() const {
  int error = sf_error(file_->handle);
  return error ? sf_error_number(error) : "";
}

}  // namespace oil
