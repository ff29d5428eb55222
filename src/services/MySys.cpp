#include "services/MySys.h"

#include "platform/device/Culture.h"
#include "platform/device/Screen.h"
#include "platform/io/SettingsStore.h"

using oil::DeviceOrientation;

DeviceOrientation MySys::GetOrientation() {
  DeviceOrientation reported = oil::DeviceSensors::orientation;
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
  return oil::SettingsStore::GetInt(nam, def ? 1 : 0) != 0;
}

void MySys::Prefs_SetTime(const std::string& nam, DateTime val) {
  oil::SettingsStore::SetString(nam, FormatTime(val));
}

MySys::DateTime MySys::Prefs_GetTime(const std::string& nam, DateTime def) {
  std::string text = oil::SettingsStore::GetString(nam, FormatTime(def));
  return ParseTime(text).value_or(def);
}

std::string MySys::FormatTime(DateTime val) {
  return oil::Culture::Current().FormatDateTime(std::chrono::floor<std::chrono::seconds>(val));
}

std::optional<MySys::DateTime> MySys::ParseTime(const std::string& txt) {
  using namespace std::chrono;
  std::optional<sys_seconds> stored = oil::Culture::Current().ParseDateTime(txt);
  if (!stored || *stored < ceil<seconds>(DateTime::min()) ||
      *stored > floor<seconds>(DateTime::max()))
    return std::nullopt;
  return time_point_cast<DateTime::duration>(*stored);
}
