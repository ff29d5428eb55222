/*
 * Chooses the language, fills two text tables for it and answers lookups by key. LoadLanguageFile
 * resolves the stored setting, reads the two-language files in Japanese or English, and uses the
 * language's tag to pick the column of the multi-language files. References between texts are
 * expanded after that, so lookups return finished text. Language, tags and tables are static, and
 * until a load has run the lookups return empty strings. LoadAdditionalText reads its file on each
 * call and leaves the tables alone.
 */
#include "services/Localize.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextAsset.h"
#include "platform/ui/FontFace.h"
#include "services/LanguageFile.h"
#include "services/StoredSetting.h"
#include "util/Utf8.h"

namespace {

using oil::SystemLanguage;

// The two numbers differ because a keyed file has its key in column 0 and an additional text file
// has no key: English is column 2 in the first and field 1 in the second.
struct TagColumns {
  std::string_view tag;
  int multiColumn;
  int additionalField;
};

// Tags not listed here, "(DE)" among them, read English.
constexpr std::array<TagColumns, 8> TAG_COLUMNS{{
    {"", Localize::LANGUAGE_JAPANESE, 0},
    {"(Eng)", Localize::LANGUAGE_ENGLISH, 1},
    {"(ES)", Localize::LANGUAGE_SPANISH, 2},
    {"(ID)", Localize::LANGUAGE_INDONESIAN, 3},
    {"(CN)", Localize::LANGUAGE_CHINESE_CN, 4},
    {"(TW)", Localize::LANGUAGE_CHINESE_TW, 5},
    {"(KR)", Localize::LANGUAGE_KOREAN, 6},
    {"(FR)", Localize::LANGUAGE_FRENCH, 7},
}};

const TagColumns& ColumnsFor(std::string_view tag) {
  for (const TagColumns& c : TAG_COLUMNS)
    if (c.tag == tag) return c;
  // The fallback is found by position, so the English row has to stay second in the table.
  return TAG_COLUMNS[1];
}

// These names are compared with the stored setting letter for letter and are also the list of
// values it may take. Renaming one would send players who stored it back to the device's language.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 9> STORED_LANGUAGES{{
    {"Japanese", SystemLanguage::Japanese},
    {"English", SystemLanguage::English},
    {"French", SystemLanguage::French},
    {"German", SystemLanguage::German},
    {"Spanish", SystemLanguage::Spanish},
    {"Indonesian", SystemLanguage::Indonesian},
    {"Korean", SystemLanguage::Korean},
    {"Chinese_CN", SystemLanguage::ChineseSimplified},
    {"Chinese_TW", SystemLanguage::ChineseTraditional},
}};

// A missing file contributes nothing; a broken one is read as far as it goes and logged.
void ReadInto(const std::string& assetPath, LanguageFile::Format format, int column,
              TextTable& table) {
  // The texts of a missing or empty file show as nothing; say why they are gone.
  if (oil::Assets::Absent(assetPath, typeid(oil::TextAsset))) {
    oil::Log::Warning("language file " + assetPath + " is missing; its texts are left out");
    return;
  }
  auto asset = oil::Assets::Load<oil::TextAsset>(assetPath);
  if (!asset) {
    oil::Log::Error("language file " + assetPath + ": " + asset.error());
    return;
  }
  // The table may already hold the texts of the file read before, so only the growth shows whether
  // this file added any.
  const size_t before = table.entries().size();
  const std::string& text = asset.value()->text;
  // Every line of a whole file ends; one that does not was most likely cut off there.
  if (!text.empty() && text.back() != '\n')
    oil::Log::Warning("language file " + assetPath + " ends in the middle of line " +
                      std::to_string(std::count(text.begin(), text.end(), '\n') + 1) +
                      ": it looks cut short; the texts read up to there are used, the rest show "
                      "as nothing");
  std::vector<std::string> problems = LanguageFile::ReadRecords(text, format, column, table);
  for (const std::string& problem : problems) oil::Log::Error(assetPath + " " + problem);
  // Stays quiet when problems were logged, as they already explain why no text arrived.
  if (table.entries().size() == before && problems.empty())
    oil::Log::Warning("language file " + assetPath + " holds no texts");
}

void LogTooLong(const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    oil::Log::Error("text \"" + key + "\" grows past " +
                    std::to_string(TextTable::MAX_EXPANDED_BYTES) +
                    " bytes through its references; the rest stay unexpanded");
}

}  // namespace

// "Default" is not in the list, so it falls through to the device's language, as does any name
// that isn't known.
SystemLanguage Localize::LanguageFromSetting(const std::string& stored) {
  for (const auto& [name, lang] : STORED_LANGUAGES)
    if (name == stored) return lang;
  return oil::Application::systemLanguage;
}

// Portuguese shares the Spanish texts, and a language without a case, Unknown included, gets
// English. German has a tag of its own, though ColumnsFor sends that tag to the English columns.
std::string Localize::FooterMultiFor(SystemLanguage lang) {
  switch (lang) {
    case SystemLanguage::Japanese: return "";
    case SystemLanguage::ChineseSimplified: return "(CN)";
    case SystemLanguage::ChineseTraditional: return "(TW)";
    case SystemLanguage::French: return "(FR)";
    case SystemLanguage::German: return "(DE)";
    case SystemLanguage::Indonesian: return "(ID)";
    case SystemLanguage::Korean: return "(KR)";
    case SystemLanguage::Portuguese:
    case SystemLanguage::Spanish: return "(ES)";
    default: return "(Eng)";
  }
}

