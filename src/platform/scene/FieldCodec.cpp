/*
 * Decodes two text forms used in content files: hex colours, and the object paths that references
 * are written as.
 */
#include "platform/scene/FieldCodec.h"

#include "platform/scene/Scene.h"

namespace oil {

// Bind dereferences the result without a test, so a string must have passed Check first. "#FF8000"
// gives red 1, green 128/255 (about 0.5) and blue 0, and alpha keeps its preset 1.
std::optional<Color> FieldCodec<Color>::ParseHex(const Json& j) {
  if (!j.is_string()) return std::nullopt;
  const std::string s = j.get<std::string>();
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  float channel[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    int value = 0;
    for (size_t d = i; d < i + 2; ++d) {
      char c = s[d];
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    channel[k] = static_cast<float>(value) / 255.0f;
  }
  return Color(channel[0], channel[1], channel[2], channel[3]);
}

GameObject* BindContext::ResolvePath(const std::string& path) const {
  if (path.empty() || path == ".") return root;
  if (path[0] == '/' || !root) {
    // From a scene root; inactive objects are found too.
    if (!scene) return nullptr;
    std::string_view rest = std::string_view(path).substr(path[0] == '/' ? 1 : 0);
    size_t slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    // For "/Pool/Ball", rootName is "Pool" and Find gets "Ball". Roots may share a name, so a root
    // that lacks the rest of the path does not end the search.
    for (Transform* r : scene->roots()) {
      if (r->gameObject().name != rootName) continue;
      Transform* t = slash == std::string_view::npos ? r : r->Find(rest.substr(slash + 1));
      if (t) return &t->gameObject();
    }
    return nullptr;
  }
  if (!root) return nullptr;
  Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace oil
