#pragma once
// Reads the language files. Lines end at CR, LF or CR LF. In every text taken, the two
// characters backslash and n become a line break.
//
// Keyed files: a record per line, fields separated by TAB, field 0 the key and the texts in
// the columns after it; empty lines and lines beginning with "//" are skipped, and the
// multi-language files start with a header line that is skipped unread.
// Additional text files: one text per line (lines beginning with "//" skipped), fields
// separated by "|", no key and no header.
//
// Breaks of the file's rules (a record without key or text, fewer fields than the file kind
// has, a key given twice) come back as problems naming the line; what can be read is kept.
#include <string>
#include <string_view>
#include <vector>

#include "services/TextTable.h"

class LanguageFile {
 public:
  struct Format {
    bool header;           // the first line is a header
    size_t fields;         // fields a record line has, key included
    bool englishFallback;  // an empty cell takes the English one (column 2)
  };
  static constexpr Format TWO_LANGUAGE{false, 3, false};
  static constexpr Format MULTI_LANGUAGE{true, 9, true};
  static constexpr int ENGLISH_COLUMN = 2;
  static constexpr int ENGLISH_FIELD = 1;  // of additional text files

  // Adds the records of a keyed file, with the text of `column`, to table.
  static std::vector<std::string> ReadRecords(std::string_view text, Format format, int column,
                                              TextTable& table);
  // The texts of an additional text file in line order: `field` of each line, or the English
  // field when that is missing or empty.
  static std::vector<std::string> ReadTexts(std::string_view text, int field,
                                            std::vector<std::string>& problems);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitFields(std::string_view line, char separator);
  // Backslash-n pairs to line breaks.
  static std::string Unescape(std::string_view text);
};
