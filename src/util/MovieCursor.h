#pragma once
// For recording videos of the game on a desktop: a pointer picture (the first child's raw
// image) follows the mouse while left Shift is held (with `reverse`, while it is not),
// fading in and out, and shows texture[1] while the mouse button is down. F saves a
// screenshot "Ss_" + local time "yyMMdd-HHmmss" + ".png" into the data folder.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

class MovieCursor : public oil::Behaviour {
 public:
  static constexpr float FADE_TIME = 0.05f;  // smoothing time of the pointer's fade
  static constexpr int MAX_SUPER_SIZE = 4;

  // 0: the pointer, 1: the pointer while the mouse button is down.
  std::vector<std::shared_ptr<oil::Texture>> texture;
  bool reverse = false;
  int superSize = 1;  // screenshots are this many times the screen's resolution (1..4)

  static void Describe(oil::TypeBuilder<MovieCursor>& t);

  static std::string ScreenshotFileName(const std::tm& localTime);
  // Takes the screen at the end of this frame and writes it to `file`.
  static void SaveScreenshot(const std::string& file, int superSize);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(size_t index);

  float vel = 0;
  oil::Ref<oil::RawImage> rawCur;
  oil::Ref<oil::RectTransform> rctCur;
};
