// Stored objects from arbitrary bytes: MIO::Serialize::Load (both the text under the key and
// Base64 of the bytes) and MIO::LoadFromBinaryFile must fail cleanly or give an object that
// writes back to a stream which reads back to the same stream.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "../tests/services/SerialSamples.h"
#include "platform/io/SettingsStore.h"
#include "services/Base64.h"
#include "services/MIOSerialize.h"

namespace {

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    char name[] = "/tmp/fuzz_serialize_XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  return folder;
}

void CheckStable(const samples::Tree& tree) {
  auto first = SerialWriter::Write(tree);
  if (!first) std::abort();
  auto again = SerialReader::Read<samples::Tree>(first.value());
  if (!again || !again.value()) std::abort();
  auto second = SerialWriter::Write(*again.value());
  if (!second || second.value() != first.value()) std::abort();
}

void CheckLoaded(const oil::Result<std::shared_ptr<samples::Tree>>& loaded) {
  if (loaded && loaded.value()) CheckStable(*loaded.value());
  if (!loaded && loaded.error().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!oil::SettingsStore::IsOpen() && !oil::SettingsStore::Open(ScratchFolder() + "/settings.db"))
    std::abort();
  std::span<const std::uint8_t> bytes(data, size);

  oil::SettingsStore::SetString("raw", std::string(bytes.begin(), bytes.end()));
  CheckLoaded(MIO::Serialize::Load<samples::Tree>("raw"));
  oil::SettingsStore::SetString("encoded", Base64::Encode(bytes));
  CheckLoaded(MIO::Serialize::Load<samples::Tree>("encoded"));

  const std::string file = ScratchFolder() + "/input.bin";
  if (!MIO::FileSaveBinary(file, bytes)) std::abort();
  CheckLoaded(MIO::LoadFromBinaryFile<samples::Tree>(file));
  return 0;
}
