/*
 * Checks how booleans and times are kept in the settings store and how the device orientation is
 * worked out. Values go through the MySys calls on one side and straight through the store on the
 * other, so the stored form is tested as well as the round trip. The cultures are switched by
 * scope objects, since reading a time also tries the form of the current culture. The orientation
 * cases set static screen and sensor values, which their fixture puts back.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "SettingsFixture.h"
#include "platform/device/Screen.h"
#include "platform/io/SettingsStore.h"
#include "services/MySys.h"
#include "support/CultureScope.h"

namespace {

using namespace std::chrono;
using oil::SettingsStore;

class MySysTest : public SettingsFixture {};

// An empty stored means that the key is not written at all, so def decides the result.
struct BoolCase {
  const char* name;
  std::optional<int> stored;
  bool def;
  bool expected;
};

// Only the parameter interface is added, because SettingsFixture already brings the GoogleTest
// base class that TestWithParam would bring a second time.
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
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(SettingsStore::GetInt("on", -1), 1);
  EXPECT_EQ(SettingsStore::GetInt("off", -1), 0);
}

TEST_F(MySysTest, TimeRoundTripsToTheSecondInEveryCultureInOneFixedForm) {
  const MySys::DateTime when = sys_days{2024y / March / 9} + 17h + 5min + 42s + 678ms;
  // This moment lies before 1970, so its count is negative. Cutting the fraction towards zero
  // would move 23:59:59.001 on to midnight; it has to be rounded down to 23:59:59.
  const MySys::DateTime longAgo = sys_days{1901y / December / 31} + 23h + 59min + 59s + 1ms;
  for (const char* writer : {"C", "en_US", "de_DE", "ja_JP", "fr_FR"}) {
    {
      CultureScope culture(writer);
      MySys::Prefs_SetTime("long ago", longAgo);
      MySys::Prefs_SetTime("when", when);
      EXPECT_EQ(SettingsStore::GetString("when"), "2024-03-09 17:05:42") << writer;
    }
    // A device whose culture changed reads the same moments: the invariant and French forms
    // share their shape with day and month swapped, which a culture text would confuse.
    for (const char* reader : {"C", "en_US", "de_DE", "ja_JP", "fr_FR"}) {
      CultureScope culture(reader);
      EXPECT_EQ(MySys::Prefs_GetTime("when", {}), floor<seconds>(when)) << writer << reader;
      EXPECT_EQ(MySys::Prefs_GetTime("long ago", {}), floor<seconds>(longAgo)) << reader;
    }
  }
}

TEST_F(MySysTest, TimeWrittenInTheCurrentCulturesFormReads) {
  const MySys::DateTime when = sys_days{2024y / March / 9} + 17h + 5min + 42s;
  // The same moment as each culture writes it: month first with a 12-hour clock, day first with
  // dots, and year first.
  for (const auto& [culture, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"en_US", "3/9/2024 5:05:42 PM"},
           {"de_DE", "09.03.2024 17:05:42"},
           {"ja_JP", "2024/03/09 17:05:42"},
       }) {
    CultureScope scope(culture);
    SettingsStore::SetString("when", text);
    EXPECT_EQ(MySys::Prefs_GetTime("when", {}), when) << culture;
  }
}

TEST_F(MySysTest, MissingTimeIsTheDefaultWithoutItsFractions) {
  CultureScope culture("de_DE");
  // The 250 ms show which way the default took: with the key missing it comes back cut to whole
  // seconds.
  const MySys::DateTime def = sys_days{2030y / January / 1} + 1h + 250ms;
  EXPECT_EQ(MySys::Prefs_GetTime("never", def), floor<seconds>(def));
}

TEST_F(MySysTest, StoredTextThatIsNotATimeGivesTheDefaultItself) {
  CultureScope culture("C");
  const MySys::DateTime def = sys_days{2030y / January / 1} + 1h + 250ms;
  // The texts cover days that do not exist, such as 29 February 2023, hours, minutes and seconds
  // one past their range, a T as separator, spaces at either end, a one-digit month, a sign in the
  // year, and the last second of 9999, in both the invariant and the stored form. None is adjusted
  // to a nearby time; the default comes back with its 250 ms.
  for (const char* text :
       {"", "yesterday", "02/30/2024 10:00:00", "02/29/2023 00:00:00", "13/01/2024 00:00:00",
        "01/01/2024 24:00:00", "01/01/2024 23:60:00", "01/01/2024 23:59:60", "01/01/2024T00:00:00",
        " 01/01/2024 00:00:00", "01/01/2024 00:00:00 ", "1/01/2024 00:00:00", "01/01/+024 00:00:00",
        "12/31/9999 23:59:59", "2024-02-30 10:00:00", "2024-01-01 24:00:00", "2024-01-01T00:00:00",
        "+024-01-01 00:00:00", "9999-12-31 23:59:59"}) {
    SettingsStore::SetString("when", text);
    EXPECT_EQ(MySys::Prefs_GetTime("when", def), def) << '"' << text << '"';
  }
  // A value of another type counts as a missing key, so the default loses its fraction here,
  // unlike in the loop above.
  SettingsStore::SetInt("when", 5);
  EXPECT_EQ(MySys::Prefs_GetTime("when", def), floor<seconds>(def)) << "an int is no stored text";
}

TEST_F(MySysTest, LeapDayParses) {
  CultureScope culture("ja_JP");
  // 2024 is a leap year, and the hour may have a single digit in this culture.
  EXPECT_EQ(MySys::ParseTime("2024/02/29 0:00:00"), sys_days{2024y / February / 29});
}

struct OrientationCase {
  int width, height;
  oil::DeviceOrientation reported, expected;
};

class MySysOrientationTest : public ::testing::TestWithParam<OrientationCase> {
 protected:
  // Screen size and sensor are static, so they are set back to 480 x 800 and no reading for the
  // tests that follow.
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
// A sensor value that contradicts the screen's shape is ignored, and so is one such as FaceUp: a
// tall screen falls back to Portrait and a wide one to LandscapeLeft. A square screen counts as
// wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, MySysOrientationTest,
    ::testing::Values(OrientationCase{480, 800, O::LandscapeRight, O::Portrait},
                      OrientationCase{480, 800, O::PortraitUpsideDown, O::PortraitUpsideDown},
                      OrientationCase{480, 800, O::FaceUp, O::Portrait},
                      OrientationCase{800, 480, O::LandscapeRight, O::LandscapeRight},
                      OrientationCase{800, 480, O::Portrait, O::LandscapeLeft},
                      OrientationCase{600, 600, O::Unknown, O::LandscapeLeft}));

}  // namespace
