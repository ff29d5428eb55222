/*
 * Creates objects from templates and turns a failure into a log line and a null result, which
 * callers have to check for. The overloads taking a template pass the outcome through MadeOrLog,
 * and the one taking a path loads the template first and hands it on.
 */
#include "util/MyAsset.h"

#include "platform/scene/Instantiate.h"

namespace {

oil::GameObject* MadeOrLog(oil::Result<oil::GameObject*> made) {
  if (made) return made.value();
  oil::Log::Error(made.error());
  return nullptr;
}

}  // namespace

void MyAsset::LogLoadFailure(const std::string& path, const std::type_info& type,
                             const std::string& reason, const std::string& shown) {
  // Tells an asset that is absent from one that exists but did not load; only the second message
  // carries the reason.
  if (!oil::Assets::Exists(path, type)) oil::Log::Error("Not found " + shown);
  else oil::Log::Error("Cannot load " + path + ": " + reason);
}

oil::GameObject* MyAsset::InstantiateOrLog(const std::shared_ptr<oil::Template>& source) {
  // An empty source gives null without a log line here.
  return source ? MadeOrLog(oil::Instantiate(*source)) : nullptr;
}

oil::GameObject* MyAsset::InstantiateOrLog(const std::shared_ptr<oil::Template>& source,
                                           oil::Vector3 position, oil::Quaternion rotation) {
  return source ? MadeOrLog(oil::Instantiate(*source, position, rotation)) : nullptr;
}

oil::GameObject* MyAsset::InstantiateOrLog(const std::shared_ptr<oil::Template>& source,
                                           oil::Transform& parent) {
  return source ? MadeOrLog(oil::Instantiate(*source, &parent, false)) : nullptr;
}

void MyAsset::DiscardWithout(oil::GameObject& made, const std::string& what) {
  // Logged first, while the object is still there to give its name.
  oil::Log::Error(made.name + ": " + what);
  oil::Destroy(&made);
}

oil::GameObject* MyAsset::InstantiateOrLog(const std::string& path) {
  return InstantiateOrLog(LoadOrLog<oil::Template>(path));
}
