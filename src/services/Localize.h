#pragma once
// Every text the player reads, looked up by key in the language in force. The language comes
// from the stored "Language" choice or, for "Default" and unknown values, from the device.
// Two pairs of language files are read: the two-language pair (Japanese and English) and the
// multi-language pair; GetText prefers the multi-language text. Texts may refer to others
// with "<%" key "%>". footer and footerMulti are tags that callers append to asset names to
// pick pictures of the language ("Title" + footer).
//
// All state is static. A scene object "Localizer" marks that localization is present; it is
// made on first use and holds no data. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Application.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "services/TextTable.h"

namespace oil {
class FontFace;
}

class Localize : public oil::Behaviour {
 public:
  // Columns of the multi-language files.
  static constexpr int LANGUAGE_JAPANESE = 1;
  static constexpr int LANGUAGE_ENGLISH = 2;
  static constexpr int LANGUAGE_SPANISH = 3;
  static constexpr int LANGUAGE_INDONESIAN = 4;
  static constexpr int LANGUAGE_CHINESE_CN = 5;
  static constexpr int LANGUAGE_CHINESE_TW = 6;
  static constexpr int LANGUAGE_KOREAN = 7;
  static constexpr int LANGUAGE_FRENCH = 8;
  static constexpr int LANGUAGE_GERMAN = 9;

  inline static oil::SystemLanguage language = oil::SystemLanguage::Unknown;
  inline static std::string footer;        // "" for Japanese, "(Eng)" otherwise
  inline static std::string footerMulti;   // "", "(Eng)", "(ES)", "(DE)", ...
  inline static TextTable textTable;       // the two-language pair
  inline static TextTable textTableMulti;  // the multi-language pair
  inline static bool initialized = false;
  inline static oil::Ref<Localize> instance;

  // Chooses the language and reads both pairs; does nothing when a language is loaded and
  // flgFrc is false. A missing file is skipped; broken lines are logged as errors.
  static void LoadLanguageFile(bool flgFrc);
  // The multi-language text when it is not empty, else the two-language text, else "".
  static std::string GetText(std::string_view key);
  static std::string GetTextMulti(std::string_view key);
  // The texts of "Localize/" + fileName in line order and in the language of footerMulti;
  // none when there is no such file.
  static std::optional<std::vector<std::string>> LoadAdditionalText(const std::string& fileName);
  // Renders the glyphs of every loaded text into the font's cache now, so that drawing them
  // the first time doesn't stall. The face is the font at the size wanted.
  static void MakeFontCache(oil::FontFace& font);
  // The behaviour on "Localizer", made when there is none (none without an active scene).
  static Localize* GetInstance();
  // Forgets the language and every text, as at program start.
  static void Unload();

  // The language that a stored "Language" value selects.
  static oil::SystemLanguage LanguageFromSetting(const std::string& stored);
  static std::string FooterMultiFor(oil::SystemLanguage lang);
  // Column of the multi-language files and field of additional text files for a tag.
  static int MultiColumnFor(std::string_view tag);
  static int AdditionalFieldFor(std::string_view tag);

 private:
  Localize() = default;
};
