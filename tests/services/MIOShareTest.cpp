// Sharing through the share sheet: the message (on a phone text, TAB and link; on the desktop
// one clean line), the screenshot attached only when the present capture could be saved, the
// pending text and link, and the confirmation the player sees.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/Game.h"
#include "platform/device/Application.h"
#include "platform/io/FileSystem.h"
#include "platform/standins/ShareSheet.h"
#include "services/CaptureTestWorld.h"
#include "services/CommandRecorder.h"
#include "services/Localize.h"
#include "services/MyCapture.h"

namespace oil::test {
namespace {

// The recorder takes the place of the share command, so a test sees the exact arguments: the
// message and, when there is one, the path of the picture.
class MIOShareTest : public ::testing::Test {
 protected:
  void SetUp() override { recorder.Record(ShareSheet::commandVariable, "share"); }
  std::vector<std::string> Shared() const { return recorder.Arguments("share"); }

  CommandRecorder recorder;
  // The size of the screen comes back in the test of the attached picture, which has to be 480
  // wide.
  CaptureTestWorld w{480, 800};
};

// The TAB is there only to separate the two parts, so a text without a link gets none.
TEST_F(MIOShareTest, OnAPhoneTheTextAndTheLinkGoApartAtATab) {
  RuntimePlatform was = Application::platform;
  // The platform is a static that this fixture does not put back, so the test does so at its end.
  Application::platform = RuntimePlatform::Android;
  MIO::Share("Level 3.5cm!", "https://oilpool.org/get/android");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"Level 3.5cm!\thttps://oilpool.org/get/android"}));
  MIO::Share("text alone", "");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"text alone"}));
  Application::platform = was;
}

// Each run of spaces, tabs and line breaks becomes one space, and those at the ends go away:
// "two\nlines\t and  tabs " turns into "two lines and tabs". With no link, no space is left
// behind.
TEST_F(MIOShareTest, OnTheDesktopTheMessageIsOneCleanLine) {
  struct Case {
    const char* text;
    const char* url;
    const char* line;
  } cases[] = {
      {"Level 3.5cm!", "https://oilpool.org", "Level 3.5cm! https://oilpool.org"},
      {"two\nlines\t and  tabs ", "https://oilpool.org", "two lines and tabs https://oilpool.org"},
      {" text alone\n", "", "text alone"},
  };
  for (const Case& c : cases) {
    MIO::Share(c.text, c.url);
    EXPECT_EQ(Shared(), (std::vector<std::string>{c.line})) << c.text;
  }
}

TEST_F(MIOShareTest, TheShareEndsWithAConfirmationForThePlayer) {
  // No display, so no clipboard of any kind.
  std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  // Both values are copied before the variables are removed, since the pointers from getenv need
  // not stay valid after that.
  std::string wayland = getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // The notices are static and pile up, so the list is emptied for the counts below to hold.
  MIO::notices.clear();
  MIO::Share("text", "https://oilpool.org");
  ASSERT_EQ(MIO::notices.size(), 1u);
  // Headless there is no clipboard: the player is told so rather than told it worked.
  EXPECT_EQ(MIO::notices[0], Localize::GetText("ToastNotCopied"));

  MIO::TakeScreenShotWithShare("Look", "https://oilpool.org");
  // The picture is taken during a frame, and the share and its notice follow only then.
  w.world->RunFrames(1);
  ASSERT_EQ(MIO::notices.size(), 2u);
  // Even without a clipboard the picture was saved, so this notice gives its path and does not
  // repeat the first one.
  EXPECT_EQ(MIO::notices[1],
            Localize::GetText("ToastPictureSaved") + "\n" + ShareSheet::lastOutcome().picturePath);
  EXPECT_FALSE(ShareSheet::lastOutcome().picturePath.empty());
  MIO::notices.clear();
  // An empty copy means that the variable was not set, so it stays unset.
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

// The share has two steps: the call keeps text and link, and the next frame takes the picture and
// sends all three.
TEST_F(MIOShareTest, ImageShareAttachesTheMarkedCapture) {
  MIO::TakeScreenShotWithShare("Look", "https://oilpool.org/get/android");
  EXPECT_TRUE(Shared().empty()) << "the share waits for the capture";
  w.world->RunFrames(1);
  std::vector<std::string> shared = Shared();
  // One argument for the message and one for the picture; two of them show that the picture was
  // attached.
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0], "Look https://oilpool.org/get/android");
  auto sent = Texture::LoadFile(shared[1]);
  ASSERT_TRUE(sent) << sent.error();
  EXPECT_EQ(sent.value()->width(), 480);
  // Equal bytes show that the file sent has the same content as the saved capture, not only the
  // same size.
  EXPECT_EQ(FileSystem::ReadBytes(shared[1]).value(),
            FileSystem::ReadBytes(MIO::captureFileName).value());
}

