#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"
#include "platform/ui/FontLibrary.h"

namespace oil {

// A page has no fonts to ask for: the game brings its own, cut to the letters its texts
// use (tools/web/font_subset.py), so every family asked for is that one face.
Result<FontFile> FontLibrary::FindFont(const std::string& family,
                                       const std::vector<uint32_t>& /*mustCover*/) {
  FontFile f;
  f.path = Assets::root() + "/Font/Interface.otf";
  f.family = family;
  if (!FileSystem::Exists(f.path))
    return Error{"the game's font " + f.path + " is missing from the content"};
  return f;
}

}  // namespace oil
