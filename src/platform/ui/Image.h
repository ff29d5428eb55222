#pragma once
// A sprite drawn over the element's rectangle: stretched (Simple), nine-sliced by the
// sprite's border (Sliced), or partly drawn by fillAmount (Filled: from one side
// horizontally or vertically, or round from an edge like a clock hand). Without a sprite
// the rectangle is plain colour.
#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutSource.h"

namespace oil {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic, public LayoutSource {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  static void Describe(TypeBuilder<Image>& t);

  // The sprite a state transition shows instead of `sprite` (none: `sprite`).
  void SetOverrideSprite(const Sprite& s) { overrideSprite_ = s; }
  const Sprite& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite; }
  const Texture* mainTexture() const override { return activeSprite().texture.get(); }

  float LayoutMinSize(int axis) const override;
  float LayoutPreferredSize(int axis) const override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  void AddSliced(UiMesh& mesh, Rect r) const;
  void AddFilled(UiMesh& mesh, Rect r) const;
  void AddRadial(UiMesh& mesh, Rect r) const;
  Sprite overrideSprite_;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::ImageType, {"Simple", oil::ImageType::Simple},
               {"Sliced", oil::ImageType::Sliced}, {"Filled", oil::ImageType::Filled});
OIL_ENUM_NAMES(oil::FillMethod, {"Horizontal", oil::FillMethod::Horizontal},
               {"Vertical", oil::FillMethod::Vertical}, {"Radial360", oil::FillMethod::Radial360});
