/*
 * Drives the text lookup end to end on small table files that each test writes first, then loads
 * for a chosen device language and reads back by key or as a list of lines. The language, the tags
 * and the loaded tables are static state of Localize, and the stored choice and the device
 * language are process-wide too, so a test sets those before it loads. Files have to be written
 * before the load that reads them. Tests of warnings and errors record the log around the load and
 * compare the messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "LocalizeFixture.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "services/Localize.h"
#include "support/Unprivileged.h"

namespace {

using oil::SystemLanguage;

// The base fixture gives Write, LoadFor and the world; this class adds only the tables that
// several tests share.
class LocalizeTest : public LocalizeFixture {
 protected:
  // Each cell names its own column, so a wrong value shows at once which column was read. Primary
  // has only a Japanese and an English cell, while the other two files have eight cells for each
  // text.
  void WriteColumnFiles() {
    Write("Primary", "two\tja-two\ten-two\n");
    // The first row is a header and gives no text, so "multi" is the only key here.
    Write("PrimaryMulti",
          "Key\tJapanese\tEnglish\tSpanish\tIndonesian\tCN\tTW\tKorean\tFrench\n"
          "multi\tc1\tc2\tc3\tc4\tc5\tc6\tc7\tc8\n");
    // These lines have no key and no header, so field numbers start at 0: Korean is cell c7 above
    // and field f6 here.
    Write("Lines", "f0|f1|f2|f3|f4|f5|f6|f7\n");
  }
};

// Checks the choice of column for a language with its own column, for one that borrows another's,
// and for one that has none.
TEST_F(LocalizeTest, EachLanguageReadsItsColumnsAndTags) {
  WriteColumnFiles();
  // footer goes with the two-column tables and footerMulti with the eight-column ones, so they can
  // differ: Spanish reads en-two under "(Eng)" but c3 under "(ES)".
  struct Case {
    SystemLanguage device;
    const char* footer;
    const char* footerMulti;
    const char* two;
    const char* multi;
    const char* line;
  };
  // Portuguese shares the Spanish column and tag. German has a tag of its own, "(DE)", but reads
  // the English cells c2 and f1. Russian and Unknown take both the tag and the cells of English.
  for (const Case& c : {
           Case{SystemLanguage::Japanese, "", "", "ja-two", "c1", "f0"},
           Case{SystemLanguage::English, "(Eng)", "(Eng)", "en-two", "c2", "f1"},
           Case{SystemLanguage::Spanish, "(Eng)", "(ES)", "en-two", "c3", "f2"},
           Case{SystemLanguage::Portuguese, "(Eng)", "(ES)", "en-two", "c3", "f2"},
           Case{SystemLanguage::Indonesian, "(Eng)", "(ID)", "en-two", "c4", "f3"},
           Case{SystemLanguage::ChineseSimplified, "(Eng)", "(CN)", "en-two", "c5", "f4"},
           Case{SystemLanguage::ChineseTraditional, "(Eng)", "(TW)", "en-two", "c6", "f5"},
           Case{SystemLanguage::Korean, "(Eng)", "(KR)", "en-two", "c7", "f6"},
           Case{SystemLanguage::French, "(Eng)", "(FR)", "en-two", "c8", "f7"},
           Case{SystemLanguage::German, "(Eng)", "(DE)", "en-two", "c2",
                "f1"},  // English everywhere
           Case{SystemLanguage::Russian, "(Eng)", "(Eng)", "en-two", "c2", "f1"},
           Case{SystemLanguage::Unknown, "(Eng)", "(Eng)", "en-two", "c2", "f1"},
       }) {
    // The same checks run for twelve languages, so the trace puts the language's name into a
    // failure.
    SCOPED_TRACE(std::string(oil::EnumToName(c.device)));
    LoadFor(c.device);
    // The language stays what the device reported even when another column is read: Portuguese is
    // kept as Portuguese while its text is c3.
    EXPECT_EQ(Localize::language, c.device);
    EXPECT_EQ(Localize::footer, c.footer);
    EXPECT_EQ(Localize::footerMulti, c.footerMulti);
    EXPECT_EQ(Localize::GetText("two"), c.two);
    // The key is only in PrimaryMulti, so GetText has to look beyond the two-column tables.
    EXPECT_EQ(Localize::GetText("multi"), c.multi);
    EXPECT_EQ(Localize::GetTextMulti("multi"), c.multi);
    // The result has one entry for each line of the file, here just one.
    EXPECT_EQ(Localize::LoadAdditionalText("Lines"), (std::vector<std::string>{c.line}));
  }
}

// The device's language counts only when the stored name is "Default", is not a known name, or is
// absent.
TEST_F(LocalizeTest, StoredChoiceWinsAndDefaultOrUnknownFollowsTheDevice) {
  WriteColumnFiles();
  struct Case {
    const char* stored;
    SystemLanguage device;
    SystemLanguage expected;
  };
  // Names are matched with their case: "japanese" is not "Japanese", so that case ends with the
  // device's English. The two Chinese choices are stored as Chinese_CN and Chinese_TW, not under
  // their enumerator names.
  for (const Case& c :
       {Case{"Default", SystemLanguage::Korean, SystemLanguage::Korean},
        Case{"Klingon", SystemLanguage::French, SystemLanguage::French},
        Case{"japanese", SystemLanguage::English, SystemLanguage::English},
        Case{"Japanese", SystemLanguage::English, SystemLanguage::Japanese},
        Case{"English", SystemLanguage::Japanese, SystemLanguage::English},
        Case{"Chinese_CN", SystemLanguage::English, SystemLanguage::ChineseSimplified},
        Case{"Chinese_TW", SystemLanguage::English, SystemLanguage::ChineseTraditional},
        Case{"German", SystemLanguage::Japanese, SystemLanguage::German},
        Case{"Indonesian", SystemLanguage::English, SystemLanguage::Indonesian}}) {
    LoadFor(c.device, c.stored);
    EXPECT_EQ(Localize::language, c.expected) << c.stored;
  }
  // An absent key is a different case from a stored "Default". The load is forced because the loop
  // above has already loaded a language, and an unforced load would keep it.
  oil::SettingsStore::DeleteKey("Language");
  oil::Application::systemLanguage = SystemLanguage::Spanish;
  Localize::LoadLanguageFile(true);
  EXPECT_EQ(Localize::language, SystemLanguage::Spanish) << "no stored choice";
}

// A changed setting takes effect only at a forced load; until then the texts already loaded stay
// in use.
TEST_F(LocalizeTest, LoadWithoutForceKeepsTheLanguageInForce) {
  WriteColumnFiles();
  LoadFor(SystemLanguage::English);
  oil::SettingsStore::SetString("Language", "Japanese");
  // The store now says Japanese, but with false the English tables stay, so "two" is still en-two.
  Localize::LoadLanguageFile(false);
  EXPECT_EQ(Localize::GetText("two"), "en-two");
  Localize::LoadLanguageFile(true);
  EXPECT_EQ(Localize::GetText("two"), "ja-two");
}

TEST_F(LocalizeTest, AStoredLanguageThatIsNoneIsWarnedAboutAndTheDevicesTaken) {
  WriteColumnFiles();
  oil::Application::systemLanguage = SystemLanguage::Japanese;
  // The key normally holds a name. An int tests a value of the wrong type, which must neither stop
  // the load nor be taken as an enumerator's number.
  oil::SettingsStore::SetInt("Language", 42);
  oil::Log::StartRecording();
  Localize::LoadLanguageFile(true);
  oil::Log::StopRecording();
  EXPECT_EQ(Localize::GetText("two"), "ja-two") << "the device's language";
  // The warning has to name the key, the type and value found, and the accepted names, so that the
  // setting can be corrected from the log alone.
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Warning,
                                 "settings key \"Language\" holds the int 42, not \"Default\", "
                                 "\"Japanese\", \"English\""));
  EXPECT_TRUE(
      oil::Log::Contains(oil::LogLevel::Warning, "; using the device's language (\"Default\")"));
  // Takes the int out again so that no later load reads it as the choice.
  oil::SettingsStore::DeleteKey("Language");
}

// A language file that is there but cannot be read is not "missing": the system's reason is
// logged as an error.
TEST_F(LocalizeTest, AnUnreadableLanguageFileSaysWhyNotThatItIsMissing) {
  WriteColumnFiles();
  const std::string root = oil::Assets::root();
  // Both folders must let other users through. Otherwise the folder could cause the "Permission
  // denied", and the test would pass without the file's own mode mattering.
  ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
  ASSERT_EQ(::chmod((root + "/Localize").c_str(), 0755), 0);
  ASSERT_EQ(::chmod((root + "/Localize/Primary.txt").c_str(), 0), 0);
  // Root can read a file of mode 0, so the load has to run without privileges. The log lines are
  // collected inside the callback and handed back as a string for the checks below.
  std::string logged = oil::test::RunUnprivileged([] {
    oil::Log::StartRecording();
    oil::Application::systemLanguage = SystemLanguage::English;
    // Drops the assets already loaded, so the text has to come from the unreadable file and not
    // from a copy in memory.
    oil::Assets::UnloadAll();
    Localize::LoadLanguageFile(true);
    oil::Log::StopRecording();
    std::string lines;
    // Secondary and SecondaryMulti are not written in this test and are reported as missing.
    // Keeping only the lines about Localize/Primary stops those from failing the last check.
    // PrimaryMulti passes the filter as well, but that file exists.
    for (const oil::LogLine& line : oil::Log::Recorded())
      if (line.text.find("Localize/Primary") != std::string::npos) lines += line.text + "\n";
    return lines;
  });
  EXPECT_NE(logged.find("language file Localize/Primary: cannot read " + root +
                        "/Localize/Primary.txt: Permission denied"),
            std::string::npos)
      << logged;
  EXPECT_EQ(logged.find("is missing"), std::string::npos) << logged;
}

// A file cut off in the middle of a line still gives its texts up to there, and says so.
TEST_F(LocalizeTest, ALanguageFileCutShortIsWarnedAboutAndReadAsFarAsItGoes) {
  // The last line has all three fields but no line break at its end. That absent break is the only
  // sign of the cut, since "en-t" alone could be a whole text.
  Write("Primary", "one\tja-one\ten-one\ntwo\tja-two\ten-t");
  oil::Log::StartRecording();
  LoadFor(SystemLanguage::English);
  oil::Log::StopRecording();
  EXPECT_EQ(Localize::GetText("one"), "en-one");
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Warning,
                                 "language file Localize/Primary ends in the middle of line 2: it "
                                 "looks cut short; the texts read up to there are used"));
}

// Lookups are allowed before any load and give an empty string, not an error.
TEST_F(LocalizeTest, NothingIsFoundBeforeTheFirstLoadOrForAnUnknownKey) {
  WriteColumnFiles();
  EXPECT_EQ(Localize::GetText("two"), "");
  EXPECT_EQ(Localize::GetTextMulti("multi"), "");
  EXPECT_FALSE(Localize::initialized);
  EXPECT_EQ(Localize::language, SystemLanguage::Unknown) << "not Japanese until the first load";
  // Additional texts are read from their own file on request, so they work before the first load.
  // The language is still Unknown then, which reads the English field f1.
  EXPECT_EQ(Localize::LoadAdditionalText("Lines"), (std::vector<std::string>{"f1"}));
  LoadFor(SystemLanguage::English);
  EXPECT_EQ(Localize::GetText("nothing"), "");
  EXPECT_EQ(Localize::GetText(""), "");
}

// GetText asks the eight-column tables first and falls back to the two-column ones only when
// nothing is found there, English cell included.
TEST_F(LocalizeTest, MultiTextWinsUnlessItAndItsEnglishCellAreEmpty) {
  Write("Secondary", "both\tja-two\ten-two\nhollow\tja-two\ten-two\n");
  // The cell before the last is the Korean one and is empty in both rows. "hollow" has an empty
  // English cell as well.
  Write("SecondaryMulti",
        "header\n"
        "both\tja\ten\tes\tid\tcn\ttw\t\tfr\n"
        "hollow\tja\t\tes\tid\tcn\ttw\t\tfr\n");
  LoadFor(SystemLanguage::Korean);
  EXPECT_EQ(Localize::GetText("both"), "en") << "an empty Korean cell reads the English one";
  // Korean and English are both empty in SecondaryMulti, so the two-column text is used.
  EXPECT_EQ(Localize::GetText("hollow"), "en-two");
  // GetTextMulti stays within the eight-column tables, so the same key gives nothing here.
  EXPECT_EQ(Localize::GetTextMulti("hollow"), "");
  LoadFor(SystemLanguage::French);
  EXPECT_EQ(Localize::GetText("both"), "fr");
}

// A reference <%key%> is replaced by that key's text in the language in force, whichever table
// holds it.
TEST_F(LocalizeTest, ReferencesExpandWithinAndAcrossTheTables) {
  Write("Primary",
        "x\tx\tx\n"
        "ref\tA<%x%>B\tA<%x%>B\n"
        "lost\tA<%nowhere%>B\tA<%nowhere%>B\n"
        "toMulti\tI am <%name%>\tI am <%name%>\n"
        "twice\t<%x%><%x%>\t<%x%><%x%>\n");
  Write("PrimaryMulti",
        "Key\tJ\tE\tS\tI\tC\tT\tK\tF\n"
        "name\tオイル\tOil\t\t\t\t\t\t\n"
        "fromMulti\t[<%ref%>]\t[<%ref%>]\t\t\t\t\t\t\n");
  LoadFor(SystemLanguage::English);
  EXPECT_EQ(Localize::GetText("ref"), "AxB");
  // A reference to an unknown key stays as written, which leaves the mistake visible in the text.
  EXPECT_EQ(Localize::GetText("lost"), "A<%nowhere%>B");
  EXPECT_EQ(Localize::GetText("toMulti"), "I am Oil");
  // Expansion goes through two steps and two tables: fromMulti becomes [<%ref%>], ref becomes
  // A<%x%>B, and x gives [AxB].
  EXPECT_EQ(Localize::GetText("fromMulti"), "[AxB]");
  EXPECT_EQ(Localize::GetText("twice"), "xx");
  LoadFor(SystemLanguage::Japanese);
  EXPECT_EQ(Localize::GetText("toMulti"), "I am オイル");
}

TEST_F(LocalizeTest, TheHeaderLineIsNeverARecord) {
  // The first row looks like a record on purpose: it is skipped for its position, not for what it
  // says.
  Write("PrimaryMulti", "first\tj1\te1\t\t\t\t\t\t\nsecond\tj2\te2\t\t\t\t\t\t\n");
  // A file with a single row therefore gives no text at all.
  Write("SecondaryMulti", "only\tj\te\t\t\t\t\t\t\n");
  LoadFor(SystemLanguage::English);
  EXPECT_EQ(Localize::GetText("first"), "");
  EXPECT_EQ(Localize::GetText("second"), "e2");
  EXPECT_EQ(Localize::GetText("only"), "");
}

TEST_F(LocalizeTest, AMissingFileContributesNothingAndBrokenLinesAreLoggedWithTheirPlace) {
  // One good line, one with too few fields and one with an empty key: a bad line is dropped alone
  // and the others are kept.
  Write("Primary", "good\tgj\tge\nshort\tsj\n\tno key\tno key\n");
  Write("Secondary", "good\tfirst\tfirst\n");
  oil::Log::StartRecording();
  LoadFor(SystemLanguage::English);
  oil::Log::StopRecording();
  EXPECT_EQ(Localize::GetText("good"), "ge") << "the later file of the pair wins a duplicate";
  EXPECT_EQ(Localize::GetText("short"), "");
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error,
                                 "Localize/Primary line 1: key \"good\" was given before"));
  EXPECT_TRUE(oil::Log::Contains(
      oil::LogLevel::Error, "Localize/Primary line 2: key \"short\" has 2 fields, 3 expected"));
  EXPECT_TRUE(
      oil::Log::Contains(oil::LogLevel::Error, "Localize/Primary line 3: a record without a key"));
  for (const char* missing : {"Localize/PrimaryMulti", "Localize/SecondaryMulti"})
    EXPECT_TRUE(oil::Log::Contains(
        oil::LogLevel::Warning,
        std::string("language file ") + missing + " is missing; its texts are left out"));
  // Three errors for the lines and two warnings for the absent files make five, so nothing was
  // logged twice or besides these.
  EXPECT_EQ(oil::Log::Recorded().size(), 5u);
}

// Three ways to hold no texts: no bytes at all, only a comment and a blank line, and only a
// header.
TEST_F(LocalizeTest, AnEmptyLanguageFileIsLoggedAsHoldingNoTexts) {
  Write("Primary", "");
  Write("Secondary", "// only a comment\n\n");
  Write("PrimaryMulti", "header only\n");
  Write("SecondaryMulti", "header\nkey\tj\te\t\t\t\t\t\t\n");
  oil::Log::StartRecording();
  LoadFor(SystemLanguage::English);
  oil::Log::StopRecording();
  for (const char* empty : {"Localize/Primary", "Localize/Secondary", "Localize/PrimaryMulti"})
    EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Warning,
                                   std::string("language file ") + empty + " holds no texts"))
        << empty;
  // A single record under the header is enough to avoid the warning.
  EXPECT_FALSE(oil::Log::Contains(oil::LogLevel::Warning, "SecondaryMulti"));
}

TEST_F(LocalizeTest, AdditionalTextsFallBackToEnglishAndAreNotExpanded) {
  Write("Story",
        "// a comment\n"
        "日本語|English\n"
        "ja only\n"
        "j|e|es|id|cn|tw||fr\n"
        "<%x%>|a\\nb\n");
  // Gives the reference a text it could expand to, so finding <%x%> unchanged below proves that
  // additional texts are not expanded.
  Write("Primary", "x\tX\tX\n");
  // An absent file gives nullopt, which a caller can tell apart from a file without lines.
  EXPECT_EQ(Localize::LoadAdditionalText("Missing"), std::nullopt);
  LoadFor(SystemLanguage::Korean);
  oil::Log::StartRecording();
  auto texts = Localize::LoadAdditionalText("Story");
  oil::Log::StopRecording();
  // The line without English still takes its place as an empty string, so the later texts keep
  // their index. The comment line takes none. The written \n becomes a real line break.
  EXPECT_EQ(texts, (std::vector<std::string>{"English", "", "e", "a\nb"}));
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error,
                                 "Localize/Story line 3: a text without its English field"));
  LoadFor(SystemLanguage::Japanese);
  EXPECT_EQ(Localize::LoadAdditionalText("Story"),
            (std::vector<std::string>{"日本語", "ja only", "j", "<%x%>"}));
  // The path leads back to the Story file just read, so nullopt here means that the name was
  // refused, not that no file was there.
  EXPECT_EQ(Localize::LoadAdditionalText("../Localize/Story"), std::nullopt)
      << "no way out of the assets";
}

// The object appears in the scene with the first GetInstance, and the loads that follow must find
// it again and not add a second one.
TEST_F(LocalizeTest, TheLocalizerObjectIsMadeOnceOnFirstUse) {
  EXPECT_EQ(world.scene().Find("Localizer"), nullptr);
  Localize* first = Localize::GetInstance();
  ASSERT_NE(first, nullptr);
  Localize::LoadLanguageFile(true);
  Localize::LoadAdditionalText("Missing");
  EXPECT_EQ(Localize::GetInstance(), first);
  oil::GameObject* obj = world.scene().Find("Localizer");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->GetComponent<Localize>(), first);
  EXPECT_EQ(world.scene().FindObjectsOfType<Localize>().size(), 1u);
}

}  // namespace
