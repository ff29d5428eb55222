/*
 * Passes whole-file reads and writes to the platform's file system, and adds line splitting and a
 * float-to-byte conversion whose byte order is fixed by shifts, independent of the machine.
 */
#include <bit>

#include "services/MIO.h"

oil::Status MIO::FileSaveBinary(const std::string& fileName, std::span<const std::uint8_t> dat) {
  return oil::FileSystem::WriteBytes(fileName, dat);
}

oil::Result<std::vector<std::uint8_t>> MIO::FileLoadBinary(const std::string& fileName) {
  return oil::FileSystem::ReadBytes(fileName);
}

oil::Status MIO::FileSaveText(const std::string& fileName, const std::string& txt) {
  return oil::FileSystem::WriteText(fileName, txt);
}

oil::Result<std::string> MIO::FileLoadText(const std::string& fileName) {
  return oil::FileSystem::ReadText(fileName);
}

oil::Result<std::vector<std::string>> MIO::OpenReadToken(const std::string& FileName) {
  auto text = FileLoadText(FileName);
  if (!text) return oil::Error{text.error()};
  // Starting with one empty piece means lines.back() is valid from the first character; "a\n" ends
  // as "a" and "".
  std::vector<std::string> lines(1);
  for (char c : text.value()) {
    if (c == '\r' || c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

std::vector<float> MIO::ConvertBytesToFloats(std::span<const std::uint8_t> bt) {
  // The division rounds down: 10 bytes give 2 floats and the last 2 bytes are left out.
  std::vector<float> floats(bt.size() / 4);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    std::uint32_t bits = 0;
    // Goes from the highest byte down, so 00 00 80 3F becomes 0x3F800000, which is 1.0f.
    for (int k = 3; k >= 0; --k) bits = bits << 8 | bt[4 * i + k];
    floats[i] = std::bit_cast<float>(bits);
  }
  return floats;
}

std::vector<std::uint8_t> MIO::ConvertFloatsToBytes(std::span<const float> fl) {
  std::vector<std::uint8_t> bytes(fl.size() * 4);
  for (std::size_t i = 0; i < fl.size(); ++i) {
    auto bits = std::bit_cast<std::uint32_t>(fl[i]);
    for (int k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<std::uint8_t>(bits >> (8 * k));
  }
  return bytes;
}
