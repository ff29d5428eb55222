#pragma once
// Colour properties, a texture and a blend mode shared by renderers. A renderer that changes
// its material works on its own copy (Renderer::material()), never on the shared asset.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Result.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"

namespace oil {

enum class BlendMode { Alpha, Additive };

class Material : public Asset {
 public:
  static constexpr size_t MAX_FILE_BYTES = 1 << 20;  // a material is a few lines of JSON
  static Result<std::shared_ptr<Material>> LoadFile(const std::string& file);
  // Reads the JSON text of a material file; errors name `file` and the place in it.
  static Result<std::shared_ptr<Material>> Parse(const std::string& text, const std::string& file);

  std::shared_ptr<Texture> mainTexture;
  BlendMode blend = BlendMode::Alpha;

  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
  // A missing property reads as white.
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color c) { colors_[name] = c; }
  // "_Color", the main colour (white when absent).
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }

  // What vertex colours are multiplied by: _Color, times twice _TintColor where present
  // (so that a tint of 0.5 grey leaves the picture as drawn).
  Color DrawColor() const;

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  std::map<std::string, Color> colors_;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::BlendMode, {"alpha", oil::BlendMode::Alpha},
               {"additive", oil::BlendMode::Additive});
