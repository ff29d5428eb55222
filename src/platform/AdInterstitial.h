#pragma once
// A full-screen house advert (the picture "Texture/Ads/Interstitial" fitted to the screen on
// black) with a close control at the top right. Show() opens it; the close control or Escape
// closes it; a tap elsewhere opens the house address when there is one. Shown once: load
// again to show again.
#include <string>

#include "platform/HouseAdvert.h"

namespace oil {

class AdInterstitial final : public HouseAdvert {
 public:
  // An advert on a new object of the active scene; none without an active scene. Call Load().
  static AdInterstitial* Create(const std::string& adUnitId);
  explicit AdInterstitial(std::string adUnitId);

  // Only when loaded; opening follows on a later frame.
  void Show();
  bool showing() const { return showing_ && !destroyed(); }
  // The close control, inside the top-right corner of the safe area.
  Rect closeRect() const;

 protected:
  void Update() override;
  void OnGUI() override;

 private:
  bool showing_ = false;
};

}  // namespace oil
