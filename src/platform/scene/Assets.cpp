/*
 * Finds asset files under a root folder and keeps one loaded instance for each type and path.
 * AddLoader records a type's extensions and load function; Load tries the cache, then lets Find
 * choose the file, runs the loader and caches the result. Failures are returned but not cached, so
 * a later Load tries again. The loaders, cache and root are statics shared by these methods
 * without a lock, so calls from several threads must not overlap.
 */
#include "platform/scene/Assets.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/scene/FieldCodec.h"

namespace oil {
namespace {

struct Loader {
  std::vector<std::string> extensions;
  Assets::LoadFn load;
};

// Built on first use, so a static initialiser in another source file can register a loader.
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
  // Stays empty when SDL gives no base path; "assets" is then looked for in the working directory.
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
  // The disk is searched once, on the first call, even when that call comes from SetRoot.
  static std::string root = DefaultRoot();
  return root;
}

}  // namespace

void Assets::SetRoot(std::string directory) { Root() = std::move(directory); }
const std::string& Assets::root() { return Root(); }

void Assets::AddLoader(std::type_index type, std::vector<std::string> extensions, LoadFn load) {
  Loaders()[type] = Loader{std::move(extensions), std::move(load)};
}

namespace {

enum class Lookup { Missing, Readable, Unreadable };

// Whether `file` is there to be read, and if it is there but cannot be, why.
Lookup Look(const std::string& file, std::string& why) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    // A folder on the way that cannot be searched is what cannot be read: name it.
    std::filesystem::path blocked = file;
    // Climbs to the root, so the outermost closed folder is named: for /a/b/c.png with both /a and
    // /a/b closed, blocked ends as /a.
    for (std::filesystem::path up = blocked.parent_path(); !up.empty() && up != up.parent_path();
         up = up.parent_path())
      if (::access(up.c_str(), X_OK) != 0) blocked = up;
    why = "cannot read " + blocked.string() + ": " + ec.message();
    return Lookup::Unreadable;
  }
  if (!std::filesystem::exists(status)) return Lookup::Missing;
  if (std::filesystem::is_directory(status)) {
    why = "cannot read " + file + ": it is a folder, not a file";
    return Lookup::Unreadable;
  }
  if (::access(file.c_str(), R_OK) != 0) {
    why = "cannot read " + file + ": " + std::strerror(errno);
    return Lookup::Unreadable;
  }
  return Lookup::Readable;
}

}  // namespace

// The first readable file in the order of the registered extensions wins. An unreadable one does
// not stop the search; its reason is reported only when no later extension can be read.
Result<std::string> Assets::Find(const std::string& path, const std::type_info& type) {
  auto it = Loaders().find(type);
  if (it == Loaders().end()) return Error{"no loader for the asset type of \"" + path + "\""};
  std::string tried, unreadable;
  // An empty path, or one with ".." anywhere in it (even "a..b"), skips the disk and ends as not
  // found.
  if (!path.empty() && path.find("..") == std::string::npos) {
    for (const std::string& ext : it->second.extensions) {
      std::string file = Root() + "/" + path + ext;
      std::string why;
      Lookup found = Look(file, why);
      if (found == Lookup::Readable) return file;
      if (found == Lookup::Unreadable && unreadable.empty()) unreadable = why;
    }
  }
  if (!unreadable.empty()) return Error{unreadable};
  for (const std::string& ext : it->second.extensions)
    tried += (tried.empty() ? "" : ", ") + path + ext;
  return Error{"asset not found: \"" + path + "\" (looked for " + tried + " in " + Root() + ")"};
}

// An unreadable file counts as present, so Absent and Exists can both be false for one path.
bool Assets::Absent(const std::string& path, const std::type_info& type) {
  auto it = Loaders().find(type);
  if (it == Loaders().end()) return true;
  for (const std::string& ext : it->second.extensions) {
    std::string why;
    if (Look(Root() + "/" + path + ext, why) != Lookup::Missing) return false;
  }
  return true;
}

Result<std::shared_ptr<Asset>> Assets::Load(const std::string& path, const std::type_info& type) {
  auto key = std::make_pair(std::type_index(type), path);
  auto cached = Cache().find(key);
  if (cached != Cache().end()) return cached->second;

  // May be the end iterator here, but Find fails for an unregistered type, so it is valid once
  // that check has passed.
  auto loader = Loaders().find(type);
  Result<std::string> file = Find(path, type);
  if (!file) return Error{file.error()};
  auto loaded = loader->second.load(file.value());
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
      // The one reference is the cache's own. Say only a cached template holds a cached texture:
      // if the texture is visited first, its count is 2 and it stays, the template goes at 1, and
      // the next pass drops the texture.
      if (it->second.use_count() == 1) {
        it = Cache().erase(it);
        dropped = true;
      } else {
        ++it;
      }
    }
  }
}

// Drops only the cache's references: an asset held elsewhere lives on, and the next Load of its
// path makes a second instance.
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
