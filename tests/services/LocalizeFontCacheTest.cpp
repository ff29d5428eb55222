/*
 * Uses the version of the atlas texture, which changes when a glyph is rendered, to show that
 * MakeFontCache renders the loaded texts' glyphs ahead of use.
 */
#include <gtest/gtest.h>

#include "platform/ui/FontLibrary.h"
#include "services/Localize.h"
#include "support/TestWorld.h"

namespace {

TEST(LocalizeFontCacheTest, LoadedTextsDrawWithoutRenderingNewGlyphs) {
  oil::test::TestWorld world({.language = "Japanese"});
  auto library = oil::FontLibrary::Get();
  ASSERT_TRUE(library.ok()) << library.error();
  oil::FontFace* face = library.value()->Face(31);
  ASSERT_NE(face, nullptr);
  Localize::LoadLanguageFile(true);
  // Shows that Japanese texts are loaded, which the characters below rely on.
  ASSERT_EQ(Localize::GetText("AppTitle"), "オイルプール");

  Localize::MakeFontCache(*face);
  uint64_t cached = face->atlasTexture()->version();
  for (char32_t c : std::u32string(U"オイルプールへようこそ"))
    face->GetGlyph(static_cast<uint32_t>(c));
  EXPECT_EQ(face->atlasTexture()->version(), cached) << "every glyph was rendered already";
  // This character must stay out of the language files, or the last check fails.
  face->GetGlyph(U'鬱');
  EXPECT_NE(face->atlasTexture()->version(), cached) << "a glyph of no text is rendered on use";
  Localize::Unload();
}

}  // namespace
