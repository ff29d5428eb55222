/*
 * Write passes the root to Value, which picks a branch by the static type. Object writes an
 * object's head and calls the type's Serialize, whose Field calls bring the members back to Value.
 * ids_ remembers the shared objects already numbered and inProgress_ those whose bodies are still
 * being written. An error does not stop the walk; the first one is kept, and Write returns it in
 * place of the bytes.
 */
#pragma once
// Writes an object graph in the format of SerialFormat.h. Shared objects are written once and
// referred to after that; an object that contains itself (a shared_ptr cycle) cannot be
// written and fails the write.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Result.h"
#include "services/SerialFormat.h"

class SerialWriter {
 public:
  // The whole stream for `root`, or the reason it cannot be written.
  template <serial::Serializable T>
  static oil::Result<std::vector<std::uint8_t>> Write(const T& root) {
    SerialWriter writer;
    writer.Header();
    // The aliasing constructor with an empty owner gives a shared_ptr that points at `root`
    // without owning it, so nothing is deleted. The root thereby becomes shared object 1, as the
    // reader expects.
    writer.Value(std::shared_ptr<const T>(std::shared_ptr<const T>(), &root));
    if (!writer.error_.empty()) return oil::Error{writer.error_};
    // A member of a local is not moved implicitly; without std::move the whole buffer would be
    // copied.
    return std::move(writer.bytes_);
  }

  // Called from a type's Serialize(); the writer never changes the value.
  template <class T>
  void Field(std::string_view name, T& value) {
    ++fields_;
    Text(name);
    Value(static_cast<const T&>(value));
  }
  // The version being written is always the type's own.
  std::uint32_t version() const { return version_; }

 private:
  SerialWriter() = default;
  void Header();
  void TagByte(serial::Tag tag) { bytes_.push_back(static_cast<std::uint8_t>(tag)); }
  void U32(std::uint32_t value);
  void I64(std::int64_t value);
  void F32(float value);
  void F64(double value);
  void Text(std::string_view text);
  std::uint32_t Count(std::size_t size);

  template <class T>
  void Value(const T& value) {
    // A value that is too deep is left out. depth_ is lowered on both paths, because its siblings
    // are still visited after the error.
    if (++depth_ > serial::MAX_DEPTH) {
      Fail("values nested deeper than " + std::to_string(serial::MAX_DEPTH));
    } else {
      ValueOfKind(value);
    }
    --depth_;
  }

  template <class T>
  void ValueOfKind(const T& value) {
    using serial::Tag;
    // bool comes before the integral branch because it is an integral type too and would otherwise
    // be stored as an Int.
    if constexpr (std::is_same_v<T, bool>) {
      TagByte(Tag::Bool);
      bytes_.push_back(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      // A 64-bit unsigned value above 2^63 − 1 would turn negative in the cast below.
      static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "u64 does not fit the Int tag");
      TagByte(Tag::Int);
      I64(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      TagByte(Tag::Float);
      F32(value);
    } else if constexpr (std::is_same_v<T, double>) {
      TagByte(Tag::Double);
      F64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      TagByte(Tag::String);
      Text(value);
    } else if constexpr (serial::IsVector<T>::value) {
      TagByte(Tag::Sequence);
      U32(Count(value.size()));
      for (const auto& element : value) Value(element);
    } else if constexpr (serial::IsMap<T>::value) {
      TagByte(Tag::Map);
      U32(Count(value.size()));
      for (const auto& [key, element] : value) {
        Value(key);
        Value(element);
      }
    } else if constexpr (serial::IsOptional<T>::value) {
      if (value) Value(*value);
      else TagByte(Tag::Null);
    } else if constexpr (serial::IsSharedPtr<T>::value) {
      if (value) SharedObject(value.get());
      else TagByte(Tag::Null);
    } else {
      static_assert(serial::Serializable<T>, "type cannot be serialised");
      Object(value, 0);
    }
  }

  template <serial::Serializable T>
  void SharedObject(const T* object) {
    // The address alone is not enough: an object and its first member can share one, and the type
    // name tells them apart.
    Identity identity{object, T::serialName};
    if (auto written = ids_.find(identity); written != ids_.end()) {
      // Found again while its own body is open, the object contains itself. The return below still
      // runs and is what ends the recursion.
      if (inProgress_.count(identity))
        Fail(std::string("a '") + T::serialName + "' contains itself");
      TagByte(serial::Tag::Reference);
      U32(written->second);
      return;
    }
    std::uint32_t id = static_cast<std::uint32_t>(ids_.size() + 1);
    // Numbered before the body is written, so a parent gets 1 and the first shared object inside
    // it 2, the order the reader checks.
    ids_.emplace(identity, id);
    inProgress_.insert(identity);
    Object(*object, id);
    inProgress_.erase(identity);
  }

  template <serial::Serializable T>
  void Object(const T& object, std::uint32_t id) {
    TagByte(serial::Tag::Object);
    U32(id);
    Text(T::serialName);
    U32(T::serialVersion);
    // The number of fields is known only after Serialize has run. An offset is kept, not a
    // pointer, since the buffer may move as it grows.
    std::size_t countAt = bytes_.size();
    U32(0);  // field count, filled in below
    // A nested object comes through here as well, so the outer version and field count are put
    // back at the end.
    std::uint32_t outerVersion = std::exchange(version_, T::serialVersion);
    std::size_t outerFields = std::exchange(fields_, 0);
    // Serialize() is written once for both directions, so it is not const.
    const_cast<T&>(object).Serialize(*this);
    PatchU32(countAt, Count(fields_));
    version_ = outerVersion;
    fields_ = outerFields;
  }

  void PatchU32(std::size_t at, std::uint32_t value);
  void Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
  }

  using Identity = std::pair<const void*, std::string_view>;
  std::vector<std::uint8_t> bytes_;
  std::map<Identity, std::uint32_t> ids_;
  std::set<Identity> inProgress_;
  std::uint32_t version_ = 0;
  std::size_t fields_ = 0;
  int depth_ = 0;
  std::string error_;
};
