// Outside pages: the addresses built for each platform and store, the post-intent page's
// escaping, the opener refusing what is not http(s), and the configuration file's errors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/Game.h"
#include "platform/device/Application.h"
#include "services/CommandRecorder.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/WebAddress.h"

namespace oil::test {
namespace {

// The platform, store and language of a case, put back afterwards.
class MIOLinksTest : public ::testing::Test {
 protected:
  // The shipped configuration supplies the hosts and pages. The three ids are then set to fixed
  // values, so the expected addresses do not depend on the ids in that file.
  void SetUp() override {
    auto loaded = LinkConfig::Load();
    // Stops here when the load failed, because value() below needs a result.
    ASSERT_TRUE(loaded) << loaded.error();
    MIO::links = loaded.value();
    MIO::links.appleId = "123456789";
    MIO::links.asin = "B0TESTASIN";
    MIO::links.googlePlayDeveloperId = "4242";
  }
  // These are statics shared by all tests of the process. The links are emptied and not put back,
  // so each test relies on SetUp to load them.
  void TearDown() override {
    Application::platform = platform;
    Game::publishSite = site;
    Localize::language = language;
    MIO::links = {};
  }
  // Sets together the three values that the address builders choose by.
  void Use(RuntimePlatform p, const std::string& store, SystemLanguage lang) {
    Application::platform = p;
    Game::publishSite = store;
    Localize::language = lang;
  }

