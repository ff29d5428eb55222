/*
 * Gives each test its own asset root in a temporary folder. A test first writes its files with
 * Write and then calls LoadFor, which sets the device and stored language and forces a load.
 * Localize and the root are static, so both are put back at the end.
 */
#pragma once
// A world whose asset folder holds only the language files a test writes, with Localize
// forgotten before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Assets.h"
#include "services/Localize.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"

class LocalizeFixture : public ::testing::Test {
 protected:
  LocalizeFixture() : savedRoot_(oil::Assets::root()) {
    oil::Assets::SetRoot(assets_.Path());
    std::filesystem::create_directories(assets_.File("Localize"));
    Localize::Unload();
  }
  ~LocalizeFixture() override {
    Localize::Unload();
    oil::Assets::SetRoot(savedRoot_);
  }

  // Writes assets/Localize/<name>.txt.
  void Write(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // load.
    std::ofstream(assets_.File("Localize/" + name + ".txt"), std::ios::binary) << content;
  }
  void LoadFor(oil::SystemLanguage device, const std::string& stored = "Default") {
    oil::Application::systemLanguage = device;
    oil::SettingsStore::SetString("Language", stored);
    // Lets a file rewritten since an earlier load be read afresh.
    oil::Assets::UnloadAll();
    Localize::LoadLanguageFile(true);
  }

  oil::test::TestWorld world;

 private:
  std::string savedRoot_;
  oil::test::TemporaryDirectory assets_;
};
