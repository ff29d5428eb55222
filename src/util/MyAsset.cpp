#include "util/MyAsset.h"

#include "platform/scene/Instantiate.h"

namespace {

oil::GameObject* MadeOrLog(oil::Result<oil::GameObject*> made) {
  if (made) return made.value();
  oil::Log::Error(made.error());
  return nullptr;
}

}  // namespace

oil::GameObject* MyAsset::InstantiateOrLog(const std::shared_ptr<oil::Template>& source) {
  return source ? MadeOrLog(oil::Instantiate(*source)) : nullptr;
}

oil::GameObject* MyAsset::InstantiateOrLog(const std::shared_ptr<oil::Template>& source,
                                           oil::Vector3 position, oil::Quaternion rotation) {
  return source ? MadeOrLog(oil::Instantiate(*source, position, rotation)) : nullptr;
}

oil::GameObject* MyAsset::InstantiateOrLog(const std::string& path) {
  return InstantiateOrLog(LoadOrLog<oil::Template>(path));
}
