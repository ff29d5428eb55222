#pragma once
// What an advert reports, each call on the main thread on a frame after its cause. Unset
// handlers are skipped.
#include <functional>
#include <string>

namespace oil {

struct AdListener {
  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void()> onOpening;  // tapped, or the full-screen advert is shown
  std::function<void()> onClosed;
  std::function<void()> onLeftApplication;  // the advert opened an outside address
};

}  // namespace oil
