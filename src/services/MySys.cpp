/*
 * Turns booleans and times into values of the settings store and back, and works out the screen's
 * orientation. Prefs_SetTime and Prefs_GetTime both go through FormatTime and ParseTime, so the
 * stored form is settled by that pair alone. ParseTime tries the fixed form first and the current
 * culture's form second.
 */
#include "services/MySys.h"

#include <cstdio>

#include "platform/device/Culture.h"
#include "platform/device/Screen.h"
#include "platform/io/SettingsStore.h"
#include "services/StoredSetting.h"

using oil::DeviceOrientation;

DeviceOrientation MySys::GetOrientation() {
  DeviceOrientation reported = oil::DeviceSensors::orientation;
  // The screen's shape picks portrait or landscape and the sensor only the variant: 1080 x 1920
  // with LandscapeRight reported gives Portrait. A square screen counts as landscape.
  if (oil::Screen::width < oil::Screen::height)
    return reported == DeviceOrientation::PortraitUpsideDown ? DeviceOrientation::PortraitUpsideDown
                                                             : DeviceOrientation::Portrait;
  return reported == DeviceOrientation::LandscapeRight ? DeviceOrientation::LandscapeRight
                                                       : DeviceOrientation::LandscapeLeft;
}

void MySys::Prefs_SetBool(const std::string& nam, bool val) {
  oil::SettingsStore::SetInt(nam, val ? 1 : 0);
}

bool MySys::Prefs_GetBool(const std::string& nam, bool def) {
  return StoredSetting::Bool(nam, def);
}

void MySys::Prefs_SetTime(const std::string& nam, DateTime val) {
  oil::SettingsStore::SetString(nam, FormatTime(val));
}

MySys::DateTime MySys::Prefs_GetTime(const std::string& nam, DateTime def) {
  std::string text = oil::SettingsStore::GetString(nam, FormatTime(def));
  return ParseTime(text).value_or(def);
}

std::string MySys::FormatTime(DateTime val) {
  using namespace std::chrono;
  // floor rounds down before 1970 too, where a cast would round towards zero: half a second before
  // the epoch becomes 1969-12-31 23:59:59, and the clock part is never negative.
  auto seconds = floor<std::chrono::seconds>(val);
  auto day = floor<days>(seconds);
  year_month_day date{day};
  hh_mm_ss clock{seconds - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

namespace {

// The number written with `count` digits at `at`, or -1.
int Digits(const std::string& txt, std::size_t at, std::size_t count) {
  int number = 0;
  // There is no bounds check, so the caller must know that the text reaches at + count. "2024"
  // builds up as 2, 20, 202, 2024.
  for (std::size_t i = at; i < at + count; ++i) {
    if (txt[i] < '0' || txt[i] > '9') return -1;
    number = number * 10 + (txt[i] - '0');
  }
  return number;
}

}  // namespace

namespace {

std::optional<std::chrono::sys_seconds> ParseIsoTime(const std::string& txt) {
  using namespace std::chrono;
  // A 0 stands for a place that Digits checks later; the other characters must match exactly.
  // sizeof counts the terminator, so the length asked for is 19.
  static constexpr char PATTERN[] = "0000-00-00 00:00:00";
  if (txt.size() != sizeof PATTERN - 1) return std::nullopt;
  for (std::size_t i = 0; i < txt.size(); ++i)
    if (PATTERN[i] != '0' && txt[i] != PATTERN[i]) return std::nullopt;
  int y = Digits(txt, 0, 4), mo = Digits(txt, 5, 2), d = Digits(txt, 8, 2);
  int h = Digits(txt, 11, 2), mi = Digits(txt, 14, 2), s = Digits(txt, 17, 2);
  // Digits gives -1 for a non-digit, which must be caught before the casts to unsigned below.
  if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Month and day ranges are left to the calendar: 2024-02-29 passes, 2023-02-29 does not.
  if (!date.ok()) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{mi} + std::chrono::seconds{s};
}

}  // namespace

// Times are written in one fixed form: a text in the device culture's form would read as
// another date, or not at all, once the culture changes (03/09 is March in one, September in
// the other). A time someone wrote in the current culture's form still reads.
std::optional<MySys::DateTime> MySys::ParseTime(const std::string& txt) {
  using namespace std::chrono;
  std::optional<sys_seconds> stored = ParseIsoTime(txt);
  if (!stored) stored = oil::Culture::Current().ParseDateTime(txt);
  // Whole seconds reach further than DateTime may. The limits are rounded inwards so that the cast
  // below cannot overflow: on a 64-bit nanosecond clock, which ends in 2262, the year 9999 gives
  // none.
  if (!stored || *stored < ceil<seconds>(DateTime::min()) ||
      *stored > floor<seconds>(DateTime::max()))
    return std::nullopt;
  return time_point_cast<DateTime::duration>(*stored);
}
