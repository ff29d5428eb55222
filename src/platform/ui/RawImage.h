#pragma once
// A texture drawn over the element's rectangle through a uv rectangle (origin bottom left of
// the picture). A uv rectangle larger than 0..1 repeats the picture; the repeats are drawn as
// separate quads, since the renderer does not wrap texture coordinates.
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutSource.h"

namespace oil {

class RawImage : public Graphic, public LayoutSource {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  static void Describe(TypeBuilder<RawImage>& t);

  const Texture* mainTexture() const override { return texture.get(); }
  float LayoutMinSize(int) const override { return 0; }
  float LayoutPreferredSize(int axis) const override;

  // Repeats drawn along one axis beyond which the picture is drawn once, stretched.
  static constexpr int kMaxRepeats = 256;

 protected:
  void PopulateMesh(UiMesh& mesh) override;
};

}  // namespace oil
