// The debug console hook and the recording cursor with its screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "support/TestWorld.h"
#include "util/Dbg.h"
#include "util/MovieCursor.h"

namespace oil::test {
namespace {

namespace fs = std::filesystem;

std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
  // std::tm counts years from 1900 and months from zero, so December 2026 is stored as 126 and 11.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(MovieCursor, ScreenshotNamesCarryTheLocalTime) {
  // The January case has one-digit values in every field after the year, which shows the zero
  // padding; the year keeps its last two digits.
  const std::vector<std::pair<std::tm, std::string>> cases = {
      {LocalTime(2026, 12, 17, 16, 36, 0), "Ss_261217-163600.png"},
      {LocalTime(2009, 1, 5, 7, 8, 9), "Ss_090105-070809.png"},
      {LocalTime(2030, 10, 31, 23, 59, 59), "Ss_301031-235959.png"},
  };
  for (const auto& [time, name] : cases) EXPECT_EQ(MovieCursor::ScreenshotFileName(time), name);
}

std::vector<fs::path> Screenshots(const std::string& dir) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("Ss_")) found.push_back(e.path());
  return found;
}

// The debug demo scene: a console hook and the recording cursor shown without Shift.
class DebugDemo : public ::testing::Test {
 protected:
  // Loading comes before the lookups, since Find can only reach objects of the loaded scene. The
  // two pointers are borrowed from that scene and last no longer than world_.
  void SetUp() override {
    TestWorldOptions o;
    o.width = 720;
    o.height = 1280;
    world_ = std::make_unique<TestWorld>(o);
    world_->LoadScene("Scene/DebugDemo");
    cursor_ = GameObject::Find("Recorder")->GetComponent<MovieCursor>();
    picture_ = GameObject::Find("Recorder/Cursor")->GetComponent<RawImage>();
  }
  // Input is shared by the whole process, so a Shift key left down by one test would otherwise
  // reach the next.
  void TearDown() override { Input::Reset(); }
  std::unique_ptr<TestWorld> world_;
  MovieCursor* cursor_ = nullptr;
  RawImage* picture_ = nullptr;
};

TEST_F(DebugDemo, TheConsoleHookDoesNothingAndGoes) {
  Dbg::AddLog("fps", "60");
  Dbg::Print("hello");
  Dbg::DrawRect({0, 0, 10, 10}, Color::white());
  Dbg::RemoveLog("fps");
  Dbg::ClearLog();
  EXPECT_FALSE(Dbg::IsVisible);
  ASSERT_NE(GameObject::Find("Console")->GetComponent<Dbg>(), nullptr);
  // The component is still there after loading and gone after a single frame, so the check before
  // this line must not move below it.
  world_->RunFrames(1);
  EXPECT_EQ(GameObject::Find("Console")->GetComponent<Dbg>(), nullptr);
}

TEST_F(DebugDemo, ThePointerFollowsTheMouseAndFades) {
  // Both events are scripted at once: the 18 frames below stop short of f20, and the 3 after them
  // bring the count to 21, past the press.
  world_->Script("f1 move 300 500\nf20 press 300 500\n");
  world_->RunFrames(18);  // 0.3 s: reversed, so shown while Shift is up
  EXPECT_GT(picture_->color.a, 0.99f);
  EXPECT_TRUE(picture_->enabled());
  EXPECT_EQ(picture_->texture.get(), cursor_->texture[0].get());
  // The tip, a quarter across and 0.65 down the 128-pixel picture, sits on the mouse.
  const Vector3 at = picture_->transform().localPosition();
  // Positions count from the centre of the 720 by 1280 screen, which is 360, 640. The picture's
  // centre lies 32 right of the tip and 19.2 above it, so x is 300 - 328 = -28 and y is 500 -
  // 620.8 = -120.8.
  EXPECT_FLOAT_EQ(at.x, 300 - (360 - 0.25f * 128));
  EXPECT_FLOAT_EQ(at.y, 500 - (640 - 0.15f * 128));
  world_->RunFrames(3);
  EXPECT_EQ(picture_->texture.get(), cursor_->texture[1].get());
  // Shift works the other way round in this scene: holding it fades the picture out. Only the
  // alpha drops, as the component stays enabled.
  Input::KeyDown(KeyCode::LeftShift);
  world_->RunFrames(18);
  EXPECT_LT(picture_->color.a, 0.01f);
  EXPECT_TRUE(picture_->enabled());
}

TEST_F(DebugDemo, FSavesAScreenshotIntoTheDataFolder) {
  cursor_->superSize = 2;
  world_->RunFrames(2);
  world_->Script("f1 key F\n");
  world_->RunFrames(2);
  std::vector<fs::path> shots = Screenshots(world_->dataDir());
  ASSERT_EQ(shots.size(), 1u);
  // The time of the shot is not known beforehand, so only the length of the name is compared.
  EXPECT_EQ(shots[0].filename().string().size(), std::string("Ss_261217-163600.png").size());
  EXPECT_TRUE(Screenshots(fs::current_path().string()).empty());
  auto picture = Texture::LoadFile(shots[0].string());
  ASSERT_TRUE(picture.ok()) << picture.error();
  // superSize 2 doubles each side of the 720 by 1280 screen.
  EXPECT_EQ(picture.value()->width(), 1440);
  EXPECT_EQ(picture.value()->height(), 2560);
}

}  // namespace
}  // namespace oil::test
