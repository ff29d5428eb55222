#pragma once
// A sound file's container checked against the bytes there are, before a decoder reads it: a
// WAV whose header or chunks claim more bytes than the file holds, an Ogg stream that stops
// in the middle of a page or before its last page (a file cut short), pages out of order.
// The decoders play what is there and say nothing of it; this says what is wrong.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace oil {

// Reads up to `n` bytes at `offset` into `out`, returning how many it read.
using ReadAt = std::function<std::size_t(std::uint64_t offset, void* out, std::size_t n)>;

// "" for a whole file, else what is wrong with it, in a few words that follow the file's name.
// Only WAV (RIFF) and Ogg are looked at; anything else gives "".
std::string CheckSoundFileLayout(std::uint64_t size, const ReadAt& read);
std::string CheckSoundFileLayout(const void* data, std::size_t size);

}  // namespace oil
