#pragma once
// What the level screen (the game-start and level-up screen) shows, for tests of its pictures.
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/ui/RawImage.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {

// The caption picture the level screen shows, or none.
inline std::shared_ptr<Texture> LevelScreenLogo() {
  GameObject* logo = MyObject::GetChildFromAll(Game::canvasLevel->gameObject(), "RawImage_Logo");
  return logo ? logo->GetComponent<RawImage>()->texture : nullptr;
}

// The content picture at `path` as the game loads it, or none.
inline std::shared_ptr<Texture> ContentPicture(const std::string& path) {
  auto loaded = Assets::Load<Texture>(path);
  return loaded ? loaded.value() : nullptr;
}

}  // namespace oil::test
