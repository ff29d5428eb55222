// The button definition grammar of menus and dialogs.
#include <algorithm>
#include <charconv>
#include <map>

#include "platform/core/Log.h"
#include "services/Localize.h"
#include "util/MyText.h"
#include "widgets/MyCanvas.h"

namespace {

// Parses button strings into entries and per-row tables, and answers the builder's questions about
// rows. A string may carry a leading icon mark, a trailing '_' for a caption, then a height in
// parentheses and a '|' that ends the row; what remains is the key for label and icon. Entries lie
// in one flat list, so the row counts are needed to tell which entries belong to a row.
bool EndsWith(const std::string& s, char c) { return !s.empty() && s.back() == c; }

// The row height written in "(" height ")", or 0 when it is not a whole number.
int ParseHeight(const std::string& inParenthesis, const std::string& entry) {
  int value = 0;
  const char* end = inParenthesis.data() + inParenthesis.size();
  auto [ptr, ec] = std::from_chars(inParenthesis.data(), end, value);
  // The whole text must be used up: "80px" stops at 'p' and gives 0, as does a number too large
  // for int.
  if (ec != std::errc() || ptr != end) {
    oil::Log::Error("MyCanvas: row height \"" + inParenthesis + "\" in \"" + entry +
                    "\" is not a whole number of a usable size");
    return 0;
  }
  return value;
}

// Strips one mark at most: "##A" gives LEFT_RIGHT and leaves "#A" as the key.
MyCanvas::ICON TakePrefix(std::string& key) {
  if (key.empty()) return MyCanvas::ICON::NON;
  MyCanvas::ICON icon;
  switch (key.front()) {
    case '#': icon = MyCanvas::ICON::LEFT_RIGHT; break;
    case '@': icon = MyCanvas::ICON::CENTER; break;
    case '{': icon = MyCanvas::ICON::LEFT; break;
    case '}': icon = MyCanvas::ICON::RIGHT; break;
    default: return MyCanvas::ICON::NON;
  }
  key.erase(0, 1);
  return icon;
}

}  // namespace

MyCanvas::Definition MyCanvas::Definition::Parse(const std::vector<std::string>& btn) {
  Definition def;
  size_t r = 0;
  // Grows both tables together, so a row that has a count also has a height, 0 until one is given.
  auto row = [&def](size_t index) -> size_t {
    if (def.rowCount.size() <= index) {
      def.rowCount.resize(index + 1, 0);
      def.rowHeight.resize(index + 1, 0);
    }
    return index;
  };
  for (const std::string& text : btn) {
    if (text.empty()) continue;
    ++def.rowCount[row(r)];
    Entry e;
    e.key = text;
    if (text == "-") {
      e.separator = e.rowEnd = true;
      e.label = text;
      def.entries.push_back(e);
      ++r;
      continue;
    }
    // Marks come off from the end inwards. "Title_(60)|" ends its row, sets the height to 60 and
    // leaves "Title_", which only then is seen to be a caption.
    if (EndsWith(e.key, '|')) {
      e.rowEnd = true;
      e.key.pop_back();
      std::string height = MyText::GetInParenthesis(e.key);
      if (!height.empty()) {
        def.rowHeight[row(r)] = ParseHeight(height, text);
        e.key.erase(e.key.rfind('('));
      }
      ++r;
    }
    e.icon = TakePrefix(e.key);
    if (EndsWith(e.key, '_')) {
      e.caption = true;
      e.key.pop_back();
    }
    if (e.icon != ICON::CENTER) {
      e.label = Localize::GetText(e.key);
      if (e.label.empty()) e.label = e.key;
    }
    def.entries.push_back(e);
  }
  return def;
}

// Rows outside the table count as empty, so callers may ask for any number.
int MyCanvas::Definition::CountOf(int row) const {
  return row >= 0 && static_cast<size_t>(row) < rowCount.size() ? rowCount[row] : 0;
}

int MyCanvas::Definition::HeightOf(int row) const {
  return row >= 0 && static_cast<size_t>(row) < rowHeight.size() ? rowHeight[row] : 0;
}

bool MyCanvas::Definition::CaptionsOnly(int row) const {
  size_t first = 0;
  for (int r = 0; r < row; ++r) first += static_cast<size_t>(CountOf(r));
  const size_t end = first + static_cast<size_t>(CountOf(row));
  // An empty row must be refused here, because all_of is true for an empty range. With counts 2,
  // 1, 3 row 2 covers entries 3 to 5.
  if (end == first || end > entries.size()) return false;
  return std::all_of(entries.begin() + static_cast<ptrdiff_t>(first),
                     entries.begin() + static_cast<ptrdiff_t>(end),
                     [](const Entry& e) { return e.caption; });
}

// Lets several keys share one picture, "Cancel" and "Close" both giving "Back"; an unlisted key is
// its own picture name.
std::string MyCanvas::IconName(const std::string& key) {
  static const std::map<std::string, std::string, std::less<>> renamed = {
      {"Replay", "Forward"},
      {"Cancel", "Back"},
      {"Close", "Back"},
      {"HowToPlay", "Help"},
      {"Share", "Share(Android)"},
      {"VelkarisCatalog", "Velkaris"},
      {"VelkarisCatalogApp", "VelkarisApp"},
      {"VelkarisReview", "Review"}};
  auto it = renamed.find(key);
  return it != renamed.end() ? it->second : key;
}
