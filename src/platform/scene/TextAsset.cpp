/*
 * Registers the loader for .txt, .csv and .json during static initialisation; it reads a file up
 * to the size limit and hands a read error on.
 */
#include "platform/scene/TextAsset.h"

#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"

namespace oil {
namespace {
const bool registered =
    Assets::RegisterLoader<TextAsset>({".txt", ".csv", ".json"}, &TextAsset::LoadFile);
}  // namespace

Result<std::shared_ptr<TextAsset>> TextAsset::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file, MAX_FILE_BYTES);
  if (!text) return Error{text.error()};
  return std::make_shared<TextAsset>(std::move(text.value()));
}

}  // namespace oil
