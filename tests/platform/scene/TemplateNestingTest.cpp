// Object trees nested without end are refused at load with the place, instead of running
// the checks and the build out of stack.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Template.h"

namespace oil {
namespace {

// Parsed from text, as a file would be: building it by copies would itself recurse.
Json Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return Json::parse(text);
}

TEST(TemplateNestingTest, DeepTreesLoadAndTooDeepOnesFailWithThePlace) {
  EXPECT_TRUE(Template::FromJson(Nested(100), "deep.json").ok());
  auto tooDeep = Template::FromJson(Nested(5000), "deep.json");
  ASSERT_FALSE(tooDeep.ok());
  EXPECT_NE(tooDeep.error().find("deep.json: /children/0/children/0"), std::string::npos)
      << tooDeep.error();
  EXPECT_NE(tooDeep.error().find("levels deep"), std::string::npos) << tooDeep.error();
}

}  // namespace
}  // namespace oil
