/*
 * Makes live object trees, either from a template's JSON or by copying an existing object. Both
 * ways work between the scene's BeginBuild and EndBuild, so that nothing wakes half-built, and end
 * in Finish, which attaches the tree to its parent and activates it. Each has two passes, because
 * a reference may point to an object made later: a template binds plain values first and resolves
 * queued references last, while a copy makes all its objects first and then copies fields through
 * a table from originals to copies. A failure destroys the partial tree and returns an error text.
 */
#include "platform/scene/Instantiate.h"

#include "platform/scene/Assets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"

namespace oil {
namespace {

constexpr int kMaxTemplateDepth = 16;  // a template that includes itself stops here

Vector3 ReadVector(const Json& j) {
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Absent keys leave the transform as it is, so an object that includes a template overrides only
// the parts of the placement it names.
void ApplyTransform(Transform& t, const Json& j) {
  if (j.contains("position")) t.SetLocalPosition(ReadVector(j["position"]));
  if (j.contains("rotation")) t.SetLocalEulerAngles(ReadVector(j["rotation"]));
  if (j.contains("scale")) t.SetLocalScale(ReadVector(j["scale"]));
}

// Stops at the first bad field, leaving earlier ones bound, so callers discard the object on
// error. Success does not mean that references are good: binding a Ref only queues it in ctx. A
// key "size" at place "/components/2" is reported as "/components/2/size".
Status BindFields(Component& c, const TypeInfo& type, const Json& values, const std::string& file,
                  const std::string& place, BindContext& ctx) {
  for (auto& [key, value] : values.items()) {
    // This key sits among the field values but names the component's type, so it is no field.
    if (key == "type") continue;
    const FieldInfo* field = type.FindField(key);
    if (!field)
      return Error{ContentError(file, place + "/" + key, "unknown field of " + type.name)};
    if (Status s = field->bind(c, value, ctx); !s)
      return Error{ContentError(file, place + "/" + key, s.error())};
  }
  return {};
}

// Destroys a half-built tree at once: it was never awake, so no callbacks run.
template <class T>
Result<T> Discard(Scene& scene, GameObject* root, std::string error) {
  if (root) scene.DestroyImmediate(root);
  return Error{std::move(error)};
}

// The queued functions hold the addresses of ctx and of the fields they fill, so both must still
// exist, unmoved, when this runs.
Status ResolveDeferred(BindContext& ctx, const std::string& file) {
  for (auto& resolve : ctx.deferred)
    if (Status s = resolve(); !s) return Error{file + ": " + s.error()};
  ctx.deferred.clear();
  return {};
}

// First pass of a copy: makes objects and components and records each original with its
// counterpart, leaving component fields at their defaults. On error it still returns the partial
// copy, so that the caller has a root to destroy.
GameObject* CloneObject(Scene& scene, const GameObject& source, Transform* parent,
                        RemapTable& table,
                        std::vector<std::pair<const Component*, Component*>>& pairs,
                        std::string& error) {
  std::unique_ptr<Transform> transform;
  const Transform& from = source.transform();
  // A registered transform type, such as RectTransform, is made again by name; for a plain one the
  // pointer stays null, as for a template object without "rect".
  if (!from.typeName().empty()) {
    auto made = ComponentRegistry::Create(from.typeName());
    transform.reset(dynamic_cast<Transform*>(made.release()));
  }
  GameObject* copy = scene.CreateObject(source.name, std::move(transform));
  copy->tag = source.tag;
  copy->layer = source.layer;
  copy->SetActive(source.activeSelf());
  if (parent) copy->transform().SetParent(parent, false);
  Transform& to = copy->transform();
  to.SetLocalPosition(from.localPosition());
  to.SetLocalEulerAngles(from.localEulerAngles());
  to.SetLocalScale(from.localScale());
  // Object, transform and components all go in the table, since a reference may point to any of
  // them. Targets outside the copied tree are not in it, so references to them keep pointing at
  // the same object.
  table[&source] = copy;
  table[&from] = &to;
  pairs.emplace_back(&from, &to);
  // Starts at 1 because component 0 is the transform, which the new object already has.
  for (size_t i = 1; i < source.components().size(); ++i) {
    const Component& c = *source.components()[i];
    auto made = ComponentRegistry::Create(c.typeName());
    if (!made) {
      error = "cannot copy \"" + source.name + "\": a component has no registered type";
      return copy;
    }
    Component* added = copy->AddComponent(std::move(made));
    table[&c] = added;
    pairs.emplace_back(&c, added);
  }
  for (Transform* child : from.children()) {
    CloneObject(scene, child->gameObject(), &to, table, pairs, error);
    if (!error.empty()) return copy;
  }
  return copy;
}

// The parent is set before activation, so that callbacks see the tree in its final place and an
// inactive ancestor is taken into account.
Result<GameObject*> Finish(Scene& scene, GameObject* root, Transform* parent,
                           bool worldPositionStays) {
  if (parent) root->transform().SetParent(parent, worldPositionStays);
  scene.EndBuild();
  scene.ActivateTree(*root);
  return root;
}

}  // namespace

// Creates one object with its components and then its children, depth first. The caller must have
// called BeginBuild, or components would wake before their fields are bound, and must resolve
// ctx.deferred afterwards. Values are read without shape checks, so the JSON must already have
// been checked.
Result<GameObject*> BuildObjectTree(Scene& scene, const Json& o, const std::string& file,
                                    const std::string& place, Transform* parent, BindContext& ctx,
                                    int depth) {
  // Only including a template raises the depth; children pass it on unchanged, so plain nesting is
  // not limited here.
  if (depth > kMaxTemplateDepth)
    return Error{ContentError(file, place, "templates include each other too deeply")};
  GameObject* object = nullptr;
  if (o.contains("template")) {
    auto nested = Assets::Load<Template>(o["template"].get<std::string>());
    if (!nested) return Error{ContentError(file, place + "/template", nested.error())};
    // The nested template gets its own context, so that a path such as "Arm/Hand" inside it starts
    // at its own root and not at the outer one.
    BindContext inner{&scene, nullptr, {}};
    auto built = BuildObjectTree(scene, nested.value()->root(), nested.value()->file(), "", parent,
                                 inner, depth + 1);
    // The failed call has already destroyed what it made, so there is nothing to discard.
    if (!built) return built;
    object = built.value();
    inner.root = object;
    // Resolved now because the queued functions point to inner, which ends with this block.
    if (Status s = ResolveDeferred(inner, nested.value()->file()); !s)
      return Discard<GameObject*>(scene, object, s.error());
  } else {
    std::unique_ptr<Transform> transform;
    if (o.contains("rect")) {
      auto made = ComponentRegistry::Create("RectTransform");
      transform.reset(dynamic_cast<Transform*>(made.release()));
    }
    object = scene.CreateObject("GameObject", std::move(transform));
    if (parent) object->transform().SetParent(parent, false);
  }
  // From here on the keys apply to a new object and to a template's root alike: a template root
  // named "Ball" becomes "Cue" if the including object says so, and listed components and children
  // are added to those the template made.
  if (o.contains("name")) object->name = o["name"].get<std::string>();
  if (o.contains("tag")) object->tag = o["tag"].get<std::string>();
  if (o.contains("layer")) object->layer = o["layer"].get<int>();
  if (o.contains("active")) object->SetActive(o["active"].get<bool>());
  if (o.contains("transform")) ApplyTransform(object->transform(), o["transform"]);
  if (o.contains("rect")) {
    Transform& t = object->transform();
    if (Status s =
            BindFields(t, *ComponentRegistry::FindFor(t), o["rect"], file, place + "/rect", ctx);
        !s)
      return Discard<GameObject*>(scene, object, s.error());
  }
  if (o.contains("components")) {
    const Json& list = o["components"];
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = place + "/components/" + std::to_string(i);
      const std::string type = list[i]["type"].get<std::string>();
      const TypeInfo* info = ComponentRegistry::Find(type);
      if (!info)
        return Discard<GameObject*>(
            scene, object,
            ContentError(file, at + "/type", "unknown component type \"" + type + "\""));
      Component* c = object->AddComponent(info->create());
      if (Status s = BindFields(*c, *info, list[i], file, at, ctx); !s)
        return Discard<GameObject*>(scene, object, s.error());
    }
  }
  if (o.contains("children")) {
    const Json& list = o["children"];
    for (size_t i = 0; i < list.size(); ++i) {
      auto child = BuildObjectTree(scene, list[i], file, place + "/children/" + std::to_string(i),
                                   &object->transform(), ctx, depth);
      // Each level discards its own object as the error passes up, so the whole tree goes,
      // including siblings already built.
      if (!child) return Discard<GameObject*>(scene, object, child.error());
    }
  }
  return object;
}

Result<GameObject*> Instantiate(Scene& scene, const Template& source, Transform* parent,
                                bool worldPositionStays) {
  scene.BeginBuild();
  // References inside a template are relative to its root, known once the tree is made.
  BindContext ctx{&scene, nullptr, {}};
  // Built without a parent, so that Finish can attach the whole tree and apply worldPositionStays.
  auto built = BuildObjectTree(scene, source.root(), source.file(), "", nullptr, ctx);
  if (built) {
    // Must come before resolving: with no root, "A/B" would be looked up from the scene's roots.
    ctx.root = built.value();
    if (Status s = ResolveDeferred(ctx, source.file()); !s)
      built = Discard<GameObject*>(scene, ctx.root, s.error());
  }
  if (!built) {
    // Finish is not reached on this path, so the build begun above is ended here.
    scene.EndBuild();
    return built;
  }
  return Finish(scene, built.value(), parent, worldPositionStays);
}

Result<GameObject*> Instantiate(Scene& scene, const GameObject& original, Transform* parent,
                                bool worldPositionStays) {
  scene.BeginBuild();
  RemapTable table;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::string error;
  GameObject* root = CloneObject(scene, original, nullptr, table, pairs, error);
  if (!error.empty()) {
    scene.EndBuild();
    return Discard<GameObject*>(scene, root, error);
  }
  // Second pass, run once the table is complete. Only registered fields are copied; other state in
  // a component starts afresh. A plain transform has no registered type and is skipped, its local
  // values having been copied already.
  for (auto& [from, to] : pairs)
    if (const TypeInfo* info = ComponentRegistry::FindFor(*from))
      for (const FieldInfo& f : info->fields) f.copy(*to, *from, table);
  // A copy keeps the original's world placement unless it goes under a parent.
  if (!parent && original.transform().parent()) {
    // The copied local values were relative to the original's parent, which the copy lacks. With
    // an original at local x 2 under an unrotated, unscaled parent at x 10, the copy must move
    // from 2 to 12.
    root->transform().SetPosition(original.transform().position());
    root->transform().SetRotation(original.transform().rotation());
    root->transform().SetLocalScale(original.transform().lossyScale());
  }
  return Finish(scene, root, parent, worldPositionStays);
}

// Needs an active scene, as do the overloads below.
Result<GameObject*> Instantiate(const Template& source, Transform* parent,
                                bool worldPositionStays) {
  return Instantiate(*Scene::active(), source, parent, worldPositionStays);
}

// Position and rotation are in world space and are set after the tree is activated, so Awake and
// OnEnable still see the template's own placement.
Result<GameObject*> Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  auto made = Instantiate(*Scene::active(), source, parent, false);
  if (made) {
    made.value()->transform().SetPosition(position);
    made.value()->transform().SetRotation(rotation);
  }
  return made;
}

Result<GameObject*> Instantiate(const GameObject& original, Transform* parent,
                                bool worldPositionStays) {
  return Instantiate(*Scene::active(), original, parent, worldPositionStays);
}

}  // namespace oil
