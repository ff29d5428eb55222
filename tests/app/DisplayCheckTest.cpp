// A window needs a display: without one the runner says so instead of running unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/DisplayCheck.h"

namespace {

// Sets the display variables for one case and gives the old values back afterwards.
class DisplayVariables {
 public:
  DisplayVariables() {
    for (const char* name : kNames)
      if (const char* v = std::getenv(name)) saved_.push_back({name, v});
  }
  ~DisplayVariables() {
    for (const char* name : kNames) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  void Set(const char* display, const char* wayland, const char* driver) {
    const char* values[] = {display, wayland, driver};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) setenv(kNames[i], values[i], 1);
      else unsetenv(kNames[i]);
    }
  }

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(DisplayCheck, AWindowWithoutADisplayIsRefusedAndHeadlessIsSuggested) {
  DisplayVariables vars;
  struct Case {
    const char *display, *wayland, *driver;
    bool headless, refused;
  } cases[] = {
      {nullptr, nullptr, nullptr, false, true},
      {"", "", nullptr, false, true},  // set but empty is no display either
      {nullptr, nullptr, nullptr, true, false},
      {":0", nullptr, nullptr, false, false},
      {nullptr, "wayland-0", nullptr, false, false},
      {nullptr, nullptr, "kmsdrm", false, false},  // a driver chosen by hand
  };
  for (const Case& c : cases) {
    vars.Set(c.display, c.wayland, c.driver);
    CommandLine cmd;
    cmd.headless = c.headless;
    auto message = MissingDisplayMessage(cmd);
    EXPECT_EQ(message.has_value(), c.refused)
        << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-");
    if (message) {
      EXPECT_NE(message->find("no display found"), std::string::npos);
      EXPECT_NE(message->find("--headless"), std::string::npos);
    }
  }
}

}  // namespace