TEST_F(MIOShareTest, EmptyTextAndLinkShareThePendingOnes) {
  // Stores a text and a link without sharing them; the empty arguments below then leave them in
  // place.
  MIO::ShareReady("before", "https://oilpool.org/before");
  MIO::TakeScreenShotWithShare("", "");
  // Checked before the frame runs, as the share made later in that frame reads these two values.
  EXPECT_EQ(MIO::shareText, "before");
  EXPECT_EQ(MIO::shareUrl, "https://oilpool.org/before");
  w.world->RunFrames(1);
  ASSERT_FALSE(Shared().empty());
  EXPECT_EQ(Shared()[0], "before https://oilpool.org/before");
}

TEST_F(MIOShareTest, WithoutAPictureTheShareFallsBackToTextAndLink) {
  // No capture at all, while a screenshot file of an earlier run is still there.
  ASSERT_TRUE(FileSystem::WriteText(MIO::captureFileName, "old"));
  // An existing file at the capture path is not enough: without a capture of this run, only the
  // message is sent and the old picture stays out.
  MIO::ShareImage("no picture", "https://oilpool.org/x");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"no picture https://oilpool.org/x"}));
}

TEST_F(MIOShareTest, AScreenshotThatCannotBeWrittenFallsBackToTextAndLink) {
  // Takes a real capture first, so that the saving is the one step that can fail below.
  MIO::TakeScreenShot();
  w.world->RunFrames(1);
  ASSERT_TRUE(MIO::captureTexture);
  // The folder does not exist, so the texture in memory cannot be written. The share must still go
  // out, with the message as its only argument.
  MIO::captureFileName = w.world->dataDir() + "/missing-folder/screenshot.png";
  MIO::ShareImage("unsaved", "https://oilpool.org/x");
  EXPECT_EQ(Shared(), (std::vector<std::string>{"unsaved https://oilpool.org/x"}));
  // The file name is static, so it is set back to a path that can be written.
  MIO::captureFileName = w.world->dataDir() + "/screenshot.png";
}

// The store link is used only as long as the game has set no text of its own.
TEST_F(MIOShareTest, DefaultTweetIsTheGamesTextOrTheStoreLink) {
  EXPECT_EQ(MIO::GetDefaultTweet(), MIO::GetShortUrl());
  MIO::tweetText = "Oilpool";
  EXPECT_EQ(MIO::GetDefaultTweet(), "Oilpool");
}

TEST_F(MIOShareTest, OneArgumentSharesWithTheStoreLink) {
  // The form with one argument fills in the link itself, and it is stored at once, before any
  // frame runs.
  MIO::TakeScreenShotWithShare("only text");
  EXPECT_EQ(MIO::shareUrl, MIO::GetShortUrl());
  EXPECT_EQ(MIO::shareUrl, "https://oilpool.org") << "the game's page on the desktop";
}

}  // namespace
}  // namespace oil::test
