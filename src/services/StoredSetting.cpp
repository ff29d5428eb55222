/*
 * Each typed read fetches the stored variant once, returns the default silently when the key is
 * absent, and returns the value when its type and range fit. Otherwise it warns and falls back to
 * the default. Nothing is written back, so an unusable value stays in the store and is reported
 * again on the next read.
 */
#include "services/StoredSetting.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"

using oil::SettingsStore;
using oil::SettingValue;

namespace {

std::string Describe(const SettingValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return "the int " + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) {
    // to_chars writes the shortest text that reads back as the same float, 0.1 for 0.1f, without a
    // terminating zero, so the string is cut at the returned end.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, *f).ptr;
    return "the float " + std::string(text, end);
  }
  return "the text \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

void StoredSetting::Warn(const std::string& key, const std::string& meaning,
                         const std::string& defText) {
  std::optional<SettingValue> stored = SettingsStore::Stored(key);
  if (!stored) return;
  oil::Log::Warning("settings key \"" + key + "\" holds " + Describe(*stored) + ", not " + meaning +
                    "; using " + defText);
}

std::int32_t StoredSetting::Int(const std::string& key, std::int32_t def,
                                const std::string& defText, std::int32_t low, std::int32_t high,
                                const std::string& meaning) {
  std::optional<SettingValue> stored = SettingsStore::Stored(key);
  if (!stored) return def;
  // The type must match exactly: a stored float 1.0 is refused for an int key. Both bounds are
  // inclusive.
  const auto* value = std::get_if<std::int32_t>(&*stored);
  if (value && *value >= low && *value <= high) return *value;
  Warn(key, meaning, defText);
  return def;
}

std::int32_t StoredSetting::Int(const std::string& key, std::int32_t def,
                                const std::string& defText) {
  return Int(key, def, defText, INT32_MIN, INT32_MAX, "an int");
}

float StoredSetting::Float(const std::string& key, float def, const std::string& defText) {
  std::optional<SettingValue> stored = SettingsStore::Stored(key);
  if (!stored) return def;
  if (const auto* value = std::get_if<float>(&*stored)) return *value;
  Warn(key, "a float", defText);
  return def;
}

// Goes through the unrestricted int read, so a stored 2 gives true, while a stored text warns and
// gives def.
bool StoredSetting::Bool(const std::string& key, bool def) {
  return Int(key, def ? 1 : 0, std::string(def ? "1" : "0") + " (the default)") != 0;
}

std::string StoredSetting::String(const std::string& key, const std::string& def,
                                  const std::string& defText,
                                  const std::vector<std::string>& allowed) {
  std::optional<SettingValue> stored = SettingsStore::Stored(key);
  // def is returned as given, without being checked against allowed.
  if (!stored) return def;
  const auto* value = std::get_if<std::string>(&*stored);
  if (value && std::find(allowed.begin(), allowed.end(), *value) != allowed.end()) return *value;
  std::string meaning;
  // Allowed values a, b and c read as "a", "b" or "c"; a single one gets no separator.
  for (size_t i = 0; i < allowed.size(); ++i)
    meaning += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + ("\"" + allowed[i] + "\"");
  Warn(key, meaning, defText);
  return def;
}
