/*
 * Builds a JSON snapshot from the clock, callbacks registered by name, and a recursive walk of the
 * scene's transforms from its roots. Registering only stores a callback; it runs each time a
 * snapshot is made, so its values are those of that moment. Write adds the optional series of
 * earlier snapshots and saves it all as indented text.
 */
#include "platform/scene/StateDump.h"

#include <map>

#include "platform/core/Time.h"
#include "platform/io/FileSystem.h"

namespace oil {
namespace {

// A function-local static, so a registration made during static initialisation elsewhere finds the
// map already constructed.
std::map<std::string, std::function<Json()>>& Sections() {
  static std::map<std::string, std::function<Json()>> sections;
  return sections;
}

Json Vec(Vector3 v) { return Json::array({v.x, v.y, v.z}); }

Json ObjectJson(const Transform& t) {
  const GameObject& o = t.gameObject();
  Json j = {{"name", o.name},
            {"tag", o.tag},
            {"active", o.activeSelf()},
            {"position", Vec(t.position())},
            {"localPosition", Vec(t.localPosition())},
            {"rotation", Vec(t.localEulerAngles())},
            {"scale", Vec(t.localScale())}};
  Json components = Json::array();
  for (size_t i = 1; i < o.components().size(); ++i) {
    const Component& c = *o.components()[i];
    components.push_back(c.typeName().empty() ? "(unregistered)" : c.typeName());
  }
  j["components"] = components;
  Json children = Json::array();
  for (const Transform* c : t.children()) children.push_back(ObjectJson(*c));
  // A leaf has no "children" key, while "components" is present even when empty.
  if (!children.empty()) j["children"] = children;
  return j;
}

}  // namespace

bool StateDump::AddSection(const std::string& name, std::function<Json()> make) {
  Sections()[name] = std::move(make);
  return true;
}

Json StateDump::SceneGraph(const Scene& scene) {
  Json roots = Json::array();
  for (const Transform* r : scene.roots()) roots.push_back(ObjectJson(*r));
  return roots;
}

Json StateDump::MakeSections() {
  Json j = {{"frame", Time::frameCount}, {"time", Time::time}};
  // Sections run in name order; one named "frame" or "time" replaces the value above.
  for (auto& [name, make] : Sections()) j[name] = make();
  return j;
}

Json StateDump::Make(const Scene& scene) {
  Json j = MakeSections();
  j["scene"] = SceneGraph(scene);
  return j;
}

Status StateDump::Write(const std::string& file, const Scene& scene, Json every) {
  Json j = Make(scene);
  if (!every.is_null()) j["every"] = std::move(every);
  return FileSystem::WriteText(file, j.dump(2) + "\n");
}

}  // namespace oil
