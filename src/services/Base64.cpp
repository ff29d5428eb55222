/*
 * Converts bytes to Base64 text and back by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit values. Decode accepts just the form Encode writes, so a byte sequence has a
 * single valid text, and empty input gives empty output both ways.
 */
#include "services/Base64.h"

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of ALPHABET. '=' gives -1 like any foreign character, which is how misplaced padding
// is caught.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::size_t left = bytes.size() - i;
    // Missing bytes stay zero. The single byte 0x4D gives group 0x4D0000, whose first values 19
    // and 16 make "TQ==".
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (left > 2) group |= bytes[i + 2];
    text += ALPHABET[group >> 18 & 63];
    text += ALPHABET[group >> 12 & 63];
    text += left > 1 ? ALPHABET[group >> 6 & 63] : '=';
    text += left > 2 ? ALPHABET[group & 63] : '=';
  }
  return text;
}

oil::Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0)
    return oil::Error{"Base64 text of " + std::to_string(text.size()) +
                      " characters is not a whole number of groups"};
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Padding is counted in the last group alone; elsewhere '=' reaches SextetOf and fails.
    int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
    std::uint32_t group = 0;
    for (int k = 0; k < 4; ++k) {
      int sextet = k >= 4 - padding ? 0 : SextetOf(text[i + k]);
      if (sextet < 0)
        return oil::Error{"Base64 text has '" + std::string(1, text[i + k]) + "' at " +
                          std::to_string(i + k)};
      group = group << 6 | static_cast<std::uint32_t>(sextet);
    }
    // "TR==" would otherwise decode to the same byte as "TQ==".
    if ((padding == 1 && (group & 0xFF)) || (padding == 2 && (group & 0xFFFF)))
      return oil::Error{"Base64 text has stray bits in its last group"};
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}
