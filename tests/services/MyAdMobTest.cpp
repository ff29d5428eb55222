// The advert service's bookkeeping: id checks at creation, the banner's and the
// interstitial's status machines on the house adverts, and --no-ads.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/standins/AdService.h"
#include "services/MyAdMob.h"
#include "support/TestWorld.h"

namespace {

using oil::LogLevel;
using STATUS = MyAdMob::STATUS;

class MyAdMobTest : public ::testing::Test {
 protected:
  // Recording starts before the component is added, because the ids are checked during its
  // creation and those errors would otherwise be missed.
  void SetUp() override {
    oil::Log::StartRecording();
    ads = world.scene().CreateObject("Ads")->AddComponent<MyAdMob>();
  }
  // The no-ads switch, the advert service and the log are static, so a test that changed them
  // would otherwise affect the next one.
  void TearDown() override {
    oil::Application::noAds = false;
    oil::AdService::Reset();
    oil::Log::StopRecording();
  }
  // Looks at root objects and not at children, which is enough here because the service and its
  // adverts sit at the top of the scene.
  int Count(const std::string& name) {
    int n = 0;
    for (oil::Transform* root : world.scene().roots())
      if (root->gameObject().name == name) ++n;
    return n;
  }
  // Keeps the error lines in the order they were logged and drops the other levels, so a test can
  // compare the whole list and notice an extra error as well as a missing one.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const oil::LogLine& l : oil::Log::Recorded())
      if (l.level == LogLevel::Error) lines.push_back(l.text);
    return lines;
  }

  oil::test::TestWorld world;
  // Not owned: the scene holds the component, and the pointer must not be used once its object has
  // been destroyed.
  MyAdMob* ads = nullptr;
};

TEST_F(MyAdMobTest, TheShippedIdsPassTheirChecksAndTheDesktopTakesTheAndroidOnes) {
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(ads->AppId(), ServicesConfig::Shipped().adverts.appIdAndroid);
  EXPECT_EQ(oil::AdService::appId(), ads->AppId());
  EXPECT_EQ(ads->statusB(), STATUS::READY);
  EXPECT_EQ(ads->statusI(), STATUS::READY);
  EXPECT_EQ(ads->GetHeight(), 0.0f);
}

TEST_F(MyAdMobTest, EachBadIdLogsItsErrorAndCreationGoesOn) {
  // One character fewer and one more than the 38 of the shipped Android banner id, so a check that
  // was off by one in either direction would show.
  const std::string id37(37, 'a'), id39(39, 'a');
  using Ids = ServicesConfig::Adverts;
  struct Case {
    // A pointer to member lets one loop replace a different id in each case while the others keep
    // their shipped values.
    std::string Ids::*field;
    std::string value;
    const char* error;  // "" for none
  };
  // Empty is an error for an application id but accepted for a banner or an interstitial. The
  // iPhone ids are checked too, although the desktop uses the Android ones.
  for (const Case& c : {Case{&Ids::appIdAndroid, id37, "Android AdMob App ID is Error!"},
                        Case{&Ids::appIdAndroid, "", "Android AdMob App ID is Error!"},
                        Case{&Ids::appIdIPhone, id39, "iPhone AdMob App ID is Error!"},
                        Case{&Ids::appIdIPhone, "", "iPhone AdMob App ID is Error!"},
                        Case{&Ids::bannerAndroid, "", ""},
                        Case{&Ids::bannerAndroid, id37, "Android AdMob ID is Error!"},
                        Case{&Ids::bannerIPhone, "short", "iPhone AdMob ID is Error!"},
                        Case{&Ids::interstitialAndroid, id39, "Android Interstitial ID is Error!"},
                        Case{&Ids::interstitialIPhone, "", ""},
                        Case{&Ids::interstitialIPhone, id37, "iPhone Interstitial ID is Error!"}}) {
    Ids ids = ServicesConfig::Shipped().adverts;
    ids.*c.field = c.value;
    // Starting again drops the lines of the previous case; without it the second case would find
    // two errors where it expects one.
    oil::Log::StartRecording();
    ads->Setup(ids);
    std::vector<std::string> expected;
    if (*c.error) expected.push_back(c.error);
    EXPECT_EQ(Errors(), expected) << "\"" << c.value << "\"";
    EXPECT_TRUE(oil::AdService::initialized());
  }
}

// A configuration that could not be read has its own error: its empty ids are not blamed too.
TEST_F(MyAdMobTest, AConfigurationThatFailedToLoadLogsNoIdErrors) {
  oil::Log::StartRecording();
  // The second argument says that the configuration did not load. With empty ids alone, both
  // application ids would log an error, as in the cases above.
  ads->Setup(ServicesConfig::Adverts{}, false);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(oil::AdService::initialized());
}

