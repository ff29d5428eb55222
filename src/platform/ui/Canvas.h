#pragma once
// The root of an interface tree drawn over the world. The canvas covers the screen: its
// rectangle is the screen divided by the scale factor, centred on the screen, so that the
// world positions of its elements are screen pixels. With ConstantPixelSize one canvas unit
// is scaleFactor pixels (1 by default: origin at the screen centre, pixel units); with
// ScaleWithScreenSize the reference resolution fits the screen, matching its width (0), its
// height (1) or a blend of the two in log space.
//
// Canvases draw in ascending sortingOrder (scene order among equals). Switching the canvas
// off (SetEnabled(false)) stops its drawing and hit-testing; the tree below keeps running.
#include "platform/core/EnumNames.h"
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

namespace oil {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Behaviour {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  float constantScaleFactor = 1;
  Vector2 referenceResolution{480, 800};
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  static void Describe(TypeBuilder<Canvas>& t);

  // Canvas units to screen pixels for a screen of this size.
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
  float scaleFactor() const;
  // Places the canvas's rectangle over the present screen (Screen::width, height).
  void FitToScreen();
  // The outermost canvas above (or on) an element, or none.
  static Canvas* RootOf(const GameObject& element);

 protected:
  void OnEnable() override { FitToScreen(); }
};

}  // namespace oil

OIL_ENUM_NAMES(oil::CanvasScaleMode, {"ConstantPixelSize", oil::CanvasScaleMode::ConstantPixelSize},
               {"ScaleWithScreenSize", oil::CanvasScaleMode::ScaleWithScreenSize});
