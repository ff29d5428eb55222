#pragma once
// Puts a culture in force for one test and gives the environment's back afterwards.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/device/Culture.h"

class CultureScope {
 public:
  explicit CultureScope(std::string_view localeName) {
    auto culture = oil::Culture::Named(localeName);
    EXPECT_TRUE(culture) << "no rules for " << localeName;
    oil::Culture::SetCurrent(culture.value_or(oil::Culture::Invariant()));
  }
  ~CultureScope() { oil::Culture::ResetCurrent(); }
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;
};
