#include "platform/scene/Assets.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>

#include "platform/scene/FieldCodec.h"

namespace oil {
namespace {

struct Loader {
  std::vector<std::string> extensions;
  Assets::LoadFn load;
};

std::map<std::type_index, Loader>& Loaders() {
  static std::map<std::type_index, Loader> loaders;
  return loaders;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
  return cache;
}

// An installed program finds its assets beside its own folder (<prefix>/bin and
// <prefix>/share/oilpool/assets). One run from the build tree finds the link to the source
// tree's assets that the build makes beside it, or one folder up for the tests and benchmarks.
std::string DefaultRoot() {
  std::filesystem::path base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  for (const std::filesystem::path& candidate :
       {base / OILPOOL_INSTALLED_ASSET_DIR, base / "assets", base / ".." / "assets"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal().string();
  }
  return "assets";
}

std::string& Root() {
  static std::string root = DefaultRoot();
  return root;
}

}  // namespace

void Assets::SetRoot(std::string directory) { Root() = std::move(directory); }
const std::string& Assets::root() { return Root(); }

void Assets::AddLoader(std::type_index type, std::vector<std::string> extensions, LoadFn load) {
  Loaders()[type] = Loader{std::move(extensions), std::move(load)};
}

std::string Assets::FileFor(const std::string& path, const std::type_info& type) {
  auto it = Loaders().find(type);
  if (it == Loaders().end() || path.empty() || path.find("..") != std::string::npos) return "";
  for (const std::string& ext : it->second.extensions) {
    std::string file = Root() + "/" + path + ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return "";
}

Result<std::shared_ptr<Asset>> Assets::Load(const std::string& path, const std::type_info& type) {
  auto key = std::make_pair(std::type_index(type), path);
  auto cached = Cache().find(key);
  if (cached != Cache().end()) return cached->second;

  auto loader = Loaders().find(type);
  if (loader == Loaders().end()) return Error{"no loader for the asset type of \"" + path + "\""};
  std::string file = FileFor(path, type);
  if (file.empty()) {
    std::string tried;
    for (const std::string& ext : loader->second.extensions)
      tried += (tried.empty() ? "" : ", ") + path + ext;
    return Error{"asset not found: \"" + path + "\" (looked for " + tried + " in " + Root() + ")"};
  }
  auto loaded = loader->second.load(file);
  if (!loaded) return Error{loaded.error()};
  loaded.value()->SetPath(path);
  Cache()[key] = loaded.value();
  return loaded.value();
}

void Assets::UnloadUnused() {
  // Unloading one asset may release others it held (a template's textures), so repeat.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (auto it = Cache().begin(); it != Cache().end();) {
      if (it->second.use_count() == 1) {
        it = Cache().erase(it);
        dropped = true;
      } else {
        ++it;
      }
    }
  }
}

void Assets::UnloadAll() { Cache().clear(); }
size_t Assets::cachedCount() { return Cache().size(); }

Result<std::shared_ptr<Asset>> LoadAssetForField(const std::string& path,
                                                 const std::type_info& type) {
  return Assets::Load(path, type);
}

bool AssetExists(const std::string& path, const std::type_info& type) {
  return Assets::Exists(path, type);
}

}  // namespace oil
