#pragma once
// The manual page oilpool(6) in roff, its options from the same table of flags as --help.
#include <string>

std::string ManPage(const std::string& version);
