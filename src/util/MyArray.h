#pragma once
// Arrays grown one element at a time. Every operation returns a new array and leaves its
// argument as it was.
#include <string>
#include <vector>

class MyArray {
 public:
  static std::vector<std::string> StrAdd(const std::vector<std::string>& list,
                                         const std::string& st);
  // list unchanged when it already holds st.
  static std::vector<std::string> StrAddUnique(const std::vector<std::string>& list,
                                               const std::string& st);
  // st inserted at ofs, the elements from ofs on moved one place up; an ofs at or past the
  // end appends, a negative one inserts at the front.
  static std::vector<std::string> StrIns(const std::vector<std::string>& list,
                                         const std::string& st, int ofs);
  static std::vector<int> IntAdd(const std::vector<int>& list, int vl);
  static std::vector<int> IntIns(const std::vector<int>& list, int vl, int ofs);
  static std::vector<bool> BoolAdd(const std::vector<bool>& list, bool flg);
  static std::vector<bool> BoolIns(const std::vector<bool>& list, bool flg, int ofs);
};
