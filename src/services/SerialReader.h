/*
 * Read checks the header and passes the root to Value, which reads a tag and lets ValueWithTag
 * pick the branch for the C++ type at compile time. For an object, ObjectBody calls the type's
 * Serialize, which comes back through Field for each member, so the stream is followed in the
 * order in which the type lists its fields. The error text doubles as the stop flag: once it is
 * set the remaining steps return early, and Read hands out the error instead of the partly built
 * graph.
 */
#pragma once
// Reads back what SerialWriter wrote. Bytes it did not write fail cleanly: every length and
// count is checked against what is left, nesting is bounded, types, versions and field names
// must match, and the first problem ends the read with a message naming its byte offset.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Result.h"
#include "services/SerialFormat.h"

class SerialReader {
 public:
  // The root object, none when the stream holds a null root, or the first problem found.
  template <serial::Serializable T>
  static oil::Result<std::shared_ptr<T>> Read(std::span<const std::uint8_t> bytes) {
    SerialReader reader(bytes);
    // The root is read as a shared_ptr because the writer stores it as one: it carries object id
    // 1, and a Null tag leaves it empty.
    std::shared_ptr<T> root;
    if (reader.Header()) reader.Value(root);
    if (reader.ok() && reader.at_ != bytes.size()) reader.Fail("bytes after the end of the data");
    if (!reader.ok()) return oil::Error{reader.error_};
    return root;
  }

  // Called from a type's Serialize(): the next stored field must have this name.
  template <class T>
  void Field(std::string_view name, T& value) {
    if (!ok()) return;
    // Without this test, a type that asks for more fields than were stored would read on into
    // whatever follows the object.
    if (fieldsRead_ == fieldCount_) return Fail("no field '" + std::string(name) + "' stored");
    ++fieldsRead_;
    std::string stored;
    if (!Text(stored)) return;
    // Names are compared in sequence, not searched for, so the order of the Field calls in a
    // Serialize is part of the stored format.
    if (stored != name)
      return Fail("field '" + std::string(name) + "' expected, found '" + stored + "'");
    Value(value);
  }
  // The version the object being read was written with.
  std::uint32_t version() const { return version_; }

 private:
  explicit SerialReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool ok() const { return error_.empty(); }
  void Fail(const std::string& message);
  bool Header();
  bool TagByte(serial::Tag& tag);
  bool Byte(std::uint8_t& value);
  bool U32(std::uint32_t& value);
  bool I64(std::int64_t& value);
  bool F32(float& value);
  bool F64(double& value);
  bool Text(std::string& text);
  // Reads a count of elements that take at least `minBytes` each, refusing counts that the
  // remaining bytes cannot hold.
  bool Count(std::uint32_t& count, std::size_t minBytes);
  bool Expect(serial::Tag found, serial::Tag expected);
  bool Deeper();

  template <class T>
  void Value(T& value) {
    serial::Tag tag;
    if (!TagByte(tag) || !Deeper()) return;
    // depth_ stays raised while nested values are read and is lowered once this one is done, so it
    // measures nesting, not the number of values.
    ValueWithTag(tag, value);
    --depth_;
  }

  template <class T>
  void ValueWithTag(serial::Tag tag, T& value) {
    using serial::Tag;
    if constexpr (std::is_same_v<T, bool>) {
      std::uint8_t byte = 0;
      if (!Expect(tag, Tag::Bool) || !Byte(byte)) return;
      if (byte > 1) return Fail("a bool holds " + std::to_string(byte));
      value = byte == 1;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      // The tag has been consumed already, so the number goes through ValueWithTag; Value would
      // take the next byte for another tag.
      ValueWithTag(tag, number);
      value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
      std::int64_t number = 0;
      if (!Expect(tag, Tag::Int) || !I64(number)) return;
      // Integers are all stored in 64 bits and narrowed here: 300 for a uint8_t or −1 for an
      // unsigned field fails instead of wrapping.
      if (!std::in_range<T>(number)) return Fail(std::to_string(number) + " is out of range");
      value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, float>) {
      if (Expect(tag, Tag::Float)) F32(value);
    } else if constexpr (std::is_same_v<T, double>) {
      if (Expect(tag, Tag::Double)) F64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (Expect(tag, Tag::String)) Text(value);
    } else if constexpr (serial::IsVector<T>::value) {
      std::uint32_t count = 0;
      // An element takes at least its tag byte, hence the minimum of 1. A huge count in a short
      // stream is refused before the loop starts.
      if (!Expect(tag, Tag::Sequence) || !Count(count, 1)) return;
      value.clear();
      for (std::uint32_t i = 0; i < count && ok(); ++i) {
        typename T::value_type element{};
        Value(element);
        value.push_back(std::move(element));
      }
    } else if constexpr (serial::IsMap<T>::value) {
      std::uint32_t count = 0;
      // An entry is at least two tag bytes, one for the key and one for the value.
      if (!Expect(tag, Tag::Map) || !Count(count, 2)) return;
      value.clear();
      for (std::uint32_t i = 0; i < count && ok(); ++i) {
        typename T::key_type key{};
        typename T::mapped_type element{};
        Value(key);
        Value(element);
        // emplace does not replace an existing entry, so a repeated key shows in its result and
        // ends the read.
        if (ok() && !value.emplace(std::move(key), std::move(element)).second)
          Fail("a map key is stored twice");
      }
    } else if constexpr (serial::IsOptional<T>::value) {
      // An optional has no tag of its own: Null means empty, and any other tag already belongs to
      // the contained value.
      if (tag == Tag::Null) return value.reset();
      ValueWithTag(tag, value.emplace());
    } else if constexpr (serial::IsSharedPtr<T>::value) {
      SharedObject(tag, value);
    } else {
      static_assert(serial::Serializable<T>, "type cannot be serialised");
      std::uint32_t id = 0;
      if (!Expect(tag, Tag::Object) || !U32(id)) return;
      // Plain members are never referred to, so they have id 0 and take no place in shared_.
      if (id != 0) return Fail("a member object carries id " + std::to_string(id));
      ObjectBody(value);
    }
  }

