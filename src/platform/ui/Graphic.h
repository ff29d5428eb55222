#pragma once
// Base of the drawn interface elements (image, raw image, text). A graphic fills a mesh in
// its rectangle's local units; the mesh modifiers on its object rewrite it; the interface
// draws it with the colour of its canvas groups. An enabled graphic with raycastTarget is
// what the pointer hits.
#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace oil {

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // Drawn from one picture of its whole mesh, made again only when the mesh changes (see
  // UiPictureCache): for texts with outlines and shadows that stay the same for a while.
  bool cachePicture = false;

  // The fields every graphic shares, for the Describe of each kind.
  template <class T>
  static void DescribeGraphic(TypeBuilder<T>& t) {
    t.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("cachePicture", &Graphic::cachePicture);
  }

  // The element's rectangle transform, or none on an object made without one.
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
  // The picture the mesh samples, or none for plain colour.
  virtual const Texture* mainTexture() const { return nullptr; }
  // Fills the mesh and runs the modifiers of the object.
  void BuildMesh(UiMesh& mesh);
  // Colour that state transitions (pressed, disabled) multiply in at drawing.
  Color stateTint = Color::white();

 protected:
  // The element's own triangles in local units; the default is its rectangle in colour.
  virtual void PopulateMesh(UiMesh& mesh);
};

}  // namespace oil
