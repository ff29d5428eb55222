#pragma once
// An open settings store in a fresh folder for each test.
#include <gtest/gtest.h>

#include "platform/io/SettingsStore.h"
#include "support/TemporaryDirectory.h"

class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(oil::SettingsStore::Open(directory.File("settings.db"))); }
  void TearDown() override { ASSERT_TRUE(oil::SettingsStore::Close()); }

  oil::test::TemporaryDirectory directory;
};
