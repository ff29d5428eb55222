// The material file reader on any text: it gives a material or an error that names the file
// and the place in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool rooted = (oil::Assets::SetRoot(OILPOOL_DEFAULT_ASSET_DIR), true);
  (void)rooted;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto material = oil::Material::Parse(text, "Material/Fuzz.json");
  if (!material && material.error().rfind("Material/Fuzz.json: ", 0) != 0) std::abort();
  oil::Assets::UnloadUnused();
  return 0;
}