int Localize::MultiColumnFor(std::string_view tag) { return ColumnsFor(tag).multiColumn; }

int Localize::AdditionalFieldFor(std::string_view tag) { return ColumnsFor(tag).additionalField; }

void Localize::LoadLanguageFile(bool flgFrc) {
  // A later call does nothing unless forced, so a changed language setting takes effect only with
  // flgFrc or after Unload.
  if (initialized && !flgFrc) return;
  std::vector<std::string> stored{"Default"};
  for (const auto& entry : STORED_LANGUAGES) stored.emplace_back(entry.first);
  language = LanguageFromSetting(
      StoredSetting::String("Language", "Default", "the device's language (\"Default\")", stored));
  GetInstance();

  bool japanese = language == SystemLanguage::Japanese;
  // Emptied first, so that a forced reload doesn't mix texts of two languages.
  textTable.Clear();
  for (const char* path : {"Localize/Secondary", "Localize/Primary"})
    ReadInto(path, LanguageFile::TWO_LANGUAGE, japanese ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH,
             textTable);
  // This pass looks up references in the table itself only. Those that lead to the other table
  // have to wait until both are filled.
  LogTooLong(TextTable::ExpandReferences(textTable, {&textTable}));
  // Tells only Japanese from the rest: for French this is "(Eng)", while footerMulti becomes
  // "(FR)".
  footer = japanese ? "" : "(Eng)";
  initialized = true;

  footerMulti = FooterMultiFor(language);
  textTableMulti.Clear();
  for (const char* path : {"Localize/SecondaryMulti", "Localize/PrimaryMulti"})
    ReadInto(path, LanguageFile::MULTI_LANGUAGE, MultiColumnFor(footerMulti), textTableMulti);
  LogTooLong(TextTable::ExpandReferences(textTableMulti, {&textTableMulti}));

  // Needs both tables loaded. The two-language table goes first, so the call after it draws on
  // texts that have already been through this pass.
  LogTooLong(TextTable::ExpandReferences(textTable, {&textTable, &textTableMulti}));
  LogTooLong(TextTable::ExpandReferences(textTableMulti, {&textTable, &textTableMulti}));
}

std::string Localize::GetText(std::string_view key) {
  // A multi-language text wins, but an empty one counts as absent and gives way to the
  // two-language table. A key found in neither gives an empty string, with nothing logged.
  if (const std::string* multi = textTableMulti.Find(key); multi && !multi->empty()) return *multi;
  const std::string* text = textTable.Find(key);
  return text ? *text : std::string();
}

// Looks in the multi-language table alone, so a key kept only in the two-language files comes back
// empty here.
std::string Localize::GetTextMulti(std::string_view key) {
  const std::string* text = textTableMulti.Find(key);
  return text ? *text : std::string();
}

// No value means that the file doesn't exist or couldn't be read, and only the second case is
// logged. Faulty lines are logged as well, but the texts that could be read are still returned.
std::optional<std::vector<std::string>> Localize::LoadAdditionalText(const std::string& fileName) {
  GetInstance();
  const std::string path = "Localize/" + fileName;
  if (!oil::Assets::Exists(path, typeid(oil::TextAsset))) return std::nullopt;
  auto asset = oil::Assets::Load<oil::TextAsset>(path);
  if (!asset) {
    oil::Log::Error("cannot read " + path + ": " + asset.error());
    return std::nullopt;
  }
  // Before the first load the language is not Japanese, whatever the empty tag would say.
  int field = AdditionalFieldFor(initialized ? footerMulti : FooterMultiFor(language));
  std::vector<std::string> problems;
  std::vector<std::string> texts = LanguageFile::ReadTexts(asset.value()->text, field, problems);
  for (const std::string& problem : problems) oil::Log::Error(path + " " + problem);
  return texts;
}

// Asks the font for the glyph of each character in both tables. It covers just what is loaded at
// that moment, so it belongs after LoadLanguageFile, and additional texts are not included.
void Localize::MakeFontCache(oil::FontFace& font) {
  for (const TextTable* table : {&textTable, &textTableMulti})
    for (const TextTable::Entry& e : table->entries())
      for (char32_t c : Utf8::Decode(e.text)) font.GetGlyph(static_cast<uint32_t>(c));
}

// Creates the object on first use, and again if the earlier one is gone. Without an active scene
// the result is null; LoadLanguageFile ignores it, since the texts live in static tables.
Localize* Localize::GetInstance() {
  if (Localize* existing = instance.Get()) return existing;
  oil::Scene* scene = oil::Scene::active();
  if (!scene) return nullptr;
  oil::GameObject* obj = scene->CreateObject("Localizer");
  instance =
      static_cast<Localize*>(obj->AddComponent(std::unique_ptr<oil::Component>(new Localize())));
  return instance.Get();
}

void Localize::Unload() {
  // With Unknown as the language and initialized false, LoadAdditionalText reads English after
  // this, although the emptied footerMulti taken alone would select Japanese.
  language = SystemLanguage::Unknown;
  footer.clear();
  footerMulti.clear();
  textTable.Clear();
  textTableMulti.Clear();
  initialized = false;
}
