// A capture of the real game scene in play on a 1080 x 1920 phone: the shipped watermark
// and the framed 1024 square, saved as the PNG that is shared.
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SettingsStore.h"
#include "services/MIO.h"
#include "services/MyCapture.h"

namespace oil::test {
namespace {

TEST(MyCaptureGameScene, PlayScreenIsCapturedMarkedAndFramed) {
  TestWorldOptions phone;
  phone.width = 1080;
  phone.height = 1920;
  phone.dpi = 432;
  GameTestWorld world(phone);
  SettingsStore::SetInt("AlreadyPlay", 1);  // no first-game help over the play screen
  Application::startMode = "play";
  Application::showHints = false;
  world.RunFrames(GameTestWorld::kWarmUpFrames);
  Application::startMode.clear();
  world.PressNextAndWait();
  world.RunFrames(120);
  ASSERT_EQ(Game::scene, Game::SCENE::PLAY);

  ASSERT_NE(MIO::TakeScreenShot(), nullptr);
  world.RunFrames(1);
  ASSERT_TRUE(MIO::EndOfTakeScreenShot());
  ASSERT_TRUE(MIO::captureTexture);
  EXPECT_EQ(MIO::captureTexture->width(), 1080);
  ASSERT_TRUE(MIO::pictureTexture);
  EXPECT_EQ(MIO::pictureTexture->width(), 1024);
  EXPECT_EQ(MIO::pictureTexture->GetPixel(31, 512), Color(1, 1, 1, 1));
  EXPECT_EQ(MIO::pictureTexture->GetPixel(39, 512), Color(0, 0, 0, 1));

  ASSERT_TRUE(MIO::SaveCaptureImage());
  auto saved = Texture::LoadFile(MIO::captureFileName);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved.value()->height(), 1920);
  EXPECT_EQ(saved.value()->GetPixel(5, 5), MIO::captureTexture->GetPixel(5, 5));
  MIO::DestroyCaptureImage();
}

}  // namespace
}  // namespace oil::test
