/*
 * Reads and replaces whole files through POSIX calls, and handles text on top of the byte
 * functions. Writing creates a uniquely named sibling, then writes, flushes, closes and renames it
 * in that order, so the target changes only at the rename. Reading checks its bound against the
 * reported size first and against the bytes received afterwards. Descriptors are held by a guard,
 * so the early error returns close them too.
 */
#include "platform/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/core/LargePages.h"

namespace oil {
namespace {

// The default argument reads errno at the call, so the call has to follow the failed system call
// directly; where other calls come between, the saved code is passed.
Error SystemError(const char* action, const std::string& path, int code = errno) {
  return Error{std::string("cannot ") + action + " '" + path + "': " + std::strerror(code)};
}

// Closes the descriptor however the function that opened it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// A bare name such as "save.dat" has an empty parent path, which open would refuse, so it becomes
// ".".
std::string DirectoryOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// The byte offset of the first byte that doesn't belong to a well-formed UTF-8 sequence, or
// npos when all of them do. Overlong forms, surrogates and values above U+10FFFF are rejected.
size_t FirstInvalidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    // 0 marks a byte that cannot start a sequence: a continuation byte (80 to BF), C0 and C1,
    // which could only begin overlong forms, and F5 upwards.
    size_t length = byte < 0x80                    ? 1
                    : byte >= 0xC2 && byte <= 0xDF ? 2
                    : byte >= 0xE0 && byte <= 0xEF ? 3
                    : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || i + length > text.size()) return i;
    // Only the second byte has a narrower range after some lead bytes: E0 and F0 raise the low
    // limit against overlong forms, ED lowers the high one against surrogates, F4 against values
    // past U+10FFFF. For ED A0 80, which would be U+D800, A0 is above 9F, so the offset of ED is
    // returned.
    unsigned char low = 0x80, high = 0xBF;
    if (byte == 0xE0) low = 0xA0;
    if (byte == 0xED) high = 0x9F;
    if (byte == 0xF0) low = 0x90;
    if (byte == 0xF4) high = 0x8F;
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

Error TooLarge(const std::string& path, size_t maxBytes) {
  return Error{"cannot read '" + path + "': larger than " + std::to_string(maxBytes) +
               " bytes, the most this file may hold"};
}

}  // namespace

Result<std::vector<std::uint8_t>> FileSystem::ReadBytes(const std::string& path, size_t maxBytes) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return SystemError("read", path);
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return SystemError("read", path);
  if (S_ISDIR(info.st_mode)) return SystemError("read", path, EISDIR);
  // Devices and pipes report no size (or a wrong one): the bound is checked while reading.
  if (info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes)
    return TooLarge(path, maxBytes);
  std::vector<std::uint8_t> bytes;
  // The reported size only saves reallocations; the loop reads to end-of-file, so a file that
  // grows meanwhile is still taken up to the bound.
  bytes.reserve(std::min(static_cast<size_t>(info.st_size), maxBytes));
  OfferLargePages(bytes.data(), bytes.capacity());
  std::uint8_t chunk[65536];
  for (;;) {
    ssize_t got = ::read(file.fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemError("read", path);
    if (got == 0) return bytes;
    // The subtraction cannot wrap, since bytes never grows past maxBytes. With a bound of 100 and
    // 90 bytes held, 10 more are accepted and 11 are refused.
    if (static_cast<size_t>(got) > maxBytes - bytes.size()) return TooLarge(path, maxBytes);
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

Status FileSystem::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // The process id keeps two processes apart and the counter keeps threads and repeated writes
  // apart; O_EXCL refuses a name that exists already.
  static std::atomic<unsigned> sequence{0};
  std::string temporary =
      path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(sequence++);
  Descriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
  if (file.fd < 0) return SystemError("write", path);
  // The code is passed by value, so it is fixed before unlink can overwrite errno.
  auto fail = [&](int code) {
    ::unlink(temporary.c_str());
    return SystemError("write", path, code);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return fail(errno);
    done += static_cast<size_t>(put);
  }
  // The data has to be on disk before the rename, or a power cut could leave the target's name on
  // a file with missing contents.
  if (::fsync(file.fd) != 0) return fail(errno);
  int closed = ::close(file.fd);
  // Cleared even when close failed: the number may already belong to a file another thread opened,
  // and the guard must not close that one.
  file.fd = -1;
  if (closed != 0) return fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  // The rename itself survives a power cut only once the directory is flushed too.
  Descriptor directory{::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // The new file is already in place here, so a failed flush of the directory is not reported.
  if (directory.fd >= 0) ::fsync(directory.fd);
  return Status::Ok();
}

Result<std::string> FileSystem::ReadText(const std::string& path, size_t maxBytes) {
  Result<std::vector<std::uint8_t>> bytes = ReadBytes(path, maxBytes);
  if (!bytes) return Error{bytes.error()};
  std::string text(bytes->begin(), bytes->end());
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  size_t bad = FirstInvalidUtf8(text);
  // The offset counts from the start of the file: after a dropped three-byte mark, a bad byte at
  // index 5 of the text is reported as 8.
  if (bad != std::string_view::npos)
    return Error{"'" + path + "' is not UTF-8 text: bad byte at offset " +
                 std::to_string(bad + (bytes->size() - text.size()))};
  return text;
}

Status FileSystem::WriteText(const std::string& path, const std::string& text) {
  return WriteBytes(path,
                    std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool FileSystem::Exists(const std::string& path) {
  // This overload reports through the error code instead of throwing; a path that cannot be
  // examined counts as absent.
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

Status FileSystem::Delete(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError("delete", path);
  return Status::Ok();
}

Status FileSystem::CreateDirectories(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return SystemError("create directory", path, error.value());
  return Status::Ok();
}

}  // namespace oil
