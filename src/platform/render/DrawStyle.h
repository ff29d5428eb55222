#pragma once
// How a renderer's material asks to be drawn: texture, blending and the colour that every
// vertex colour is multiplied by. No material draws plain white.
#include "platform/render/Material.h"

namespace oil {

struct DrawStyle {
  const Texture* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  Color tint = Color::white();

  static DrawStyle Of(const Material* m) {
    if (!m) return {};
    return {m->mainTexture.get(), m->blend, m->DrawColor()};
  }
  bool visible() const { return tint.a > 0; }
};

}  // namespace oil
