/*
 * The vector holds the texts in order and the index maps each key to its position there. Positions
 * stay valid because entries are only appended, rewritten in place or cleared together with the
 * index.
 */
#include "services/TextTable.h"

bool TextTable::Set(const std::string& key, std::string text) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    entries_[it->second].text = std::move(text);
    return false;
  }
  index_.emplace(key, entries_.size());
  entries_.push_back({key, std::move(text)});
  return true;
}

// The pointer leads into the vector, so adding a new key or clearing the table can invalidate it.
const std::string* TextTable::Find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].text;
}

void TextTable::Clear() {
  entries_.clear();
  index_.clear();
}

namespace {

// Replaces every reference to key in text; false when the text would grow too long.
bool Replace(std::string& text, const std::string& key, const std::string& replacement) {
  const std::string reference = "<%" + key + "%>";
  size_t at = text.find(reference);
  if (at == std::string::npos) return true;
  // The replacement may be this very text, so work from a copy.
  const std::string with = replacement;  // NOLINT(performance-unnecessary-copy-initialization)
  // The search resumes behind the inserted text, so a self-reference ends: "a<%k%>" as the text of
  // k becomes "aa<%k%>" and is left at that.
  for (; at != std::string::npos; at = text.find(reference, at + with.size())) {
    // Checked before each replacement, so those already made stay in the text.
    if (text.size() - reference.size() + with.size() > TextTable::MAX_EXPANDED_BYTES) return false;
    text.replace(at, reference.size(), with);
  }
  return true;
}

}  // namespace

std::vector<std::string> TextTable::ExpandReferences(
    TextTable& targets, std::initializer_list<const TextTable*> sources) {
  std::vector<std::string> tooLong;
  for (Entry& target : targets.entries_) {
    bool fits = true;
    for (const TextTable* source : sources) {
      for (size_t i = 0; fits && i < source->entries_.size(); ++i) {
        if (target.text.find("<%") == std::string::npos) break;
        fits = Replace(target.text, source->entries_[i].key, source->entries_[i].text);
      }
    }
    if (!fits) tooLong.push_back(target.key);
  }
  return tooLong;
}
