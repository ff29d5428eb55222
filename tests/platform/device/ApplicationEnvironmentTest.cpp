// What the program reads from the user's environment: the language and the data folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/device/Application.h"

namespace oil {
namespace {

// The fake environment that Lookup reads. Each case replaces it whole, so no variable carries over
// from the case before.
std::map<std::string, std::string> environment;

// Answers as getenv does: null for a variable that is not set, a pointer to "" for one set to
// nothing. The pointer lasts only until the map changes.
const char* Lookup(const char* name) {
  auto it = environment.find(name);
  return it == environment.end() ? nullptr : it->second.c_str();
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE is a list tried from the left: in
// "tlh:ja_JP:en" the first entry is passed over and ja_JP wins before en is reached. An empty
// LANGUAGE counts as none.
TEST(ApplicationEnvironmentTest, LanguageListFirstThenTheMessagesLocaleAndTheCLocaleIsEnglish) {
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage expected;
  } cases[] = {
      {{}, SystemLanguage::English},
      {{{"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANGUAGE", "tlh:ja_JP:en"}, {"LANG", "en_US.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANGUAGE", "ja"}}, SystemLanguage::Japanese},
      // As gettext: the C locale reads no LANGUAGE.
      {{{"LANGUAGE", "ja"}, {"LC_ALL", "C"}}, SystemLanguage::English},
      {{{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, SystemLanguage::English},
      {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, SystemLanguage::English},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, SystemLanguage::English},
  };
  for (const Case& c : cases) {
    environment = c.env;
    std::string shown;
    for (const auto& [name, value] : c.env) shown += name + "=" + value + " ";
    EXPECT_EQ(Application::DetectSystemLanguage(Lookup), c.expected) << shown;
  }
}

TEST(ApplicationEnvironmentTest, TheDataFolderFollowsXdgThenHomeThenThePasswdEntry) {
  environment = {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}};
  EXPECT_EQ(Application::DefaultDataPath(Lookup), "/data/oilpool");
  environment = {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/a"}};
  EXPECT_EQ(Application::DefaultDataPath(Lookup), "/home/a/.local/share/oilpool")
      << "a relative XDG_DATA_HOME is ignored";
  // The last fallback comes from the system and not through Lookup, so the expected folder is
  // built from the entry of whoever runs the test.
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // HOME missing and HOME empty must give the same folder. Taken literally, an empty HOME would
  // give "/.local/share/oilpool".
  for (auto env : {std::map<std::string, std::string>{}, {{"HOME", ""}}}) {
    environment = env;
    EXPECT_EQ(Application::DefaultDataPath(Lookup),
              std::string(entry->pw_dir) + "/.local/share/oilpool")
        << "without HOME, never a folder in the current one";
  }
}

}  // namespace
}  // namespace oil
