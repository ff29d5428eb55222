// The language tag of balloon pictures.
#include <gtest/gtest.h>

#include "presentation/MUI.h"
#include "services/Localize.h"

namespace {

TEST(MUIBalloon, LanguageFooterFallsBackToEnglishPictures) {
  struct Case {
    const char* languages;
    const char* footerMulti;
    const char* expected;
  };
  const Case cases[] = {
      {"(Eng)", "(ID)", "(Eng)"},      {"(Eng)", "", ""},
      {"(Eng)", "(Eng)", "(Eng)"},     {"(Eng),(ID)", "(ID)", "(ID)"},
      {"(Eng),(ID)", "(DE)", "(Eng)"}, {"", "(ES)", "(Eng)"},
  };
  std::string savedFooter = Localize::footerMulti;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.languages) + " / " + c.footerMulti);
    MUI::BalloonSetLanguage(c.languages);
    Localize::footerMulti = c.footerMulti;
    EXPECT_EQ(MUI::BalloonGetLanguageFooter(), c.expected);
  }
  Localize::footerMulti = savedFooter;
  MUI::BalloonSetLanguage("(Eng)");
}

TEST(MUIBalloon, LanguagesSplitAtCommas) {
  MUI::BalloonSetLanguage("(Eng),(ID),(DE)");
  EXPECT_EQ(MUI::balloonLanguage, (std::vector<std::string>{"(Eng)", "(ID)", "(DE)"}));
  MUI::BalloonSetLanguage("");
  EXPECT_TRUE(MUI::balloonLanguage.empty());
  MUI::BalloonSetLanguage("(Eng)");
}

}  // namespace
