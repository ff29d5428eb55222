/*
 * Appends the stream's opening bytes, numbers and text to the buffer. Numbers go out lowest byte
 * first by shifting, which does not depend on the machine's byte order, and floating-point values
 * go out as their bit patterns.
 */
#include "services/SerialWriter.h"

#include <bit>
#include <limits>

void SerialWriter::Header() {
  bytes_.insert(bytes_.end(), std::begin(serial::MAGIC), std::end(serial::MAGIC));
  bytes_.push_back(serial::FORMAT_VERSION);
}

void SerialWriter::U32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void SerialWriter::I64(std::int64_t value) {
  auto bits = static_cast<std::uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8)
    bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void SerialWriter::F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

void SerialWriter::F64(double value) { I64(std::bit_cast<std::int64_t>(value)); }

void SerialWriter::Text(std::string_view text) {
  U32(Count(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

std::uint32_t SerialWriter::Count(std::size_t size) {
  // Fail only records the error and writing goes on, so 0 stands in for the size; Write then
  // returns the error instead of the bytes.
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    Fail("a text or list of " + std::to_string(size) + " elements is too long to store");
    return 0;
  }
  return static_cast<std::uint32_t>(size);
}

void SerialWriter::PatchU32(std::size_t at, std::uint32_t value) {
  // Overwrites four bytes that must already be in the buffer; nothing is inserted.
  for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
