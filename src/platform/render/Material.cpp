/*
 * Loads materials from JSON and works out the colour they draw with. LoadFile reads the text under
 * a size limit and Parse fills a new material key by key, stopping at the first thing it cannot
 * accept, so a caller gets a complete material or an error. Keys left out keep the defaults of a
 * new Material.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldCodec.h"

namespace oil {
namespace {
// Initialising this constant registers the loader as a side effect, so no explicit call is needed.
const bool registered = Assets::RegisterLoader<Material>({".json"}, &Material::LoadFile);
}  // namespace

Color Material::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::white() : it->second;
}

Color Material::DrawColor() const {
  Color c = color();
  auto tint = colors_.find("_TintColor");
  if (tint != colors_.end()) {
    // A channel of 0.25 doubles to 0.5 and halves the colour; the cap at 1 keeps tints above 0.5
    // from brightening it. Alpha is treated the same way.
    Color t = tint->second * 2.0f;
    c = c *
        Color(std::min(t.r, 1.0f), std::min(t.g, 1.0f), std::min(t.b, 1.0f), std::min(t.a, 1.0f));
  }
  return c;
}

// {"texture": "Texture/Oil/Oil", "blend": "alpha", "colors": {"_Color": [1, 1, 1, 1]}}
Result<std::shared_ptr<Material>> Material::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file, MAX_FILE_BYTES);
  if (!text) return Error{text.error()};
  return Parse(text.value(), file);
}

Result<std::shared_ptr<Material>> Material::Parse(const std::string& text,
                                                  const std::string& file) {
  // With exceptions turned off, bad text comes back as a discarded value, which the next line
  // tests.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return Error{ContentError(file, "", "not valid JSON")};
  if (!j.is_object()) return Error{ContentError(file, "", "expected an object")};
  auto m = std::make_shared<Material>();
  BindContext ctx;
  for (auto& [key, value] : j.items()) {
    std::string place = "/" + key;
    if (key == "texture") {
      if (!FieldCodec<std::shared_ptr<Texture>>::Check(value))
        return Error{ContentError(file, place, FieldCodec<std::shared_ptr<Texture>>::expected)};
      // Passing the check does not settle the bind, so its error is passed on with the same place.
      if (Status s = FieldCodec<std::shared_ptr<Texture>>::Bind(value, m->mainTexture, ctx); !s)
        return Error{ContentError(file, place, s.error())};
    } else if (key == "blend") {
      if (!FieldCodec<BlendMode>::Check(value))
        return Error{ContentError(file, place, "expected \"alpha\" or \"additive\"")};
      (void)FieldCodec<BlendMode>::Bind(value, m->blend, ctx);
    } else if (key == "colors") {
      if (!value.is_object())
        return Error{ContentError(file, place, "expected an object of colours")};
      for (auto& [name, c] : value.items()) {
        // Checked before binding, whose status is then dropped; the error names a place such as
        // /colors/_Color.
        if (!FieldCodec<Color>::Check(c))
          return Error{ContentError(file, place + "/" + name,
                                    std::string("expected ") + FieldCodec<Color>::expected)};
        Color col;
        (void)FieldCodec<Color>::Bind(c, col, ctx);
        // Names are not held against a list: one that DrawColor does not use is stored all the
        // same.
        m->colors_[name] = col;
      }
    } else {
      // A misspelt key fails the load instead of silently leaving a default in place.
      return Error{ContentError(file, place, "unknown key (expected texture, blend or colors)")};
    }
  }
  return m;
}

}  // namespace oil
