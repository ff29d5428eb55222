#pragma once
// The asset cache: content loaded by asset path (no extension) from the asset folder.
// Each asset type registers a loader with the file extensions it reads. Loaded assets are
// shared and cached; UnloadUnused() drops those that nothing else holds any more.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Result.h"
#include "platform/scene/Asset.h"

namespace oil {

class Assets {
 public:
  using LoadFn = std::function<Result<std::shared_ptr<Asset>>(const std::string& file)>;

  static void SetRoot(std::string directory);
  static const std::string& root();
  // The file that holds an asset path for a type, or an error that says why there is none:
  // not found, or there but not readable (a folder, or the system's reason such as
  // "Permission denied"), naming the file.
  static Result<std::string> Find(const std::string& path, const std::type_info& type);
  // The file that holds an asset path for a type, or "" when there is none.
  static std::string FileFor(const std::string& path, const std::type_info& type) {
    return Find(path, type).value_or("");
  }
  // True when no file of the path's extensions is there at all, readable or not.
  static bool Absent(const std::string& path, const std::type_info& type);

  template <class A>
  static Result<std::shared_ptr<A>> Load(const std::string& path) {
    auto r = Load(path, typeid(A));
    if (!r) return Error{r.error()};
    return std::static_pointer_cast<A>(r.value());
  }
  static Result<std::shared_ptr<Asset>> Load(const std::string& path, const std::type_info& type);
  static bool Exists(const std::string& path, const std::type_info& type) {
    return !FileFor(path, type).empty();
  }

  template <class A>
  static bool RegisterLoader(
      const std::vector<std::string>& extensions,
      std::function<Result<std::shared_ptr<A>>(const std::string& file)> load) {
    AddLoader(typeid(A), extensions,
              [load](const std::string& file) -> Result<std::shared_ptr<Asset>> {
                auto r = load(file);
                if (!r) return Error{r.error()};
                return std::shared_ptr<Asset>(r.value());
              });
    return true;
  }

  static void UnloadUnused();
  static void UnloadAll();
  static size_t cachedCount();

 private:
  static void AddLoader(std::type_index type, std::vector<std::string> extensions, LoadFn load);
};

}  // namespace oil
