/*
 * Validates and loads sprites from content, leaving the texture part to the texture codec in both
 * the short and the object form.
 */
#include "platform/render/Sprite.h"

namespace oil {

bool FieldCodec<Sprite>::Check(const Json& j) {
  using TextureCodec = FieldCodec<std::shared_ptr<Texture>>;
  if (j.is_null() || j.is_string()) return TextureCodec::Check(j);
  if (!j.is_object() || !j.contains("texture") || !TextureCodec::Check(j["texture"])) return false;
  for (auto& [key, value] : j.items()) {
    if (key == "texture") continue;
    // Any other key is refused, so a misspelt one is an error.
    if (key != "border" || !detail::IsNumberArray(value, 4, 4)) return false;
    for (const Json& n : value)
      if (n.get<float>() < 0) return false;
  }
  return true;
}

Status FieldCodec<Sprite>::Bind(const Json& j, Sprite& out, BindContext& ctx) {
  out = Sprite{};
  // Bind indexes the texture and four border numbers untested, relying on Check having accepted
  // this value.
  const Json& texture = j.is_object() ? j["texture"] : j;
  if (Status s = FieldCodec<std::shared_ptr<Texture>>::Bind(texture, out.texture, ctx); !s)
    return s;
  if (j.is_object() && j.contains("border")) {
    const Json& b = j["border"];
    out.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  return {};
}

}  // namespace oil
