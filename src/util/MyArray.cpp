/*
 * Copies the given array and adds one value to the copy. The public functions only choose the
 * element type and pass their arguments to Appended or Inserted, so the rules for positions are
 * kept in one place.
 */
#include "util/MyArray.h"

#include <algorithm>

namespace {

template <class T>
std::vector<T> Inserted(const std::vector<T>& list, const T& value, int ofs) {
  std::vector<T> out = list;
  // Negative offsets are raised to 0 before the cast, since -1 as size_t would be huge and append
  // instead. With three elements, ofs -1 gives 0 and ofs 9 gives 3.
  size_t at = std::min(static_cast<size_t>(std::max(ofs, 0)), out.size());
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), value);
  return out;
}

template <class T>
std::vector<T> Appended(const std::vector<T>& list, const T& value) {
  std::vector<T> out = list;
  out.push_back(value);
  return out;
}

}  // namespace

std::vector<std::string> MyArray::StrAdd(const std::vector<std::string>& list,
                                         const std::string& st) {
  return Appended(list, st);
}

std::vector<std::string> MyArray::StrAddUnique(const std::vector<std::string>& list,
                                               const std::string& st) {
  // Only st is looked for; duplicates already in list stay.
  if (std::find(list.begin(), list.end(), st) != list.end()) return list;
  return Appended(list, st);
}

std::vector<std::string> MyArray::StrIns(const std::vector<std::string>& list,
                                         const std::string& st, int ofs) {
  return Inserted(list, st, ofs);
}

std::vector<int> MyArray::IntAdd(const std::vector<int>& list, int vl) {
  return Appended(list, vl);
}

std::vector<int> MyArray::IntIns(const std::vector<int>& list, int vl, int ofs) {
  return Inserted(list, vl, ofs);
}

std::vector<bool> MyArray::BoolAdd(const std::vector<bool>& list, bool flg) {
  return Appended(list, flg);
}

std::vector<bool> MyArray::BoolIns(const std::vector<bool>& list, bool flg, int ofs) {
  return Inserted(list, flg, ofs);
}
