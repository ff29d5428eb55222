#pragma once
// A behaviour that rewrites the mesh of the interface element on its object (vertex
// positions, colours, extra copies) each time the element is drawn, while it is enabled.
// Modifiers run in component order; Shadow and Outline are modifiers too.
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiMesh.h"

namespace oil {

class MeshModifier : public Behaviour {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace oil
