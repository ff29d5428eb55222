/*
 * Reads a text file whole into a shared TextAsset, passing on any read error; a static initialiser
 * registers this loader for .txt, .csv and .json.
 */
#include "platform/TextAsset.h"

#include "platform/Assets.h"
#include "platform/FileSystem.h"

namespace oil {
namespace {
const bool registered = Assets::RegisterLoader<TextAsset>({".txt", ".csv", ".json"}, &TextAsset::LoadFile);
}  // namespace

Result<std::shared_ptr<TextAsset>> TextAsset::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file);
  if (!text) return Error{text.error()};
  return std::make_shared<TextAsset>(std::move(text.value()));
}

}  // namespace oil
