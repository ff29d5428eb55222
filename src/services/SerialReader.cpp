/*
 * Decodes the basic pieces of a stream for the templates in the header, which decide what each
 * piece means. The number readers are built on Byte, which checks the bounds and moves the
 * position; Text takes its characters in one block after Count has checked the length. Nothing is
 * thrown: the first message stays in the reader and makes later reads return false.
 */
#include "services/SerialReader.h"

#include <algorithm>
#include <bit>

namespace {

const char* TagName(serial::Tag tag) {
  switch (tag) {
    case serial::Tag::Null: return "null";
    case serial::Tag::Bool: return "bool";
    case serial::Tag::Int: return "integer";
    case serial::Tag::Float: return "float";
    case serial::Tag::Double: return "double";
    case serial::Tag::String: return "text";
    case serial::Tag::Sequence: return "list";
    case serial::Tag::Map: return "map";
    case serial::Tag::Object: return "object";
    case serial::Tag::Reference: return "reference";
  }
  return "unknown";
}

}  // namespace

void SerialReader::Fail(const std::string& message) {
  // Only the first message counts, as later failures follow from it. at_ is already past the bytes
  // consumed, so a bad value is normally reported at the offset just after it.
  if (ok()) error_ = "serialised data broken at byte " + std::to_string(at_) + ": " + message;
}

bool SerialReader::Header() {
  // The size is tested first because std::equal reads four bytes of bytes_ without a bound of its
  // own; the extra 1 is the version byte.
  if (bytes_.size() < sizeof serial::MAGIC + 1 ||
      !std::equal(std::begin(serial::MAGIC), std::end(serial::MAGIC), bytes_.begin())) {
    Fail("not serialised data of this program");
    return false;
  }
  at_ = sizeof serial::MAGIC;
  std::uint8_t format = 0;
  Byte(format);
  if (format != serial::FORMAT_VERSION) {
    Fail("format version " + std::to_string(format) + " is not " +
         std::to_string(serial::FORMAT_VERSION));
    return false;
  }
  return true;
}

bool SerialReader::Byte(std::uint8_t& value) {
  if (!ok()) return false;
  if (at_ >= bytes_.size()) {
    Fail("data ends too early");
    return false;
  }
  value = bytes_[at_++];
  return true;
}

bool SerialReader::TagByte(serial::Tag& tag) {
  std::uint8_t byte = 0;
  if (!Byte(byte)) return false;
  // Reference is the highest tag, so this bound has to move when a tag is added after it.
  if (byte > static_cast<std::uint8_t>(serial::Tag::Reference)) {
    // Steps back so that the message names the tag itself: a bad tag at byte 5 is reported at 5,
    // not 6.
    --at_;
    Fail("unknown value tag " + std::to_string(byte));
    return false;
  }
  tag = static_cast<serial::Tag>(byte);
  return true;
}

bool SerialReader::U32(std::uint32_t& value) {
  std::uint8_t byte = 0;
  std::uint32_t result = 0;
  // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300.
  for (int shift = 0; shift < 32; shift += 8) {
    if (!Byte(byte)) return false;
    result |= static_cast<std::uint32_t>(byte) << shift;
  }
  value = result;
  return true;
}

bool SerialReader::I64(std::int64_t& value) {
  std::uint32_t low = 0, high = 0;
  if (!U32(low) || !U32(high)) return false;
  // The halves are joined unsigned and converted last; eight FF bytes become −1.
  value = static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32 | low);
  return true;
}

bool SerialReader::F32(float& value) {
  std::uint32_t bits = 0;
  if (!U32(bits)) return false;
  value = std::bit_cast<float>(bits);
  return true;
}

bool SerialReader::F64(double& value) {
  std::int64_t bits = 0;
  if (!I64(bits)) return false;
  value = std::bit_cast<double>(bits);
  return true;
}

bool SerialReader::Text(std::string& text) {
  std::uint32_t length = 0;
  // The block copy below has no check of its own and relies on this one.
  if (!Count(length, 1)) return false;
  text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
  at_ += length;
  return true;
}

bool SerialReader::Count(std::uint32_t& count, std::size_t minBytes) {
  if (!U32(count)) return false;
  // Divides what is left instead of multiplying the count, so nothing can overflow. With 10 bytes
  // left and minBytes 2, a count of 5 passes and 6 fails. minBytes must not be 0.
  if (count > (bytes_.size() - at_) / minBytes) {
    Fail("a length of " + std::to_string(count) + " runs past the end of the data");
    return false;
  }
  return true;
}

bool SerialReader::Expect(serial::Tag found, serial::Tag expected) {
  if (found == expected) return true;
  Fail(std::string("expected ") + TagName(expected) + ", found " + TagName(found));
  return false;
}

bool SerialReader::Deeper() {
  // Depth 200 still passes and 201 fails. The caller lowers depth_ again after the value; after a
  // failure it stays raised, as the read is over.
  if (++depth_ <= serial::MAX_DEPTH) return true;
  Fail("values nested deeper than " + std::to_string(serial::MAX_DEPTH));
  return false;
}

std::string SerialReader::WrongType(std::string_view stored, std::string_view wanted) {
  return "a '" + std::string(stored) + "' is stored where a '" + std::string(wanted) +
         "' is expected";
}
