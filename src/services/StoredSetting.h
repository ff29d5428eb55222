#pragma once
// Reads of the settings store that say so when a stored value cannot be used: of another type
// than its key's, or outside what the key means (a damaged or hand-edited store). The warning
// names the key, the value found and the default the game takes instead.
#include <cstdint>
#include <string>
#include <vector>

class StoredSetting {
 public:
  // An int key; `meaning` tells what its values stand for, e.g. "a music: 0 or 1".
  static std::int32_t Int(const std::string& key, std::int32_t def, const std::string& defText,
                          std::int32_t low, std::int32_t high, const std::string& meaning);
  static std::int32_t Int(const std::string& key, std::int32_t def, const std::string& defText);
  static float Float(const std::string& key, float def, const std::string& defText);
  // A boolean, kept as an int (any int other than 0 is true).
  static bool Bool(const std::string& key, bool def);
  // A text key that holds one of `allowed`.
  static std::string String(const std::string& key, const std::string& def,
                            const std::string& defText, const std::vector<std::string>& allowed);

 private:
  static void Warn(const std::string& key, const std::string& meaning, const std::string& defText);
};
