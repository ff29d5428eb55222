// The shipped language files: they read without complaint, every reference in them resolves,
// and every key that the code looks up has a Japanese and an English text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "services/LanguageFile.h"
#include "services/Localize.h"
#include "support/TestWorld.h"

namespace {

// The build has to define this macro as a string literal with the root of the source tree; the
// scan and Column read their files from there and not through Assets.
const std::string SOURCE_DIR = OILPOOL_SOURCE_DIR;

// Binary mode keeps carriage returns as they are in the file. A file that cannot be opened gives
// an empty string and no error, so a missing language file shows up later as keys without text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keys that the menus, dialogs and screens look up, also those built from parts or read from
// templates, which a scan of the code cannot see.
const char* const DESIGNED_KEYS[] = {
    "AppTitle",
    "Unit",
    "Level",
    "Score",
    "Record",
    "PlayTime",
    "NoSaveData",
    "StartContinue",
    "Welcome",
    "WelcomeBack",
    "ConfirmNewGame",
    "ConfirmWithHint",
    "ConfirmSuspend",
    "QuitMenu",
    "LevelUpHeader",
    "LevelUpFooter",
    "LevelUpHeaderStart",
    "LevelUpFooterStart",
    "NewRecordSize",
    "TweetText",
    "TweetText1st",
    "ToastSoundOn",
    "ToastSoundOff",
    "ToastMusicOn",
    "ToastMusicOff",
    "ReviewFooter",
    "ReviewFooterPortrait",
    "ReviewFooterLandscape",
    "ReviewLater",
    "ReviewRate",
    "Yes",
    "No",
    "Share",
    "Back",
    "Help",
    "Cancel",
    "Close",
    "Forward",
    "VelkarisCatalog",
    "VelkarisCatalogApp",
};

// Every key written as a literal in GetText("...") or GetTextMulti("...").
void AddKeysLookedUp(const std::string& code, std::set<std::string>& keys) {
  // The closing parenthesis must follow the literal directly, apart from spaces, so a key joined
  // from parts is passed over instead of being recorded by its first part. The capture is the
  // literal as written, with escapes left in.
  static const std::regex call(R"(GetText(?:Multi)?\(\s*"((?:[^"\\]|\\.)*)\"\s*\))");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator();
       ++it)
    keys.insert((*it)[1].str());
}

std::set<std::string> KeysLookedUpInCode() {
  std::set<std::string> keys;
  // The iterator throws if the src folder does not exist, so a wrong source root cannot pass as a
  // scan that found no keys.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR + "/src")) {
    std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
      AddKeysLookedUp(ReadFile(entry.path()), keys);
  }
  return keys;
}

// The texts of one column across both pairs, as the game would read them.
TextTable Column(int column) {
  // Both pairs go into one table, where Localize keeps two, so a lookup finds a key from either.
  // The column number is used unchanged for both formats, which works for Japanese and English
  // only, as the two-language files have no others.
  TextTable table;
  const std::string dir = SOURCE_DIR + "/assets/Localize/";
  for (const char* name : {"Secondary", "Primary"})
    for (const std::string& p : LanguageFile::ReadRecords(
             ReadFile(dir + name + ".txt"), LanguageFile::TWO_LANGUAGE, column, table))
      ADD_FAILURE() << name << " " << p;
  for (const char* name : {"SecondaryMulti", "PrimaryMulti"})
    for (const std::string& p : LanguageFile::ReadRecords(
             ReadFile(dir + name + ".txt"), LanguageFile::MULTI_LANGUAGE, column, table))
      ADD_FAILURE() << name << " " << p;
  return table;
}

TEST(LanguageContentTest, TheScanSeesLiteralKeysOnly) {
  std::set<std::string> keys;
  // Of the four calls two count: spaces inside the parentheses are allowed, while a variable or a
  // joined string is not seen. Keys looked up in those ways belong in DESIGNED_KEYS.
  AddKeysLookedUp(
      R"(Localize::GetText("Unit") + GetTextMulti( "Yes" ) + GetText(key) + GetText("a" + b))",
      keys);
  EXPECT_EQ(keys, (std::set<std::string>{"Unit", "Yes"}));
}

TEST(LanguageContentTest, EveryKeyLookedUpHasJapaneseAndEnglish) {
  std::set<std::string> keys = KeysLookedUpInCode();
  keys.insert(std::begin(DESIGNED_KEYS), std::end(DESIGNED_KEYS));
  TextTable japanese = Column(Localize::LANGUAGE_JAPANESE);
  TextTable english = Column(Localize::LANGUAGE_ENGLISH);
  for (const std::string& key : keys) {
    for (const TextTable* table : {&japanese, &english}) {
      const std::string* text = table->Find(key);
      // A key that is absent and a key with an empty text both fail, and the pointer is tested
      // first because Find gives null for an unknown key.
      EXPECT_TRUE(text && !text->empty())
          << "\"" << key << "\" has no " << (table == &japanese ? "Japanese" : "English")
          << " text";
    }
  }
}

TEST(LanguageContentTest, EveryLanguageLoadsTheFilesCleanlyWithReferencesResolved) {
  oil::test::TestWorld world;
  // Recording spans the whole loop, so a complaint from the load of one language fails the check
  // after it.
  oil::Log::StartRecording();
  for (oil::SystemLanguage lang :
       {oil::SystemLanguage::Japanese, oil::SystemLanguage::English, oil::SystemLanguage::Spanish,
        oil::SystemLanguage::Indonesian, oil::SystemLanguage::ChineseSimplified,
        oil::SystemLanguage::ChineseTraditional, oil::SystemLanguage::Korean,
        oil::SystemLanguage::French}) {
    oil::Application::systemLanguage = lang;
    // The load must be forced, since without it the language loaded in the round before would stay
    // in force.
    Localize::LoadLanguageFile(true);
    for (const TextTable* table : {&Localize::textTable, &Localize::textTableMulti})
      for (const TextTable::Entry& e : table->entries()) {
        // "<%%" starts a placeholder that the caller fills in, not a reference.
        std::string rest = std::regex_replace(e.text, std::regex("<%%"), "");
        // A reference whose key is not found stays in the text as it was written, so a "<%" that
        // is left here marks a broken one.
        EXPECT_EQ(rest.find("<%"), std::string::npos) << e.key << ": " << e.text;
      }
    EXPECT_EQ(Localize::GetText("AppTitle"),
              lang == oil::SystemLanguage::Japanese ? "オイルプール" : "Oilpool");
  }
  oil::Log::StopRecording();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(oil::Log::Recorded().empty()) << oil::Log::Recorded().front().text;
  // The tables are static and would otherwise still be filled when the next test starts.
  Localize::Unload();
}

}  // namespace
