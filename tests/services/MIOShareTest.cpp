// Sharing through the share sheet: the message of text, TAB and link, the screenshot
// attached only when the present capture could be saved, and the pending text and link.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "platform/io/FileSystem.h"
#include "platform/standins/ShareSheet.h"
#include "services/CaptureTestWorld.h"
#include "services/CommandRecorder.h"
#include "services/MyCapture.h"

namespace oil::test {
namespace {

class MIOShareTest : public ::testing::Test {
 protected:
  // The share sheet's command is replaced by the recorder, so a test reads the message as the
  // first argument and the picture's path, if there is one, as the second.
  void SetUp() override { recorder.Record(ShareSheet::commandVariable, "share"); }
  std::vector<std::string> Shared() const { return recorder.Arguments("share"); }

  CommandRecorder recorder;
  CaptureTestWorld w{480, 800};
};

// An empty link leaves out the TAB too, so the text arrives with nothing after it.
TEST_F(MIOShareTest, TextShareSendsTextTabAndLink) {
  MIO::Share("Level 3.5cm!", "https://oilpool.org/get/android");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"Level 3.5cm!\thttps://oilpool.org/get/android"}));
  MIO::Share("text alone", "");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"text alone"}));
}

// The call only asks for a capture, which is made during the next frame, and the share goes out
// after that. The second argument is the path of a picture whose bytes must equal those of the
// screenshot file; the two paths need not be the same.
TEST_F(MIOShareTest, ImageShareAttachesTheMarkedCapture) {
  MIO::TakeScreenShotWithShare("Look", "https://oilpool.org/get/android");
  EXPECT_TRUE(Shared().empty()) << "the share waits for the capture";
  w.world->RunFrames(1);
  std::vector<std::string> shared = Shared();
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0], "Look\thttps://oilpool.org/get/android");
  auto sent = Texture::LoadFile(shared[1]);
  ASSERT_TRUE(sent) << sent.error();
  EXPECT_EQ(sent.value()->width(), 480);
  EXPECT_EQ(FileSystem::ReadBytes(shared[1]).value(),
            FileSystem::ReadBytes(MIO::captureFileName).value());
}

// ShareReady stores a pending text and link, and the empty arguments must not overwrite them. Both
// are still pending while the capture is awaited and are sent one frame later.
TEST_F(MIOShareTest, EmptyTextAndLinkShareThePendingOnes) {
  MIO::ShareReady("before", "https://oilpool.org/before");
  MIO::TakeScreenShotWithShare("", "");
  EXPECT_EQ(MIO::shareText, "before");
  EXPECT_EQ(MIO::shareUrl, "https://oilpool.org/before");
  w.world->RunFrames(1);
  ASSERT_FALSE(Shared().empty());
  EXPECT_EQ(Shared()[0], "before\thttps://oilpool.org/before");
}

TEST_F(MIOShareTest, WithoutAPictureTheShareFallsBackToTextAndLink) {
  // No capture at all, while a screenshot file of an earlier run is still there.
  ASSERT_TRUE(FileSystem::WriteText(MIO::captureFileName, "old"));
  // The file on disk is not enough to attach a picture: without a present capture the share has
  // one argument, so an old screenshot is not sent with a new text.
  MIO::ShareImage("no picture", "https://oilpool.org/x");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"no picture\thttps://oilpool.org/x"}));
}

// Here the capture exists in memory but its file cannot be created, because the folder is missing.
// The share must still go out, with the message as its only argument.
TEST_F(MIOShareTest, AScreenshotThatCannotBeWrittenFallsBackToTextAndLink) {
  MIO::TakeScreenShot();
  w.world->RunFrames(1);
  ASSERT_TRUE(MIO::captureTexture);
  MIO::captureFileName = w.world->dataDir() + "/missing-folder/screenshot.png";
  MIO::ShareImage("unsaved", "https://oilpool.org/x");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"unsaved\thttps://oilpool.org/x"}));
  // captureFileName is shared by the whole process, so it is pointed back into the data directory
  // before the test ends.
  MIO::captureFileName = w.world->dataDir() + "/screenshot.png";
}

TEST_F(MIOShareTest, DefaultTweetIsTheGamesTextOrTheStoreLink) {
  EXPECT_EQ(MIO::GetDefaultTweet(), MIO::GetShortUrl());
  MIO::tweetText = "Oilpool";
  EXPECT_EQ(MIO::GetDefaultTweet(), "Oilpool");
}

// The link is filled in at once, so it can be checked without running the frame that takes the
// picture.
TEST_F(MIOShareTest, OneArgumentSharesWithTheStoreLink) {
  MIO::TakeScreenShotWithShare("only text");
  EXPECT_EQ(MIO::shareUrl, MIO::GetShortUrl());
  EXPECT_EQ(MIO::shareUrl, "https://oilpool.org/get/android");
}

}  // namespace
}  // namespace oil::test
