#pragma once
// Conventions for the settings store, and the screen orientation.
//
// A boolean is the int 1 or 0; any non-zero int reads as true. A time is the text of its UTC
// date and time to the second in the device culture's default form ("3/9/2024 5:05:42 PM"
// in en-US, "09.03.2024 17:05:42" in de-DE); UTC has no local-time gaps or repeated hours, so
// it reads back to the second. None of these save the store.
#include <chrono>
#include <optional>
#include <string>

#include "platform/device/DeviceSensors.h"

class MySys {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  // Portrait or PortraitUpsideDown on a screen taller than wide, else LandscapeLeft or
  // LandscapeRight; the upside-down and right variants only when the sensors report them.
  static oil::DeviceOrientation GetOrientation();

  static void Prefs_SetBool(const std::string& nam, bool val);
  static bool Prefs_GetBool(const std::string& nam, bool def);
  static void Prefs_SetTime(const std::string& nam, DateTime val);
  // The stored time; for a missing key `def` cut to the second (as if stored and read back);
  // `def` itself when the stored text is not a time.
  static DateTime Prefs_GetTime(const std::string& nam, DateTime def);

  // The stored text of a time, "yyyy-mm-dd hh:mm:ss" in UTC whatever the culture, and its
  // strict inverse, which also reads the current culture's own form (none for anything else,
  // including times the clock cannot hold).
  static std::string FormatTime(DateTime val);
  static std::optional<DateTime> ParseTime(const std::string& txt);
};
