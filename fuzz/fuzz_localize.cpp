// The language-file reader: keyed files of both kinds with the reference passes of a load,
// and additional text files. The first byte picks the column or field; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/LanguageFile.h"
#include "services/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int pick = data[0] % 10;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  TextTable two, multi;
  (void)LanguageFile::ReadRecords(text, LanguageFile::TWO_LANGUAGE, pick % 3, two);
  (void)LanguageFile::ReadRecords(text, LanguageFile::MULTI_LANGUAGE, pick, multi);
  std::vector<size_t> readSizes;
  for (const TextTable* table : {&two, &multi})
    for (const TextTable::Entry& e : table->entries()) readSizes.push_back(e.text.size());
  TextTable::ExpandReferences(two, {&two});
  TextTable::ExpandReferences(multi, {&multi});
  TextTable::ExpandReferences(two, {&two, &multi});
  TextTable::ExpandReferences(multi, {&two, &multi});
  // Expansion never grows a text past the limit.
  size_t i = 0;
  for (const TextTable* table : {&two, &multi})
    for (const TextTable::Entry& e : table->entries())
      if (e.text.size() > readSizes[i++] && e.text.size() > TextTable::MAX_EXPANDED_BYTES)
        __builtin_trap();

  std::vector<std::string> problems;
  std::vector<std::string> texts = LanguageFile::ReadTexts(text, pick - 1, problems);
  if (texts.size() > LanguageFile::SplitLines(text).size()) __builtin_trap();
  return 0;
}
