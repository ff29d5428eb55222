#pragma once
// A house banner across the bottom of the screen (the full width, its height from the
// picture "Texture/Ads/Banner"), shown once loaded unless hidden. While shown it takes the
// pointer over itself only. A tap on it opens the house address when there is one: opening,
// left application, then closed.
#include <string>

#include "platform/standins/HouseAdvert.h"

namespace oil {

class AdBanner final : public HouseAdvert {
 public:
  // A banner on a new object of the active scene; none without an active scene. Call Load().
  static AdBanner* Create(const std::string& adUnitId);
  explicit AdBanner(std::string adUnitId);

  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  bool visible() const { return visible_; }
  // Pixels; 0 until a picture has been loaded.
  float heightInPixels() const;
  // Where it is drawn: the bottom of the safe area, the full screen width.
  Rect screenRect() const;

 protected:
  std::optional<Rect> screenArea() const override;
  void Draw(RenderDevice& device) override;
  void OnTap(Vector2 position) override;

 private:
  // Above the game's interface and the game service's lists, below full-screen adverts.
  static constexpr int kSortingOrder = 31000;
  bool visible_ = true;
};

}  // namespace oil
