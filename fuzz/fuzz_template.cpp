// The template and scene readers on arbitrary bytes: whatever parses as JSON is checked as a
// template and instantiated, and loaded as a scene file; bad content must come back as an
// error, never a crash. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool asScene = data[0] & 1;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  oil::Json json = oil::Json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  oil::Scene scene;
  oil::Scene::SetActive(&scene);
  if (asScene) {
    (void)oil::LoadSceneJson(scene, json, "fuzz.json");
  } else if (auto t = oil::Template::FromJson(std::move(json), "fuzz.json")) {
    (void)oil::Instantiate(scene, *t.value());
  }
  scene.StartPending();
  scene.UpdateBehaviours();
  oil::Scene::SetActive(nullptr);
  return 0;
}
