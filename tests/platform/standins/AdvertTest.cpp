// House adverts: events on later frames in order, failures with reasons, drawn over the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/scene/Assets.h"
#include "platform/standins/AdBanner.h"
#include "platform/standins/AdInterstitial.h"
#include "platform/standins/AdService.h"
#include "platform/ui/EventSystem.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Records "event@frame" for every event of an advert.
struct EventLog {
  std::vector<std::string> lines;
  // The callbacks keep a pointer to this log, so it has to be alive whenever an event arrives. The
  // frame is read when the event fires, not when the listener is built. Failures are logged with
  // their reason and no frame.
  AdListener Listener() {
    auto add = [this](std::string what) {
      return [this, what] { lines.push_back(what + "@" + std::to_string(Time::frameCount)); };
    };
    return {add("loaded"), [this](const std::string& r) { lines.push_back("failed: " + r); },
            add("opening"), add("closed"), add("left")};
  }
};

// Mean colour of a rectangle of a texture.
Color Mean(const Texture& t, int x0, int y0, int w, int h) {
  // The area divides the sums, so the rectangle must not be empty. Comparing means lets a scaled
  // picture on screen be matched with its source, where single pixels would differ.
  float r = 0, g = 0, b = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      Color c = t.GetPixel(x, y);
      r += c.r, g += c.g, b += c.b;
    }
  float n = static_cast<float>(w * h);
  return {r / n, g / n, b / n, 1};
}

