#pragma once
// Object graphs kept under a settings key as Base64 (standard alphabet, padded) text of the
// serialised bytes. Neither operation saves the store.
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/io/SettingsStore.h"
#include "services/Base64.h"
#include "services/MIO.h"

class MIO::Serialize {
 public:
  template <serial::Serializable T>
  static oil::Status Save(const std::string& prefKey, const T& serializableObject) {
    auto bytes = SerialWriter::Write(serializableObject);
    if (!bytes) return oil::Error{"cannot store setting '" + prefKey + "': " + bytes.error()};
    oil::SettingsStore::SetString(prefKey, Base64::Encode(bytes.value()));
    return oil::Status::Ok();
  }

  // None when the key is missing (the store is left alone) or holds a null object; an error
  // when it holds something else than a T or anything that is not a stored object.
  template <serial::Serializable T>
  static oil::Result<std::shared_ptr<T>> Load(const std::string& prefKey) {
    if (!oil::SettingsStore::HasKey(prefKey)) return std::shared_ptr<T>();
    auto bytes = Base64::Decode(oil::SettingsStore::GetString(prefKey));
    if (!bytes) return oil::Error{"setting '" + prefKey + "': " + bytes.error()};
    auto object = SerialReader::Read<T>(bytes.value());
    if (!object) return oil::Error{"setting '" + prefKey + "': " + object.error()};
    return object;
  }
};
