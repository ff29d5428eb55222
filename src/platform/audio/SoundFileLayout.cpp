/*
 * Tells from the first twelve bytes which container a file claims to be, then walks that container
 * by its own length fields. Only headers are read and sample bytes are stepped over, so a large
 * file costs a few small reads. Each check returns at the first mismatch it meets. The overload
 * for memory wraps the buffer in a reader and goes through the same walk.
 */
#include "platform/audio/SoundFileLayout.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace oil {
namespace {

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

std::string Bytes(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// RIFF: "RIFF" <size> "WAVE", then chunks of <id> <size> <bytes, padded to an even count>.
std::string CheckWav(std::uint64_t size, const ReadAt& read) {
  unsigned char header[12];
  if (read(0, header, 12) != 12) return "";
  // The size field leaves out the eight bytes of the tag and itself: a 44-byte file says 36. The
  // sum is 64-bit, so a field near the 32-bit limit cannot wrap to a small number.
  const std::uint64_t claimed = std::uint64_t(Le32(header + 4)) + 8;
  if (claimed > size)
    return "its header claims " + Bytes(claimed) + " but the file holds " + Bytes(size) +
           ": it is cut short or its header is wrong";
  bool data = false;
  // Fewer than eight bytes left over cannot hold a chunk header and are ignored, as is whatever
  // follows the claimed size.
  for (std::uint64_t at = 12; at + 8 <= claimed;) {
    unsigned char chunk[8];
    if (read(at, chunk, 8) != 8) break;
    const std::uint64_t length = Le32(chunk + 4);
    const std::string id(reinterpret_cast<const char*>(chunk), 4);
    // The loop condition keeps at + 8 within the claimed size, so the subtraction in the message
    // cannot wrap.
    if (at + 8 + length > claimed)
      return "its \"" + id + "\" chunk claims " + Bytes(length) + " but only " +
             Bytes(claimed - at - 8) + " follow: it is cut short or its header is wrong";
    data = data || id == "data";
    // An odd chunk has a pad byte that its length does not count: 5 bytes at offset 12 put the
    // next chunk at 26.
    at += 8 + length + (length & 1);
  }
  return data ? "" : "it holds no \"data\" chunk of samples";
}

// Ogg: pages "OggS" <version 0> <flags> <granule 8> <serial 4> <sequence 4> <crc 4>
// <segments n> <n lacing values>, then the segments' bytes. A stream begins with a page
// flagged first (2) and ends with one flagged last (4).
std::string CheckOgg(std::uint64_t size, const ReadAt& read) {
  // Each serial maps to the sequence number its next page must carry.
  std::map<std::uint32_t, std::uint32_t> nextSequence;  // open streams by serial
  std::uint64_t at = 0;
  int pages = 0;
  while (at < size) {
    unsigned char page[27 + 255];
    if (read(at, page, 27) != 27)
      return "it ends in the middle of page " + std::to_string(pages + 1) + ": it is cut short";
    if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0)
      return "page " + std::to_string(pages + 1) + " is not where the one before it ends";
    const unsigned flags = page[5];
    const std::uint32_t serial = Le32(page + 14), sequence = Le32(page + 18);
    const unsigned segments = page[26];
    if (read(at + 27, page + 27, segments) != segments)
      return "it ends in the middle of page " + std::to_string(pages + 1) + ": it is cut short";
    std::uint64_t body = 0;
    // The lacing values add up to the length of the page's body, at most 255 * 255 = 65025 bytes.
    for (unsigned i = 0; i < segments; ++i) body += page[27 + i];
    ++pages;
    auto open = nextSequence.find(serial);
    if (flags & 2) {
      if (open != nextSequence.end())
        return "page " + std::to_string(pages) + " begins a stream that has begun already";
      // The first page sets the starting number itself, so a stream need not count from 0.
      open = nextSequence.emplace(serial, sequence).first;
    } else if (open == nextSequence.end()) {
      return "page " + std::to_string(pages) + " belongs to no stream that has begun";
    }
    if (sequence != open->second)
      return "page " + std::to_string(pages) + " is number " + std::to_string(sequence) +
             " of its stream, where " + std::to_string(open->second) +
             " should come: pages are "
             "missing";
    open->second = sequence + 1;
    at += 27 + segments + body;
    // The body was never read, so only this comparison notices that it is cut off.
    if (at > size)
      return "it ends in the middle of page " + std::to_string(pages) + ": it is cut short";
    // Forgetting a finished stream lets a later one reuse its serial, and leaves only unfinished
    // ones in the map.
    if (flags & 4) nextSequence.erase(open);
  }
  if (!nextSequence.empty())
    return "its stream stops after page " + std::to_string(pages) +
           " without its last page: it is cut short";
  return "";
}

}  // namespace

std::string CheckSoundFileLayout(std::uint64_t size, const ReadAt& read) {
  unsigned char start[12];
  std::size_t got = read(0, start, 12);
  // The count is tested first, so bytes that were not read are never compared.
  if (got >= 12 && std::memcmp(start, "RIFF", 4) == 0 && std::memcmp(start + 8, "WAVE", 4) == 0)
    return CheckWav(size, read);
  if (got >= 4 && std::memcmp(start, "OggS", 4) == 0) return CheckOgg(size, read);
  return "";
}

std::string CheckSoundFileLayout(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  return CheckSoundFileLayout(size, [&](std::uint64_t offset, void* out, std::size_t n) {
    // Past the end, the unsigned subtraction below would wrap to a huge count.
    if (offset >= size) return std::size_t{0};
    std::size_t count = std::min<std::uint64_t>(n, size - offset);
    std::memcpy(out, bytes + offset, count);
    return count;
  });
}

}  // namespace oil
