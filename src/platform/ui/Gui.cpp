/*
 * Draws overlay pictures and labels straight onto the frame's device. Label looks up a style and a
 * font face, lays the text out into a temporary mesh and draws it at once, so nothing is kept
 * between calls.
 */
#include "platform/ui/Gui.h"

#include "platform/render/RenderDevice.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiMeshRenderer.h"

namespace oil {

const GuiStyle& Gui::GetStyle(std::string_view name) {
  auto it = styles_.find(name);
  // The fallback relies on the "label" entry that styles_ starts with.
  return it != styles_.end() ? it->second : styles_.find("label")->second;
}

// Flips to a bottom-left origin: on a 600 pixel high device, y 10 with height 20 becomes 600 - 10
// - 20 = 570.
Rect Gui::ToScreen(Rect r) {
  float h = device_ ? static_cast<float>(device_->height()) : 0;
  return {r.x, h - r.y - r.height, r.width, r.height};
}

void Gui::DrawTexture(Rect rect, const Texture* texture) {
  if (!device_ || !texture) return;
  // Overlays (fades, flashes) cover the same rectangle frame after frame: scaled once.
  device_->DrawPicture(ToScreen(rect), color, *texture, BlendMode::Alpha);
}

void Gui::Label(Rect rect, std::string_view text, std::string_view styleName) {
  if (!device_ || text.empty()) return;
  auto library = FontLibrary::Get();
  if (!library) return;
  const GuiStyle& style = GetStyle(styleName);
  FontFace* face = library.value()->Face(style.fontSize);
  if (!face) return;
  TextSettings s;
  s.rect = ToScreen(rect);
  s.alignment = style.alignment;
  s.wrap = style.wordWrap;
  s.color = style.textColor;
  UiMesh mesh;
  TextLayout::Build(*face, text, s, mesh);
  UiMeshRenderer renderer;
  // The atlas is asked for after the layout, since adding glyphs can replace its texture.
  renderer.Draw(*device_, mesh, Matrix4x4(), face->atlasTexture().get(), color);
}

void Gui::LabelRow(Rect row, float leftWidth, std::string_view left, std::string_view leftStyle,
                   std::string_view right, std::string_view rightStyle) {
  Label({row.x, row.y, leftWidth, row.height}, left, leftStyle);
  Label({row.x + leftWidth, row.y, row.width - leftWidth, row.height}, right, rightStyle);
}

}  // namespace oil
