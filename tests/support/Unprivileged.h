#pragma once
// Runs a check as a user without special rights, so that file permissions count: as root, in
// a child process switched to the user "nobody"; as anyone else, here.
#include <functional>
#include <string>

namespace oil::test {

// What `check` returns, computed without root's rights over files.
std::string RunUnprivileged(const std::function<std::string()>& check);

}  // namespace oil::test
