#pragma once
// Runs another program with an argument vector, never through a shell: every argument reaches
// the program exactly as given, whatever characters it holds. Blocks until the program ends.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace oil {

class ChildProcess {
 public:
  // Runs argv[0] (searched on PATH when it has no slash) with `input` on its standard input
  // and its standard output discarded. Returns the exit status; a program that cannot be
  // started or is ended by a signal is an error.
  static Result<int> Run(const std::vector<std::string>& argv, std::string_view input = {});
  // Runs the program with no input and returns what it wrote to standard output;
  // a non-zero exit status is an error.
  static Result<std::string> Output(const std::vector<std::string>& argv);
  // Whether `program` names an executable file, directly or on PATH.
  static bool IsAvailable(const std::string& program);
};

}  // namespace oil