TEST_F(MyAdMobTest, ShowTwiceMakesOneRequestAndShowsThePendingBanner) {
  ads->Show();
  EXPECT_EQ(ads->statusB(), STATUS::LOADING);
  // Hiding while the request is still pending does not cancel it: the second Show finds the same
  // banner, and the next frame loads it.
  ads->Hide();
  ads->Show();
  EXPECT_EQ(Count("AdBanner"), 1);
  world.RunFrames(1);
  EXPECT_EQ(ads->statusB(), STATUS::LOADED);
  // The height follows the picture's proportions: 480 * 200 / 1280 = 75.
  EXPECT_EQ(ads->GetHeight(), 75.0f);  // the 1280 x 200 house picture across 480 pixels
  EXPECT_EQ(Count("AdBanner"), 1);
}

TEST_F(MyAdMobTest, BannerStatusFollowsItsEventsAndDestroyReturnsToReady) {
  oil::AdService::houseUrl = "https://oilpool.example/";
  ads->Show();
  world.RunFrames(2);  // loaded, then drawn: it takes taps from now on
  ASSERT_EQ(ads->statusB(), STATUS::LOADED);
  // The tap is at half the 480 width, and 30 is within the banner's height of 75. Press and
  // release fall on two successive frames, so three frames cover the whole tap and the events it
  // causes.
  world.Script("f1 press 240 30\nf2 release 240 30");
  world.RunFrames(3);
  EXPECT_EQ(ads->statusB(), STATUS::CLOSED);  // opened, left the application, closed
  EXPECT_EQ(oil::Application::openedUrls().back(), "https://oilpool.example/");
  ads->Show();  // the banner there is
  EXPECT_EQ(ads->statusB(), STATUS::CLOSED);
  ads->DestroyBanner();
  EXPECT_EQ(ads->statusB(), STATUS::READY);
  EXPECT_EQ(ads->GetHeight(), 0.0f);
  // Status and height are reset at once, but the object is counted after a further frame has run.
  world.RunFrames(1);
  EXPECT_EQ(Count("AdBanner"), 0);
  ads->DestroyBanner();  // none: nothing
  EXPECT_EQ(ads->statusB(), STATUS::READY);
}

TEST_F(MyAdMobTest, AFailedBannerIsReplacedByTheNextShow) {
  oil::Application::noAds = true;
  ads->Show();
  world.RunFrames(1);
  EXPECT_EQ(ads->statusB(), STATUS::FAILED);
  EXPECT_EQ(ads->GetHeight(), 0.0f);
  // Allowing adverts again does not revive the failed banner; it takes another Show, which puts a
  // new one in its place, so the count stays at one.
  oil::Application::noAds = false;
  ads->Show();
  EXPECT_EQ(ads->statusB(), STATUS::LOADING);
  world.RunFrames(1);
  EXPECT_EQ(ads->statusB(), STATUS::LOADED);
  EXPECT_EQ(Count("AdBanner"), 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MyAdMobTest, InterstitialLoadsOnceShowsOnceLoadedAndLoadsAgainAfterClosing) {
  ads->ShowInterstitial();  // nothing yet
  EXPECT_EQ(ads->statusI(), STATUS::READY);
  ads->Load();
  // A request to show made too early is not remembered: after the next frame the status is LOADED,
  // not OPENED.
  ads->ShowInterstitial();  // not loaded yet
  ads->Load();
  world.RunFrames(1);
  EXPECT_EQ(ads->statusI(), STATUS::LOADED);
  EXPECT_EQ(Count("AdInterstitial"), 1);
  ads->Load();  // loaded: nothing
  ads->ShowInterstitial();
  world.RunFrames(1);
  EXPECT_EQ(ads->statusI(), STATUS::OPENED);
  ads->Load();  // showing: nothing
  EXPECT_EQ(ads->statusI(), STATUS::OPENED);
  // Escape closes the house interstitial. Once it is CLOSED, Load makes a new request, which it
  // refused to do while the advert was loaded or showing.
  world.Script("f1 key Escape");
  world.RunFrames(2);
  EXPECT_EQ(ads->statusI(), STATUS::CLOSED);
  ads->Load();
  EXPECT_EQ(ads->statusI(), STATUS::LOADING);
  world.RunFrames(1);
  EXPECT_EQ(Count("AdInterstitial"), 1);  // the used one went
  ads->DestroyInterstitial();
  EXPECT_EQ(ads->statusI(), STATUS::READY);
}

TEST_F(MyAdMobTest, EventsAfterTheServiceWentChangeNothing) {
  ads->Show();
  ads->Load();
  // Both requests are still pending when their owner goes, so their results arrive in the next
  // frames with no service to receive them. The banner is an object of its own and stays in the
  // scene. From here on the ads pointer is invalid.
  world.scene().Destroy(&ads->gameObject());
  world.RunFrames(2);
  EXPECT_EQ(Count("Ads"), 0);
  EXPECT_EQ(Count("AdBanner"), 1);
}

}  // namespace
