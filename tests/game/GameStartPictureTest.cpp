// The game-start caption picture is decoded only when its screen first shows, and only the
// one of the player's language: the scene names both, but the other is never drawn.
#include <gtest/gtest.h>

#include <string>

#include "LevelScreen.h"
#include "PoolTestWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/ui/RawImage.h"
#include "services/Localize.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {
namespace {

// Decoded, or uploaded and its rows let go of since.
bool EverDecoded(const Texture& t) { return t.pixelsHeld() || t.gpuTexture; }

TEST(GameStartPicture, IsDecodedWhenItsScreenShowsAndOnlyInThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* shown;
    const char* other;
  } cases[] = {
      {"English", "Texture/Canvas/GameStart(Eng)", "Texture/Canvas/GameStart"},
      {"Japanese", "Texture/Canvas/GameStart", "Texture/Canvas/GameStart(Eng)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TestWorldOptions options = PoolTestWorld::Phone();
    options.language = c.language;
    Localize::Unload();
    GameTestWorld world(options);
    Application::startMode = "play";
    world.RunFrames(1);
    std::shared_ptr<Texture> shown = ContentPicture(c.shown), other = ContentPicture(c.other);
    ASSERT_TRUE(shown && other);
    EXPECT_FALSE(EverDecoded(*shown)) << "not before its screen shows";
    world.RunFrames(GameTestWorld::kWarmUpFrames + 30);  // the game-start screen fades in
    Application::startMode.clear();
    ASSERT_EQ(LevelScreenLogo(), shown);
    EXPECT_TRUE(shown->gpuTexture) << "drawn on the game-start screen";
    EXPECT_FALSE(EverDecoded(*other));
  }
  Localize::Unload();
}

}  // namespace
}  // namespace oil::test