// The largest gap in one colour channel, with alpha ignored: (1, 0, 0) against (0.9, 0, 0.05)
// gives 0.1. A limit of 0.02 therefore holds for red, green and blue separately.
float Distance(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The advert service is static, so it is initialised before each test and reset after it. World
// and log are new for each test, which is why the frame numbers expected in the log start again
// from 1.
class AdvertTest : public ::testing::Test {
 protected:
  void SetUp() override { AdService::Initialize("ca-app-pub-0000000000000000~0000000000"); }
  void TearDown() override { AdService::Reset(); }
  // Runs a frame before reading, so the picture includes changes made since the last one. That
  // frame also delivers waiting advert events and moves the frame count on.
  std::shared_ptr<Texture> Screenshot() {
    world.RunFrames(1);
    return world.engine().ReadScreen().value();
  }
  test::TestWorld world;  // 480 x 800
  EventLog log;
};

TEST_F(AdvertTest, BannerLoadsOnALaterFrameAndIsDrawnAcrossTheBottom) {
  AdBanner* banner = AdBanner::Create("banner-unit");
  banner->listener = log.Listener();
  EXPECT_EQ(banner->heightInPixels(), 0.0f);
  banner->Load();
  // Load reports nothing during the call itself; the event waits for the next frame, which is the
  // one the screenshot runs.
  EXPECT_TRUE(log.lines.empty());
  std::shared_ptr<Texture> shot = Screenshot();
  EXPECT_EQ(log.lines, std::vector<std::string>{"loaded@1"});
  ASSERT_EQ(banner->heightInPixels(), 75.0f);  // 1280 x 200 across 480 pixels

  auto picture = Assets::Load<Texture>("Texture/Ads/Banner").value();
  Color expected = Mean(*picture, 0, 0, picture->width(), picture->height());
  EXPECT_LT(Distance(Mean(*shot, 0, 0, 480, 75), expected), 0.02f);
  // Starts one row above the banner's 75 to stay clear of its edge; 76 + 724 reaches the top of
  // the 800.
  EXPECT_LT(Distance(Mean(*shot, 0, 76, 480, 724), Color::black()), 0.001f);

  // Hiding keeps the loaded picture, so Show brings it back on the next frame without another
  // Load.
  banner->Hide();
  EXPECT_LT(Distance(Mean(*Screenshot(), 0, 0, 480, 75), Color::black()), 0.001f);
  banner->Show();
  EXPECT_LT(Distance(Mean(*Screenshot(), 0, 0, 480, 75), expected), 0.02f);
}

// The house pictures follow the game's language where a picture of it exists.
TEST_F(AdvertTest, HousePicturesOfTheLanguageInForceElseThePlainOne) {
  struct Case {
    const char* suffix;
    const char* picture;
  };
  for (const Case& c : {Case{"", "Texture/Ads/Banner"}, Case{"(Eng)", "Texture/Ads/Banner(Eng)"},
                        Case{"(KR)", "Texture/Ads/Banner"}}) {
    // Set before the banner is made and loaded. "(Eng)" has a picture of its own, while "(KR)" has
    // none and falls back to the plain one.
    AdService::pictureSuffix = c.suffix;
    AdBanner* banner = AdBanner::Create("banner-unit");
    banner->Load();
    world.RunFrames(1);
    ASSERT_TRUE(banner->picture()) << c.suffix;
    EXPECT_EQ(banner->picture()->path(), c.picture) << c.suffix;
    banner->Destroy();
    world.RunFrames(1);
  }
}

TEST_F(AdvertTest, InterstitialEventsArriveInOrderOnLaterFrames) {
  AdInterstitial* ad = AdInterstitial::Create("interstitial-unit");
  ad->listener = log.Listener();
  ad->Show();  // not loaded yet: nothing
  ad->Load();
  world.RunFrames(1);
  EXPECT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_TRUE(ad->showing());
  EXPECT_FALSE(ad->IsLoaded());  // used up
  // Script frames count from the current one: one frame has run, so f2 is frame 3. The closed
  // event follows a frame after the key, hence closed@4.
  world.Script("f2 key Escape");
  world.RunFrames(3);
  EXPECT_FALSE(ad->showing());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded@1", "opening@2", "closed@4"}));
}

TEST_F(AdvertTest, InterstitialClosesOnItsCloseControlAndLeadsToTheHouseAddressElsewhere) {
  AdService::houseUrl = "https://oilpool.example/";
  AdInterstitial* ad = AdInterstitial::Create("interstitial-unit");
  ad->listener = log.Listener();
  ad->Load();
  world.RunFrames(1);
  ad->Show();
  world.RunFrames(1);  // on screen: from now on it takes the pointer
  Rect close = ad->closeRect();
  Vector2 c = close.center();
  // Two taps, starting from frame 2. The first lands on the picture in frames 3 and 4 and is
  // reported as left@5 with the advert still up; the second lands on the close control in frames 5
  // and 6 and gives closed@7.
  world.Script("f1 press 100 300\nf2 release 100 300\nf3 press " + std::to_string(c.x) + " " +
               std::to_string(c.y) + "\nf4 release " + std::to_string(c.x) + " " +
               std::to_string(c.y));
  // Stops at frame 4, between the two taps, so the advert is still there for the screenshot.
  world.RunFrames(2);
  EXPECT_TRUE(ad->showing());
  auto shot = world.engine().ReadScreen().value();
  Color cross = shot->GetPixel(static_cast<int>(c.x), static_cast<int>(c.y));
  EXPECT_GT(cross.r, 0.9f);  // the white cross of the close button the picture carries
  // 1080 x 1920 fitted into 480 x 800: 450 wide, centred, black beside it.
  auto picture = Assets::Load<Texture>("Texture/Ads/Interstitial").value();
  // The scale is 450 / 1080, so 600 screen rows stand for 1440 picture rows, and the left edge
  // lies at (480 - 450) / 2 = 15.
  EXPECT_LT(Distance(Mean(*shot, 15, 0, 450, 600), Mean(*picture, 0, 0, 1080, 1440)), 0.03f);
  EXPECT_LT(Distance(Mean(*shot, 0, 0, 14, 800), Color::black()), 0.001f);
  world.RunFrames(3);
  EXPECT_FALSE(ad->showing());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded@1", "opening@2", "left@5", "closed@7"}));
  EXPECT_EQ(Application::openedUrls().back(), "https://oilpool.example/");
}

TEST_F(AdvertTest, BannerTapGoesToTheHouseAddressOnlyWhenThereIsOne) {
  AdBanner* banner = AdBanner::Create("banner-unit");
  banner->listener = log.Listener();
  banner->Load();
  // The same tap twice, on either side of setting the address. The first is released on frame 3,
  // and the run to frame 4 gives its events time to appear if there were any; the second is
  // released on frame 6 and reported on 7.
  world.Script("f2 press 240 30\nf3 release 240 30\nf5 press 240 30\nf6 release 240 30");
  world.RunFrames(4);
  EXPECT_EQ(log.lines, std::vector<std::string>{"loaded@1"});
  AdService::houseUrl = "https://oilpool.example/";
  world.RunFrames(3);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded@1", "opening@7", "left@7", "closed@7"}));
}

TEST_F(AdvertTest, BannerTakesThePointerOnlyOverItselfWhileShown) {
  AdBanner* banner = AdBanner::Create("banner-unit");
  banner->Load();
  world.RunFrames(2);  // loaded, then drawn
  struct Case {
    bool shown;
    float x, y;
    bool over;
  };
  // The banner is 75 high, so y 74 is inside and 77 just outside, and x 2 shows that it reaches
  // the side. The last case repeats the first point with the banner hidden.
  for (Case c : {Case{true, 240, 30, true}, Case{true, 2, 74, true}, Case{true, 240, 77, false},
                 Case{true, 240, 400, false}, Case{false, 240, 30, false}}) {
    if (c.shown) banner->Show();
    else banner->Hide();
    world.RunFrames(1);
    // The mouse moves on the first frame and finger 7 goes down on the second, so each is checked
    // right after its own frame. The finger is checked before it lifts on the third.
    world.Script("f1 move " + std::to_string(c.x) + " " + std::to_string(c.y) +
                 "\nf2 touch 7 down " + std::to_string(c.x) + " " + std::to_string(c.y) +
                 "\nf3 touch 7 up " + std::to_string(c.x) + " " + std::to_string(c.y));
    world.RunFrames(1);
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over)
        << c.x << " " << c.y << " shown " << c.shown;
    world.RunFrames(1);
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(7), c.over)
        << c.x << " " << c.y << " shown " << c.shown;
    world.RunFrames(1);
  }
}

