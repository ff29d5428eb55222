/*
 * Turns a family name and a list of code points into a fontconfig pattern, has the library rank
 * the installed fonts by closeness to it, and walks that ranking until a font's character set
 * holds the whole list. The family is thus only a preference, while coverage is a condition.
 */
#include <fontconfig/fontconfig.h>

#include <optional>

#include "platform/ui/FontLibrary.h"

namespace oil {

Result<FontFile> FontLibrary::FindFont(const std::string& family,
                                       const std::vector<uint32_t>& mustCover) {
  if (!FcInit()) return Error{"fontconfig could not start, so no interface font can be found"};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcCharSet* wanted = FcCharSetCreate();
  for (uint32_t c : mustCover) FcCharSetAddChar(wanted, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  // Both substitutions have to run before the sort: the first applies the configured rules, such
  // as family aliases, and the second fills in properties still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Best matches first; the first that really covers every code point is taken.
  FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  std::optional<FontFile> found;
  for (int i = 0; sorted && i < sorted->nfont && !found; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* path = nullptr;
    // With "A" and a kana wanted, a Latin-only font fails here even if its family matches exactly.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetIsSubset(wanted, has))
      continue;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
    FontFile f;
    f.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(font, FC_INDEX, 0, &f.index);
    FcChar8* name = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
      f.family = reinterpret_cast<const char*>(name);
    found = f;
  }
  // The path and name strings belong to the patterns in this set, so it is released only after
  // they have been copied out.
  if (sorted) FcFontSetDestroy(sorted);
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  if (!found)
    return Error{"no installed font like \"" + family +
                 "\" covers the interface's Latin and Japanese letters (install fonts-noto-cjk)"};
  return *found;
}

}  // namespace oil
