#pragma once
// Base of content loaded by path (textures, materials, templates, text, audio clips).
#include <string>

namespace oil {

class Asset {
 public:
  virtual ~Asset() = default;
  // The asset path it was loaded from ("Texture/Fade/Fade"), or "" when made in code.
  const std::string& path() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }

 private:
  std::string path_;
};

}  // namespace oil
