/*
 * Turns the text of language files into table records or a plain list of texts. ReadRecords and
 * ReadTexts both cut the text with SplitLines and SplitFields, pick a cell and pass it through
 * Unescape. The cut pieces are views into the caller's text, which must outlive them; keys and
 * finished texts are copies.
 */
#include "services/LanguageFile.h"

namespace {

bool IsComment(std::string_view line) { return line.starts_with("//"); }

// A missing field and an empty one look the same to callers, so one fallback covers both.
std::string_view FieldOr(const std::vector<std::string_view>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string_view();
}

std::string LinePrefix(size_t lineIndex) { return "line " + std::to_string(lineIndex + 1) + ": "; }

}  // namespace

// Empty lines are kept, so that an index plus one is the line number in the file.
std::vector<std::string_view> LanguageFile::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // CR LF is stepped over as one break; taken singly, it would add an empty line and shift the
    // numbering.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

// Returns at least one field even for an empty line, so callers may read fields[0] unchecked.
// "a||b" split at '|' gives "a", "" and "b".
std::vector<std::string_view> LanguageFile::SplitFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t at = line.find(separator); at != std::string_view::npos;
       at = line.find(separator, start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::string LanguageFile::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Other backslashes are copied as they are, including one at the very end. Two backslashes
    // before an n give one backslash and a line break.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::vector<std::string> LanguageFile::ReadRecords(std::string_view text, Format format, int column,
                                                   TextTable& table) {
  std::vector<std::string> problems;
  std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = format.header ? 1 : 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() || IsComment(line)) continue;
    std::vector<std::string_view> fields = SplitFields(line, '\t');
    std::string key(fields[0]);
    // A record without a key or any text field is reported and skipped, while one that merely has
    // too few fields is reported and still read.
    if (key.empty() || fields.size() < 2) {
      problems.push_back(LinePrefix(i) + (key.empty() ? "a record without a key"
                                                      : "key \"" + key + "\" has no text"));
      continue;
    }
    if (fields.size() < format.fields)
      problems.push_back(LinePrefix(i) + "key \"" + key + "\" has " +
                         std::to_string(fields.size()) + " fields, " +
                         std::to_string(format.fields) + " expected");
    // Column 0 is the key, so a column of 0 or less selects no text and leaves the cell to the
    // English fallback, if the format has one.
    std::string_view cell =
        column > 0 ? FieldOr(fields, static_cast<size_t>(column)) : std::string_view();
    if (cell.empty() && format.englishFallback) cell = FieldOr(fields, ENGLISH_COLUMN);
    if (!table.Set(key, Unescape(cell)))
      problems.push_back(LinePrefix(i) + "key \"" + key +
                         "\" was given before; this text replaces it");
  }
  return problems;
}

// Each line that is not a comment yields exactly one text, even an empty line, which is also
// reported. Dropping one would shift the position of all later texts.
std::vector<std::string> LanguageFile::ReadTexts(std::string_view text, int field,
                                                 std::vector<std::string>& problems) {
  std::vector<std::string> texts;
  std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsComment(lines[i])) continue;
    std::vector<std::string_view> fields = SplitFields(lines[i], '|');
    if (fields.size() < ENGLISH_FIELD + 1)
      problems.push_back(LinePrefix(i) + "a text without its English field");
    // Field 0 is a text here, as these lines have no key; a negative field goes straight to
    // English.
    std::string_view cell =
        field >= 0 ? FieldOr(fields, static_cast<size_t>(field)) : std::string_view();
    if (cell.empty()) cell = FieldOr(fields, ENGLISH_FIELD);
    texts.push_back(Unescape(cell));
  }
  return texts;
}
