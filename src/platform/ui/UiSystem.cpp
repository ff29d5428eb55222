/*
 * Turns a scene into a list of interface items, once to route pointer events and once to draw.
 * Both passes rebuild the list, so drawing picks up what changed in between. One mesh buffer is
 * refilled graphic by graphic and goes to the picture cache or, failing that, to the triangle
 * renderer.
 */
#include "platform/ui/UiSystem.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/FontLibrary.h"

namespace oil {

UiSystem::UiSystem() { EventSystem::Reset(); }

UiSystem::~UiSystem() {
  EventSystem::Reset();
  if (auto library = FontLibrary::Get()) library.value()->DropGlyphs();
}

Status UiSystem::Start() {
  auto library = FontLibrary::Get();
  if (!library) return Error{library.error()};
  return {};
}

void UiSystem::ProcessInput(Scene& scene) {
  list_.Build(scene);
  EventSystem::Process(list_);
}

void UiSystem::Draw(Scene& scene, RenderDevice& device) {
  list_.Build(scene);
  bool clipping = false;
  for (const UiDrawItem& item : list_.items()) {
    if (item.alpha <= 0) continue;
    Graphic& g = *item.graphic;
    Color tint = g.stateTint;
    tint.a *= item.alpha;
    // A kept picture is made opaque and faded as a whole, so that a fading text is not made
    // again on every frame of its fade.
    const Color own = g.color;
    if (g.cachePicture) {
      if (own.a <= 0) continue;
      // The graphic's own alpha moves from the mesh to the tint: own 0.5 under an item alpha of
      // 0.8 and an opaque state tint draws at 0.4.
      g.color.a = 1;
      tint.a *= own.a;
    }
    g.BuildMesh(mesh_);
    // Restored before the empty-mesh skip, so no path leaves the graphic opaque.
    g.color = own;
    if (mesh_.empty()) continue;
    if (item.clipped) {
      device.SetClip(&item.clip);
      clipping = true;
    } else if (clipping) {
      device.SetClip(nullptr);
      clipping = false;
    }
    Matrix4x4 toScreen = g.transform().localToWorldMatrix();
    const Texture* texture = g.mainTexture();
    bool kept = g.cachePicture && texture && !item.clipped &&
                pictures_.Draw(device, g.GetInstanceID(), mesh_, toScreen,
                               g.transform().localScale().xy(), *texture, tint);
    if (!kept) renderer_.Draw(device, mesh_, toScreen, texture, tint);
  }
  pictures_.EndFrame();
  if (clipping) device.SetClip(nullptr);
}

}  // namespace oil
