#pragma once
// Whole-file reads and writes. Paths are used as given. Every failure comes back as a value
// naming the path and the system's reason.
//
// Writes go to a temporary file beside the target, are flushed to disk and then renamed over
// it, so a crash leaves either the old file or the new one, never a part of it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace oil {

class FileSystem {
 public:
  // Whole-file reads stop at a size the caller's feature needs; a larger (or endless) file is
  // an error naming the path and the bound, never a read without end.
  static constexpr size_t DEFAULT_MAX_BYTES = 64 << 20;

  static Result<std::vector<std::uint8_t>> ReadBytes(const std::string& path,
                                                     size_t maxBytes = DEFAULT_MAX_BYTES);
  static Status WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
  // Reads UTF-8 text; a byte-order mark at the start is dropped. Bytes that are not UTF-8 are
  // an error naming the offset of the first bad byte.
  static Result<std::string> ReadText(const std::string& path, size_t maxBytes = DEFAULT_MAX_BYTES);
  // Writes the text's bytes as they are, without a byte-order mark.
  static Status WriteText(const std::string& path, const std::string& text);

  static bool Exists(const std::string& path);
  // Deletes a file; a file that is already absent is not an error.
  static Status Delete(const std::string& path);
  // Creates the directory and any missing parents; existing ones are fine.
  static Status CreateDirectories(const std::string& path);
};

}  // namespace oil
