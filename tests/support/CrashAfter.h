#pragma once
// Runs `body` in a forked child that then kills itself, like a crash: no normal exit and no
// end-of-frame write after it. Fails the calling test unless the child died that way.
#include <functional>

namespace oil::test {

void CrashAfter(const std::function<void()>& body);

}  // namespace oil::test