  // The initialisers run when the fixture is built, before SetUp and before any call of Use, so
  // they hold the values from before the test.
  RuntimePlatform platform = Application::platform;
  std::string site = Game::publishSite;
  SystemLanguage language = Localize::language;
  const std::string app = Application::identifier;
};

// The platform decides first, and the store name matters only on Android: the desktop gives the
// game's page even for "AMAZON", and the iPhone gives Apple's page even for "GOOGLE PLAY".
TEST_F(MIOLinksTest, ReviewPageForEachPlatformAndStore) {
  // asin is part of the case because an empty one changes the address on Amazon. The last two
  // members are strings so that the app's identifier can be appended.
  struct Case {
    RuntimePlatform platform;
    const char* store;
    SystemLanguage lang;
    bool top;
    std::string asin, want;
  } cases[] = {
      // The desktop has no store: the game's own page.
      {RuntimePlatform::LinuxPlayer, "GOOGLE PLAY", SystemLanguage::English, false, "B0TESTASIN",
       "https://oilpool.org"},
      {RuntimePlatform::Android, "GOOGLE PLAY", SystemLanguage::Japanese, true, "B0TESTASIN",
       "https://play.google.com/store/apps/details?id=" + app},
      {RuntimePlatform::IPhonePlayer, "GOOGLE PLAY", SystemLanguage::English, false, "",
       "https://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=123456789"
       "&mt=8&type=Purple+Software"},
      {RuntimePlatform::Android, "AMAZON", SystemLanguage::German, false, "B0TESTASIN",
       "https://www.amazon.de/review/create-review/ref=dp_top_cm_cr_acr_wr_link?ie=UTF8"
       "&asin=B0TESTASIN&channel=detail-glance&nodeID="},
      {RuntimePlatform::Android, "AMAZON", SystemLanguage::Japanese, false, "",
       "https://www.amazon.co.jp/gp/mas/dl/android?p=" + app},
      {RuntimePlatform::LinuxPlayer, "AMAZON", SystemLanguage::Portuguese, true, "B0TESTASIN",
       "https://oilpool.org"},
      {RuntimePlatform::Android, "AMAZON", SystemLanguage::Portuguese, true, "B0TESTASIN",
       "https://www.amazon.com.br/gp/mas/dl/android?p=" + app},
      {RuntimePlatform::Android, "AMAZON", SystemLanguage::Korean, true, "B0TESTASIN",
       "https://www.amazon.com/gp/mas/dl/android?p=" + app},
  };
  for (const Case& c : cases) {
    Use(c.platform, c.store, c.lang);
    // SetUp has filled in an asin, so each case sets its own. With one and top false, German gets
    // the page for writing a review on amazon.de. With an empty one, or with top true, the product
    // page is built from the app's identifier.
    MIO::links.asin = c.asin;
    EXPECT_EQ(MIO::GetUrlReview(c.top), c.want);
  }
}

// The same choice by platform and store for the list of the maker's games and for the link put
// into shared messages.
TEST_F(MIOLinksTest, CatalogAndStoreLinkForEachPlatformAndStore) {
  // On the iPhone only Japanese has pages of its own: French gets the "us" catalog and the link
  // without "-ja". On Amazon the language picks the country's site, and the space in the brand is
  // written as %20.
  struct Case {
    RuntimePlatform platform;
    const char* store;
    SystemLanguage lang;
    std::string catalog, shortUrl;
  } cases[] = {
      {RuntimePlatform::LinuxPlayer, "GOOGLE PLAY", SystemLanguage::English, "https://oilpool.org",
       "https://oilpool.org"},
      {RuntimePlatform::Android, "GOOGLE PLAY", SystemLanguage::English,
       "https://play.google.com/store/apps/dev?id=4242", "https://oilpool.org/get/android"},
      {RuntimePlatform::IPhonePlayer, "GOOGLE PLAY", SystemLanguage::Japanese,
       "https://apps.apple.com/jp/developer/id0000000000", "https://oilpool.org/get/ios-ja"},
      {RuntimePlatform::IPhonePlayer, "AMAZON", SystemLanguage::French,
       "https://apps.apple.com/us/developer/id0000000000", "https://oilpool.org/get/ios"},
      {RuntimePlatform::Android, "AMAZON", SystemLanguage::Italian,
       "https://www.amazon.it/s?ie=UTF8&field-brandtextbin=Velkaris%20Games&index=mobile-apps",
       "https://www.amazon.it/gp/mas/dl/android?p=" + app},
  };
  for (const Case& c : cases) {
    Use(c.platform, c.store, c.lang);
    EXPECT_EQ(MIO::GetUrlGameCatalog(), c.catalog);
    EXPECT_EQ(MIO::GetShortUrl(), c.shortUrl);
  }
}

// Escaping works on the UTF-8 bytes, so オ becomes the three groups %E3%82%AA. A space becomes %20,
// not a plus sign, and the TAB between text and link becomes %09.
TEST_F(MIOLinksTest, PostIntentPageEscapesTheMessage) {
  EXPECT_EQ(MIO::GetUrlTwitter("Level 3.5cm! #オイル & more?\thttps://x.org/a=1"),
            "https://twitter.com/intent/tweet?text=Level%203.5cm%21%20%23%E3%82%AA%E3%82%A4"
            "%E3%83%AB%20%26%20more%3F%09https%3A%2F%2Fx.org%2Fa%3D1");
  // Hyphen, underscore, dot and tilde need no escape in a query and must come through unchanged.
  EXPECT_EQ(MIO::GetUrlTwitter("a-b_c.d~e"), "https://twitter.com/intent/tweet?text=a-b_c.d~e");
}

TEST_F(MIOLinksTest, OnlyHttpAddressesAreOpened) {
  CommandRecorder recorder;
  // The recorder stands in for the command that opens pages, so the test sees what would be opened
  // without starting a browser.
  recorder.Record(Application::openCommandVariable, "open");
  // Besides other schemes, the list has web addresses without a host, one that starts with a
  // hyphen and could be read as an option by the opener, and two with a space or a line break
  // inside.
  for (const char* refused :
       {"", "javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", "https://",
        "https:///path", "-https://oilpool.org", "https://oilpool.org/a b",
        "https://oilpool.org/\n--help", "ftp://oilpool.org"}) {
    // The return value alone would not show that the opener was never started, so the recorded
    // arguments are checked as well.
    EXPECT_FALSE(MIO::OpenUrl(refused)) << refused;
    EXPECT_TRUE(recorder.Arguments("open").empty()) << refused;
  }
  // Characters with a meaning to a shell are allowed in an address, but they have to reach the
  // opener unchanged and as one argument. Were the command line put together for a shell, the &
  // and ; would split it.
  const std::string page = "https://oilpool.org/privacy?a=1&b=$(id)&c=`id`;rm";
  EXPECT_TRUE(MIO::OpenUrl(page));
  EXPECT_EQ(recorder.Arguments("open"), (std::vector<std::string>{page}));
}

TEST_F(MIOLinksTest, ThePrivacyPolicyAndTheReviewOpenInTheBrowser) {
  CommandRecorder recorder;
  recorder.Record(Application::openCommandVariable, "open");
  Use(RuntimePlatform::LinuxPlayer, "GOOGLE PLAY", SystemLanguage::English);
  MIO::PrivacyPolicy();
  EXPECT_EQ(recorder.Arguments("open"), (std::vector<std::string>{"https://oilpool.org/privacy"}));
  MIO::Review();
  // Only the newer address is expected, so Arguments does not add up the calls made before the
  // previous check. PrivacyPolicy and Review return nothing to compare, which leaves the recorder
  // as the only witness.
  EXPECT_EQ(recorder.Arguments("open"), (std::vector<std::string>{MIO::GetUrlReview(false)}));
}

// Where no opener can open the page (xdg-open missing or failing), the address is kept for
// the game to show the player.
TEST_F(MIOLinksTest, AnAddressThatCannotOpenIsKeptForThePlayer) {
  (void)Application::TakeUnopenedUrls();
  const char* previous = getenv(Application::openCommandVariable);
  // Copied because setenv may change or free the string that getenv points to. Below, previous
  // serves only to tell whether the variable was set.
  std::string kept = previous ? previous : "";
  // Two kinds of failure: a command that starts and reports failure, and one that cannot be
  // started at all.
  for (const char* opener : {"false", "/nonexistent/opener"}) {
    setenv(Application::openCommandVariable, opener, 1);
    Use(RuntimePlatform::LinuxPlayer, "GOOGLE PLAY", SystemLanguage::English);
    MIO::Review();
    EXPECT_EQ(Application::TakeUnopenedUrls(), (std::vector<std::string>{"https://oilpool.org"}))
        << opener;
    // Taking the list also empties it, so the player is not shown the same address twice.
    EXPECT_TRUE(Application::TakeUnopenedUrls().empty()) << "taken once";
  }
  // A variable that was unset has to be unset again, since an empty value would not be the same
  // thing.
  if (previous) setenv(Application::openCommandVariable, kept.c_str(), 1);
  else unsetenv(Application::openCommandVariable);
}

TEST_F(MIOLinksTest, WithoutConfiguredLinksNothingOpens) {
  CommandRecorder recorder;
  recorder.Record(Application::openCommandVariable, "open");
  // Undoes what SetUp loaded, so every address is built from empty settings.
  MIO::links = {};
  MIO::Review();
  MIO::GameCatalog();
  MIO::PrivacyPolicy();
  // One check after the three calls is enough, as none of them may reach the opener.
  EXPECT_TRUE(recorder.Arguments("open").empty());
}

// Runs without the fixture, so it sees the shipped values before any id is replaced. Two of them
// are compared; that the others are there rests on Load succeeding.
TEST(LinkConfig, ShippedFileHasEverySetting) {
  auto loaded = LinkConfig::Load();
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded->shortUrlAndroid, "https://oilpool.org/get/android");
  EXPECT_EQ(loaded->makerBrand, "Velkaris Games");
}

// An error names the file, the path of the key inside it and the reason, in that order.
TEST(LinkConfig, MalformedFilesNameTheFileAndTheKey) {
  // asin is empty here, which is allowed, while leaving the key out is an error below. The
  // "adverts" object beside "links" is accepted, although an unknown key inside "links" is not.
  auto valid = R"({"links": {"appStoreHost": "https://a.org", "appleId": "1",
    "appStoreDeveloperPageJapan": "https://a.org/jp", "appStoreDeveloperPage": "https://a.org/us",
    "googlePlayHost": "https://b.org", "googlePlayDeveloperId": "2",
    "marketplaceSitePrefix": "https://www.c.", "asin": "", "makerBrand": "M",
    "privacyPolicy": "https://d.org/p", "shortUrlAndroid": "https://e.org/a",
    "shortUrlIos": "https://e.org/j", "shortUrlIosEnglish": "https://e.org/i",
    "socialNetworkHost": "https://f.org", "gamePage": "https://g.org"}, "adverts": {}})";
  // The cases below each change one thing in this text, so it has to parse first, or their errors
  // could come from elsewhere.
  ASSERT_TRUE(LinkConfig::Parse(valid, "Services.json"));
  // Replaces the first occurrence only. The searched text has to be in valid: otherwise find
  // returns npos and replace throws.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Whole texts test the outer structure; those made by with differ from the valid one in a single
  // key. A list is valid JSON, so its error is the absent "links" and not the syntax.
  struct Case {
    std::string json, error;
  } cases[] = {
      {"{\"links\": {", "Services.json: /: not valid JSON"},
      {"[1, 2]", "Services.json: /links: missing"},
      {R"({"gameService": {}})", "Services.json: /links: missing"},
      {R"({"links": "https://a.org"})", "Services.json: /links: expected an object"},
      {with(R"("asin": "",)", ""), "Services.json: /links/asin: missing"},
      {with(R"("appleId": "1")", R"("appleId": 1)"),
       "Services.json: /links/appleId: expected a string"},
      {with("https://d.org/p", "javascript:alert(1)"),
       "Services.json: /links/privacyPolicy: expected an http(s) address"},
      {with("https://www.c.", "www.c."),
       "Services.json: /links/marketplaceSitePrefix: expected an http(s) address"},
      {with(R"("makerBrand": "M")", R"("makerBrand": "M", "makerBrnad": "M")"),
       "Services.json: /links/makerBrnad: unknown key"},
  };
  for (const Case& c : cases) {
    auto parsed = LinkConfig::Parse(c.json, "Services.json");
    // Has to stop the test, because error() is read next and exists only after a failure.
    ASSERT_FALSE(parsed) << c.json;
    EXPECT_EQ(parsed.error(), c.error);
  }
}

// The scheme is matched without regard to case, and %20 is fine since it is only the written form
// of a space.
TEST(WebAddress, WebAddressesHaveAHostAndNoSpaces) {
  EXPECT_TRUE(WebAddress::IsWeb("https://oilpool.org"));
  EXPECT_TRUE(WebAddress::IsWeb("HTTP://oilpool.org/x?y=%20"));
  // The byte 7F is a control character and is refused just like a space.
  EXPECT_FALSE(WebAddress::IsWeb("https://oilpool.org/\x7F"));
  // The question mark follows the slashes directly, so the host is empty.
  EXPECT_FALSE(WebAddress::IsWeb("https://?q"));
  // A space in front is not trimmed away; it makes the address invalid.
  EXPECT_FALSE(WebAddress::IsWeb(" https://oilpool.org"));
}

}  // namespace
}  // namespace oil::test
