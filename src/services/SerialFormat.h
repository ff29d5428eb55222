#pragma once
// The byte vocabulary of our object serialisation (SerialWriter, SerialReader).
//
// A stream is the magic "OILS", a format version byte and one root value; nothing may follow.
// Every value starts with a tag byte. Numbers are little-endian; lengths and counts are u32.
//   Null
//   Bool      one byte, 0 or 1
//   Int       8 bytes, two's complement (every integral and enum field)
//   Float     4 bytes IEEE 754 single;  Double  8 bytes IEEE 754 double
//   String    length, bytes
//   Sequence  count, values;            Map  count, key and value pairs
//   Object    id, type name (length, bytes), type version, field count, then per field its
//             name (length, bytes) and value. Objects held by shared_ptr get ids 1, 2, 3... in
//             the order they are first written; plain members have id 0.
//   Reference id of an object held by shared_ptr that was written before, so that shared
//             objects come back shared.
//
// A type takes part by naming itself and listing its fields once, for writing and reading:
//
//   struct HighScores {
//     static constexpr const char* serialName = "HighScores";
//     static constexpr std::uint32_t serialVersion = 2;
//     std::vector<int> scores;
//     std::string player;
//     template <class Archive> void Serialize(Archive& archive) {
//       archive.Field("scores", scores);
//       if (archive.version() >= 2) archive.Field("player", player);
//     }
//   };
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace serial {

inline constexpr char MAGIC[4] = {'O', 'I', 'L', 'S'};
inline constexpr std::uint8_t FORMAT_VERSION = 1;
// Values nested deeper than this (each list, map entry, object and field counts one level)
// are refused by writer and reader alike, so that hostile bytes cannot exhaust the stack.
inline constexpr int MAX_DEPTH = 200;

enum class Tag : std::uint8_t {
  Null = 0,
  Bool,
  Int,
  Float,
  Double,
  String,
  Sequence,
  Map,
  Object,
  Reference,
};

template <class T>
concept Serializable = requires(T& value) {
  { T::serialName } -> std::convertible_to<std::string_view>;
  { T::serialVersion } -> std::convertible_to<std::uint32_t>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

}  // namespace serial