  template <serial::Serializable T>
  void SharedObject(serial::Tag tag, std::shared_ptr<T>& value) {
    using serial::Tag;
    value.reset();
    std::uint32_t id = 0;
    if (tag == Tag::Null) return;
    if (tag == Tag::Reference) {
      if (!U32(id)) return;
      // Ids start at 1 and index shared_ at id − 1; an id of 0 would wrap around there.
      if (id == 0 || id > shared_.size())
        return Fail("reference to unknown object " + std::to_string(id));
      const Shared& target = shared_[id - 1];
      // The pointer is stored as void, so this name comparison is what makes the cast below valid.
      // It needs a distinct serialName for each shared type.
      if (target.typeName != T::serialName) return Fail(WrongType(target.typeName, T::serialName));
      if (!target.complete) return Fail(std::string("a '") + T::serialName + "' contains itself");
      value = std::static_pointer_cast<T>(target.object);
      return;
    }
    if (!Expect(tag, Tag::Object) || !U32(id)) return;
    // Ids must arrive without gaps: after two shared objects only 3 is accepted. This keeps id − 1
    // the right index for references.
    if (id != shared_.size() + 1) return Fail("object id " + std::to_string(id) + " out of order");
    auto object = std::make_shared<T>();
    // Entered before its body is read, so that objects nested in it get the following ids and a
    // reference back to it is recognised as a cycle.
    shared_.push_back(Shared{T::serialName, object, false});
    ObjectBody(*object);
    if (!ok()) return;
    // Looked up again by index, because nested objects may have made shared_ grow and move its
    // elements.
    shared_[id - 1].complete = true;
    value = std::move(object);
  }

  template <serial::Serializable T>
  void ObjectBody(T& object) {
    std::string typeName;
    std::uint32_t storedVersion = 0, storedFields = 0;
    if (!Text(typeName)) return;
    if (typeName != T::serialName) return Fail(WrongType(typeName, T::serialName));
    // A field takes at least 5 bytes: 4 for the length of its name and 1 for the tag of its value.
    if (!U32(storedVersion) || !Count(storedFields, 5)) return;
    // Older versions are let through; Serialize can ask version() and leave out fields that did
    // not exist then.
    if (storedVersion > T::serialVersion)
      return Fail("'" + typeName + "' version " + std::to_string(storedVersion) +
                  " is newer than this program's " + std::to_string(T::serialVersion));
    // Serialize may lead back here for a nested object, so the outer object's version and counters
    // are set aside and restored afterwards.
    std::uint32_t outerVersion = std::exchange(version_, storedVersion);
    std::uint32_t outerCount = std::exchange(fieldCount_, storedFields);
    std::uint32_t outerRead = std::exchange(fieldsRead_, 0);
    object.Serialize(*this);
    // Fields the type did not ask for cannot be skipped; left unread, they would be taken for the
    // next value.
    if (ok() && fieldsRead_ != fieldCount_)
      Fail("'" + typeName + "' has " + std::to_string(fieldCount_) + " fields stored, " +
           std::to_string(fieldsRead_) + " known");
    version_ = outerVersion;
    fieldCount_ = outerCount;
    fieldsRead_ = outerRead;
  }

  static std::string WrongType(std::string_view stored, std::string_view wanted);

  // One shared object met so far; `complete` is false while its body is still being read.
  struct Shared {
    std::string_view typeName;  // a type's static serialName
    std::shared_ptr<void> object;
    bool complete;
  };
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::string error_;
  int depth_ = 0;
  std::uint32_t version_ = 0, fieldCount_ = 0, fieldsRead_ = 0;
  std::vector<Shared> shared_;
};
