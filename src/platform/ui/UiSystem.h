#pragma once
// Retained interface: routes pointer events to interface elements before Start and Update
// (see EventSystem), and draws the canvases after the world (see UiDrawList for the order).
#include "platform/core/Result.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiMeshRenderer.h"
#include "platform/ui/UiPictureCache.h"

namespace oil {

class UiSystem {
 public:
  UiSystem();
  // Forgets glyph pictures and pointers: the renderer they belong to is going away.
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Finds the interface font; without one the program cannot show its menus.
  static Status Start();
  void ProcessInput(Scene& scene);
  void Draw(Scene& scene, RenderDevice& device);

 private:
  UiDrawList list_;
  UiMesh mesh_;
  UiMeshRenderer renderer_;
  UiPictureCache pictures_;
};

}  // namespace oil
