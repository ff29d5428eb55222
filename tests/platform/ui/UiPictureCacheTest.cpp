// A text with outline and shadow drawn from its kept picture looks as drawn glyph by glyph,
// and the picture is made again only when the text, its colour or its parents' scale change,
// not when other texts add glyphs to the atlas.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiPictureCache.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

class UiPictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = test::MakeCanvas(world.scene());
    text = test::MakeElement(canvas->transform(), "Text", {.size = {300, 60}})
               ->gameObject()
               .AddComponent<Text>();
    text->text = "wonderful! 8 combo +157p";
    text->fontSize = 24;
    text->alignment = TextAnchor::MiddleCenter;
    auto* outline = text->gameObject().AddComponent<Outline>();
    outline->effectColor = {0.02f, 0.16f, 0.2f, 0.9f};
    outline->effectDistance = {1.4f, 1.4f};
    auto* shadow = text->gameObject().AddComponent<Shadow>();
    shadow->effectColor = {0, 0.06f, 0.08f, 0.5f};
    shadow->effectDistance = {1.6f, -2};
  }

  std::vector<uint8_t> Screen() {
    world.RunFrames(1);
    auto shot = world.engine().ReadScreen();
    EXPECT_TRUE(shot.ok()) << shot.error();
    return shot.ok() ? shot.value()->rgba() : std::vector<uint8_t>{};
  }

  uint64_t DrawKept(UiPictureCache& cache, Vector2 at, Vector2 ownScale) {
    UiMesh mesh;
    text->BuildMesh(mesh);
    Matrix4x4 m =
        Matrix4x4::TRS({at.x, at.y, 0}, Quaternion::Euler({0, 0, 0}), {ownScale.x, ownScale.y, 1});
    EXPECT_TRUE(cache.Draw(*RenderDevice::active(), 7, mesh, m, ownScale, *text->mainTexture(),
                           Color::white()));
    cache.EndFrame();
    return cache.made();
  }

  test::TestWorld world{{.width = 320, .height = 120}};
  Text* text = nullptr;
};

TEST_F(UiPictureCacheTest, LooksAsTheGlyphsDrawnOneByOne) {
  std::vector<uint8_t> glyphs = Screen();
  text->cachePicture = true;
  std::vector<uint8_t> kept = Screen();
  ASSERT_EQ(glyphs.size(), kept.size());
  ASSERT_NE(glyphs, std::vector<uint8_t>(glyphs.size(), glyphs[0])) << "nothing was drawn";
  // Rounding of the blends and of the glyphs' whole-pixel places differ a little; the
  // picture does not.
  long total = 0;
  int far = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    int d = std::abs(int(glyphs[i]) - int(kept[i]));
    total += d;
    far += d > 96;
  }
  EXPECT_LT(static_cast<double>(total) / static_cast<double>(glyphs.size()), 1.0);
  EXPECT_LT(far, static_cast<int>(glyphs.size() / 400));
}

TEST_F(UiPictureCacheTest, MadeAgainOnlyWhenTheTextColourOrScaleChange) {
  UiPictureCache cache;
  world.RunFrames(1);  // glyphs in the atlas
  EXPECT_EQ(DrawKept(cache, {160, 60}, {1, 1}), 1u);
  EXPECT_EQ(DrawKept(cache, {160, 60}, {1, 1}), 1u);
  EXPECT_EQ(DrawKept(cache, {150.5f, 70.25f}, {1, 1}), 1u) << "moved";
  EXPECT_EQ(DrawKept(cache, {150.5f, 70.25f}, {1.12f, 0.91f}), 1u) << "swelled by its own scale";
  // Another text brings new glyphs into the atlas; this one's stay where they were.
  const uint64_t atlasVersion = text->mainTexture()->version();
  Text* other = test::MakeElement(text->transform(), "Other", {.size = {300, 60}})
                    ->gameObject()
                    .AddComponent<Text>();
  other->text = "QXZJqjz#%&";
  other->fontSize = 24;
  world.RunFrames(1);
  ASSERT_NE(text->mainTexture()->version(), atlasVersion) << "no glyph was added";
  EXPECT_EQ(DrawKept(cache, {150.5f, 70.25f}, {1.12f, 0.91f}), 1u) << "glyphs added beside";
  text->text = "marvelous! 9 combo +201p";
  world.RunFrames(1);
  EXPECT_EQ(DrawKept(cache, {160, 60}, {1, 1}), 2u) << "new text";
  text->color = {1, 0.5f, 0.5f, 1};
  EXPECT_EQ(DrawKept(cache, {160, 60}, {1, 1}), 3u) << "new colour";
  EXPECT_EQ(cache.size(), 1u);
  cache.EndFrame();  // not drawn in that frame: let go
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace oil
