#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "platform/device/Screen.h"
#include "platform/io/SettingsStore.h"
#include "services/MySys.h"

namespace {

using namespace std::chrono;
using oil::SettingsStore;

class MySysTest : public SettingsFixture {};

struct BoolCase {
  const char* name;
  std::optional<int> stored;
  bool def;
  bool expected;
};

class MySysBoolTest : public SettingsFixture, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(MySysBoolTest, AnyNonZeroIntIsTrueAndMissingIsTheDefault) {
  if (GetParam().stored) SettingsStore::SetInt("flag", *GetParam().stored);
  EXPECT_EQ(MySys::Prefs_GetBool("flag", GetParam().def), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MySysBoolTest,
                         ::testing::Values(BoolCase{"Two", 2, false, true},
                                           BoolCase{"MinusOne", -1, false, true},
                                           BoolCase{"One", 1, false, true},
                                           BoolCase{"Zero", 0, true, false},
                                           BoolCase{"MissingTrue", std::nullopt, true, true},
                                           BoolCase{"MissingFalse", std::nullopt, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MySysTest, BoolIsStoredAsOneOrZero) {
  MySys::Prefs_SetBool("on", true);
  MySys::Prefs_SetBool("off", false);
  EXPECT_EQ(SettingsStore::GetInt("on", -1), 1);
  EXPECT_EQ(SettingsStore::GetInt("off", -1), 0);
}

TEST_F(MySysTest, TimeRoundTripsToTheSecond) {
  const MySys::DateTime when = sys_days{2024y / March / 9} + 17h + 5min + 42s + 678ms;
  const MySys::DateTime longAgo = sys_days{1901y / December / 31} + 23h + 59min + 59s + 1ms;
  for (MySys::DateTime time : {when, longAgo}) {
    MySys::Prefs_SetTime("when", time);
    EXPECT_EQ(MySys::Prefs_GetTime("when", {}), floor<seconds>(time));
  }
  MySys::Prefs_SetTime("when", when);
  EXPECT_EQ(SettingsStore::GetString("when"), "2024-03-09 17:05:42");
}

TEST_F(MySysTest, MissingTimeIsTheDefaultWithoutItsFractions) {
  const MySys::DateTime def = sys_days{2030y / January / 1} + 1h + 250ms;
  EXPECT_EQ(MySys::Prefs_GetTime("never", def), floor<seconds>(def));
}

TEST_F(MySysTest, StoredTextThatIsNotATimeGivesTheDefaultItself) {
  const MySys::DateTime def = sys_days{2030y / January / 1} + 1h + 250ms;
  for (const char* text :
       {"", "yesterday", "2024-02-30 10:00:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00",
        "2024-01-01 24:00:00", "2024-01-01 23:60:00", "2024-01-01 23:59:60", "2024-01-01T00:00:00",
        " 2024-01-01 00:00:00", "2024-01-01 00:00:00 ", "2024-1-01 00:00:00", "+024-01-01 00:00:00",
        "9999-12-31 23:59:59"}) {
    SettingsStore::SetString("when", text);
    EXPECT_EQ(MySys::Prefs_GetTime("when", def), def) << '"' << text << '"';
  }
  SettingsStore::SetInt("when", 5);
  EXPECT_EQ(MySys::Prefs_GetTime("when", def), floor<seconds>(def)) << "an int is no stored text";
}

TEST_F(MySysTest, LeapDayParses) {
  EXPECT_EQ(MySys::ParseTime("2024-02-29 00:00:00"), sys_days{2024y / February / 29});
}

struct OrientationCase {
  int width, height;
  oil::DeviceOrientation reported, expected;
};

class MySysOrientationTest : public ::testing::TestWithParam<OrientationCase> {
 protected:
  void TearDown() override {
    oil::Screen::width = 480;
    oil::Screen::height = 800;
    oil::DeviceSensors::orientation = oil::DeviceOrientation::Unknown;
  }
};

TEST_P(MySysOrientationTest, ScreenShapeDecidesAndTheSensorPicksTheVariant) {
  oil::Screen::width = GetParam().width;
  oil::Screen::height = GetParam().height;
  oil::DeviceSensors::orientation = GetParam().reported;
  EXPECT_EQ(MySys::GetOrientation(), GetParam().expected);
}

using O = oil::DeviceOrientation;
INSTANTIATE_TEST_SUITE_P(
    Cases, MySysOrientationTest,
    ::testing::Values(OrientationCase{480, 800, O::LandscapeRight, O::Portrait},
                      OrientationCase{480, 800, O::PortraitUpsideDown, O::PortraitUpsideDown},
                      OrientationCase{480, 800, O::FaceUp, O::Portrait},
                      OrientationCase{800, 480, O::LandscapeRight, O::LandscapeRight},
                      OrientationCase{800, 480, O::Portrait, O::LandscapeLeft},
                      OrientationCase{600, 600, O::Unknown, O::LandscapeLeft}));

}  // namespace
