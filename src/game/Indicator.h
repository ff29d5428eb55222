#pragma once
// The animated marker that asks for a tap: frames shown in turn on a raw image under the
// interface canvas "CanvasGUI", breathing by 5 % about every 2.1 seconds. It runs only
// while shown.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/device/ScreenFollow.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class Canvas;
class RawImage;
}  // namespace oil

class Indicator : public oil::Behaviour {
 public:
  std::vector<std::shared_ptr<oil::Texture>> texture;  // the animation frames
  float termChange = 0.25f;                            // seconds per frame
  float maxRepeat = 0;                                 // one animation cycle
  int32_t nowPattrern = 0;                             // frame shown last
  float count = 0;                                     // animation clock
  float sclCount = 0;                                  // pulse clock
  oil::Ref<oil::Canvas> canGUI;
  oil::Ref<oil::RawImage> cmpRaw;

  static void Describe(oil::TypeBuilder<Indicator>& t);

  // Places the marker at a viewport point, `wid` of the screen width wide, and hides it.
  void SetUp(oil::Vector2 pos, float wid);
  // Shows or hides the marker: its object and this behaviour follow `flg`.
  void SetActive(bool flg);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // At the viewport point at_, width_ of the screen width wide.
  void Place();

  oil::Vector2 at_{0.5f, 0.5f};
  float width_ = 0;
  oil::ScreenFollow screenFollow_;
};
