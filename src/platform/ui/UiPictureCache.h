#pragma once
// Interface meshes that change seldom, kept as one picture each: a text with its outline and
// shadow is some six layers of glyphs, blended once here into a picture that is then drawn
// in a single copy, frame after frame. The picture is made again when the mesh, its picture
// (the glyph atlas, unless it only took in new glyphs) or the scale of the element's parents
// changes; the element's own scale
// (a popup that swells and shrinks) only stretches the copy. Only meshes of upright quads
// (glyphs, images) can be kept; a picture no longer drawn goes at the end of the frame.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UiMesh.h"

namespace oil {

class UiPictureCache {
 public:
  // Draws `mesh` of the graphic `id` through its picture; false (nothing drawn) when the mesh
  // cannot be kept as one, and the caller draws its triangles. `ownScale` is the part of the
  // matrix's scale that is the element's own.
  bool Draw(RenderDevice& device, uint64_t id, const UiMesh& mesh, const Matrix4x4& localToScreen,
            Vector2 ownScale, const Texture& texture, Color tint);
  // Lets go of the pictures not drawn since the last call.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  // How many pictures have been made so far.
  uint64_t made() const { return made_; }

  // Blends the layers of `mesh` (upright quads, in screen pixels relative to the picture's
  // bottom-left corner) into a picture of `width` x `height`, as drawing them one after the
  // other onto the screen would; none when a triangle pair is not an upright quad.
  static std::shared_ptr<Texture> Compose(const std::vector<Vertex>& quads, int width, int height,
                                          const Texture& texture);

 private:
  struct Entry {
    UiMesh mesh;
    uint64_t textureSerial = 0, textureVersion = 0;
    float scaleX = 0, scaleY = 0;
    std::shared_ptr<Texture> picture;
    Vector2 corner;  // the picture's bottom left relative to the mesh origin on screen
    bool drawn = false;
  };
  static bool SameMesh(const UiMesh& a, const UiMesh& b);
  static bool MakePicture(Entry& entry, const Matrix4x4& m, const Texture& texture);

  std::unordered_map<uint64_t, Entry> entries_;
  uint64_t made_ = 0;
};

}  // namespace oil
