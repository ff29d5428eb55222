#pragma once
// Local notifications. The game schedules none: SetEnabled and SetDisabled are where a
// notification service would be switched on and off, and `notify` stays true.
class MyNotify {
 public:
  inline static bool notify = true;
  static void SetEnabled() {}
  static void SetDisabled() {}
};
