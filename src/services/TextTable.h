#pragma once
// Texts by key, kept in the order they were added and looked up by hash. The order makes
// reference expansion repeatable: a text that refers to a key added before it sees that
// key's text already expanded.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextTable {
 public:
  struct Entry {
    std::string key;
    std::string text;
  };

  // Adds key with text; a key already present keeps its place and gets the new text.
  // Returns false when it replaced a text.
  bool Set(const std::string& key, std::string text);
  // The text of key, or none.
  const std::string* Find(std::string_view key) const;
  const std::vector<Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  void Clear();

  // One expansion pass: for each text of targets in order, for each table of sources in turn
  // and each of its keys in order, every "<%" key "%>" in the text becomes that key's text as
  // it stands at that moment. A reference to an unknown key stays as written. A text that
  // would grow past MAX_EXPANDED_BYTES keeps the references it has left; the keys of such
  // texts are returned.
  static std::vector<std::string> ExpandReferences(TextTable& targets,
                                                   std::initializer_list<const TextTable*> sources);
  static constexpr size_t MAX_EXPANDED_BYTES = size_t{64} * 1024;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};
