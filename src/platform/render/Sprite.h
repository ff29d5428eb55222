#pragma once
// A picture as interface images use it: a texture and an optional nine-slice border (in
// texture pixels: left, bottom, right, top) that keeps its corners unstretched.
// In content: null, a texture path, or {"texture": path, "border": [l, b, r, t]}.
#include <memory>

#include "platform/render/Texture.h"
#include "platform/scene/FieldCodec.h"

namespace oil {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  SpriteBorder border;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite& o) const { return texture == o.texture && border == o.border; }
};

template <>
struct FieldCodec<Sprite> {
  static constexpr const char* expected =
      "null, a texture path, or {\"texture\": path, \"border\": [left, bottom, right, top]}";
  static bool Check(const Json& j);
  static Status Bind(const Json& j, Sprite& out, BindContext& ctx);
  static void Remap(Sprite&, const RemapTable&) {}
};

}  // namespace oil
