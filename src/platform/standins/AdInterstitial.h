#pragma once
// A full-screen house advert: the picture "Texture/Ads/Interstitial" fitted into the safe area
// on black, with the close button the picture carries at its top right. Show() opens it; the
// close button or Escape closes it; a tap elsewhere opens the house address when there is
// one. While it shows it takes the whole pointer. Shown once: load again to show again.
#include <string>

#include "platform/standins/HouseAdvert.h"

namespace oil {

class AdInterstitial final : public HouseAdvert {
 public:
  // An advert on a new object of the active scene; none without an active scene. Call Load().
  static AdInterstitial* Create(const std::string& adUnitId);
  explicit AdInterstitial(std::string adUnitId);

  // Only when loaded; opening follows on a later frame.
  void Show();
  bool showing() const { return showing_ && !destroyed(); }
  // Where the picture is drawn, and where its close button answers (screen pixels).
  Rect pictureRect() const;
  Rect closeRect() const;

 protected:
  std::optional<Rect> screenArea() const override;
  void Draw(RenderDevice& device) override;
  void OnTap(Vector2 position) override;

 private:
  // Above everything else that takes the pointer.
  static constexpr int kSortingOrder = 32000;
  void Close();
  bool showing_ = false;
};

}  // namespace oil
