// The shipped screens laid out again when the screen settles at another size: every picture
// stands where, and as large as, it stands on a fresh start at the new size.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameTestWorld.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShownElements.h"
#include "presentation/Signboard.h"

namespace oil::test {
namespace {

enum class Shown { Title, Dialog, Play, Balloon };

struct Size {
  int width, height;
};

// The desktop window's screen: the 9:16 column of a 1000x600 window, of a 400x980 window and
// of a full 1920x1080 display. A window keeps the screen's inches, so the density goes with
// the width.
constexpr Size kWindow{337, 600}, kTallWindow{400, 711}, kFullScreen{607, 1080};
constexpr float kDpiAtWindow = 150;
float DpiAt(Size s) { return kDpiAtWindow * static_cast<float>(s.width) / kWindow.width; }

struct Case {
  const char* name;
  Shown shown;
  Size from, to;
  std::vector<std::string> elements;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kTitle{"Logo",   "Telop",    "New",          "Button_Continue",
                                      "QuitUR", "Language", "PanelProgress"};
const std::vector<std::string> kDialog{"Logo", "Telop", "Button_00", "Button_01", "TextMessage"};
const std::vector<std::string> kPlay{"MenuDL",     "HelpDR",   "TextScore",  "TextLevel",
                                     "RulerStart", "RulerEnd", "RulerGauge", "ScrollView"};

const std::vector<std::string> kBalloon{"Balloon", "MenuDL", "RulerGauge"};

TestWorldOptions At(Size s) {
  TestWorldOptions o;
  o.width = s.width;
  o.height = s.height;
  o.dpi = DpiAt(s);
  return o;
}

// The screen rectangle of a shown element, pixels from the bottom left.
std::optional<Rect> ScreenRect(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  auto* rect = dynamic_cast<RectTransform*>(&object->transform());
  if (!rect) return std::nullopt;
  std::array<Vector3, 4> c = rect->GetWorldCorners();
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
        x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
        y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

GameObject* Element(const std::string& name) {
  if (name == "Logo") return Game::scrSignboard[0] ? &Game::scrSignboard[0]->gameObject() : nullptr;
  if (name == "Telop") return MUI::objTelop.Get();
  if (name == "Balloon")
    return Game::scrSignboard[1] ? &Game::scrSignboard[1]->gameObject() : nullptr;
  return GameObject::Find(name);
}

using Layout = std::map<std::string, Rect>;

class ScreenWorld {
 public:
  ScreenWorld(Shown shown, Size size) : world_(At(size)) {
    if (shown == Shown::Play || shown == Shown::Balloon) {
      SettingsStore::SetInt("AlreadyPlay", 1);  // a returning player: no first-game help
      // A new game's first hint shows the ruler with a balloon.
      Application::showHints = shown == Shown::Balloon;
      Application::startMode = "play";
      world_.RunFrames(GameTestWorld::kWarmUpFrames + 1);
      world_.PressNextAndWait();
      Application::startMode.clear();
      if (shown == Shown::Balloon) {
        EXPECT_EQ(Game::nowHint, Game::Hint::LEVEL);
      }
    } else {
      world_.RunFrames(GameTestWorld::kWarmUpFrames + 72);  // the title has faded in
      if (shown == Shown::Dialog) {
        world_.Script("f1 tap QuitUR\n");
        world_.RunFrames(40);  // the dialog has faded in
      }
    }
  }

  // What the engine does once a window has settled at a new size.
  void SettleAt(Size s) {
    Screen::SetSize(s.width, s.height, nullptr);
    Screen::dpi = DpiAt(s);
    ++Screen::sizeVersion;
  }
  void RunToFrame(int frame) { world_.RunFrames(frame - world_.frame()); }
  int frame() const { return world_.frame(); }

  Layout Measure(const std::vector<std::string>& names) {
    Layout out;
    for (const std::string& name : names)
      if (std::optional<Rect> r = ScreenRect(Element(name))) out[name] = *r;
    return out;
  }

 private:
  GameTestWorld world_;
};

class ScreenRelayout : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenRelayout, MatchesAFreshStartAtTheNewSize) {
  const Case& c = GetParam();
  Layout resized, fresh;
  int frame = 0;
  {
    ScreenWorld world(c.shown, c.from);
    world.RunToFrame(world.frame() + 60);
    world.SettleAt(c.to);
    frame = world.frame() + 90;  // past the logo's entrance and the balloon pop
    world.RunToFrame(frame);
    resized = world.Measure(c.elements);
  }
  {
    ScreenWorld world(c.shown, c.to);
    ASSERT_LE(world.frame(), frame);
    world.RunToFrame(frame);
    fresh = world.Measure(c.elements);
  }
  for (const std::string& name : c.elements) {
    ASSERT_TRUE(fresh.count(name)) << name << " is not on the fresh screen";
    ASSERT_TRUE(resized.count(name)) << name << " is not on the resized screen";
    const Rect &a = resized[name], &b = fresh[name];
    EXPECT_NEAR(a.x, b.x, 2) << name;
    EXPECT_NEAR(a.y, b.y, 2) << name;
    EXPECT_NEAR(a.width, b.width, 2) << name;
    EXPECT_NEAR(a.height, b.height, 2) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenRelayout,
    ::testing::Values(
        Case{"TitleToFullScreen", Shown::Title, kWindow, kFullScreen, kTitle},
        Case{"TitleBackToWindow", Shown::Title, kFullScreen, kWindow, kTitle},
        Case{"TitleTallWindowToFullScreen", Shown::Title, kTallWindow, kFullScreen, kTitle},
        Case{"DialogToFullScreen", Shown::Dialog, kWindow, kFullScreen, kDialog},
        Case{"PlayToFullScreen", Shown::Play, kWindow, kFullScreen, kPlay},
        Case{"PlayBackToWindow", Shown::Play, kFullScreen, kWindow, kPlay},
        Case{"PlayTallWindowToFullScreen", Shown::Play, kTallWindow, kFullScreen, kPlay},
        Case{"BalloonToFullScreen", Shown::Balloon, kWindow, kFullScreen, kBalloon},
        Case{"BalloonBackToWindow", Shown::Balloon, kFullScreen, kWindow, kBalloon}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace oil::test