TEST_F(AdvertTest, InterstitialTakesThePointerEverywhereWhileItShows) {
  AdInterstitial* ad = AdInterstitial::Create("interstitial-unit");
  ad->Load();
  world.Script("f1 move 100 300");
  world.RunFrames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  ad->Show();
  // The first frame puts the advert on screen and the second is the first in which it takes the
  // pointer. The mouse has not moved since the check before Show.
  world.RunFrames(2);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  Vector2 c = ad->closeRect().center();
  std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
  world.Script("f1 press " + at + "\nf2 release " + at + "\nf3 move 100 300");
  // Ends on the release frame, where the advert has stopped showing but still owns the pointer.
  // The move on f3 comes a frame later, when the game gets it back.
  world.RunFrames(2);
  EXPECT_FALSE(ad->showing());
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject()) << "the closing tap is the advert's";
  world.RunFrames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(AdvertTest, LoadFailuresGiveTheReason) {
  struct Case {
    bool initialise;
    const char* unit;
    const char* reason;
  };
  for (Case c : {Case{false, "unit", "not initialised"}, Case{true, "", "no ad unit id"}}) {
    if (!c.initialise) AdService::Reset();
    else AdService::Initialize("app");
    // A new log for each case, so a size of one means a single failure and no loaded event beside
    // it.
    EventLog events;
    AdBanner* banner = AdBanner::Create(c.unit);
    banner->listener = events.Listener();
    banner->Load();
    world.RunFrames(1);
    ASSERT_EQ(events.lines.size(), 1u);
    EXPECT_NE(events.lines[0].find(c.reason), std::string::npos) << events.lines[0];
    EXPECT_FALSE(banner->IsLoaded());
    EXPECT_EQ(banner->heightInPixels(), 0.0f);
  }
}

TEST_F(AdvertTest, DestroyedAdvertDeliversNothingMore) {
  AdBanner* banner = AdBanner::Create("banner-unit");
  banner->listener = log.Listener();
  banner->Load();
  // Destroyed before the frame that would have delivered the load. Two frames then give a late
  // event, and the removal of the object, time to happen.
  banner->Destroy();
  world.RunFrames(2);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(world.scene().Find("AdBanner"), nullptr);
}

// Makes its own engine instead of using the fixture, because the switch has to be in the
// configuration before the engine is created. The service is initialised and both units have ids,
// so neither of the other failure reasons can apply.
TEST(NoAdsTest, EveryLoadFailsWithTheReason) {
  test::TemporaryDirectory data;
  EngineConfig config;
  config.headless = true;
  config.fixedDt = 1.0f / 60;
  config.dataDir = data.Path();
  config.noAds = true;
  auto engine = Engine::Create(std::move(config));
  ASSERT_TRUE(engine.ok()) << engine.error();
  AdService::Initialize("app");
  std::vector<std::string> reasons;
  HouseAdvert* adverts[] = {AdBanner::Create("banner-unit"),
                            AdInterstitial::Create("interstitial-unit")};
  for (HouseAdvert* ad : adverts) {
    ad->listener.onFailedToLoad = [&](const std::string& r) { reasons.push_back(r); };
    // A load that succeeded would add its own entry and break the comparison with exactly two
    // reasons.
    ad->listener.onLoaded = [&] { reasons.push_back("loaded"); };
    ad->Load();
  }
  engine.value()->RunFrame();
  EXPECT_EQ(reasons, std::vector<std::string>(2, "adverts are switched off (--no-ads)"));
  // There is no fixture to do this here, and the service would otherwise stay initialised for
  // later tests.
  AdService::Reset();
}

}  // namespace
}  // namespace oil
