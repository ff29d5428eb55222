#pragma once
// Making objects from templates or from live objects. With a parent, worldPositionStays
// false keeps the template's (or original's) values as local values under the parent; true
// keeps them as world values. Awake and OnEnable of the new tree run before these return,
// after every field and reference has been bound.
#include "platform/core/Quaternion.h"
#include "platform/core/Result.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace oil {

Result<GameObject*> Instantiate(Scene& scene, const Template& source, Transform* parent = nullptr,
                                bool worldPositionStays = false);
Result<GameObject*> Instantiate(Scene& scene, const GameObject& original,
                                Transform* parent = nullptr, bool worldPositionStays = false);

// The same on the active scene, as game code writes it.
Result<GameObject*> Instantiate(const Template& source, Transform* parent = nullptr,
                                bool worldPositionStays = false);
Result<GameObject*> Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                Transform* parent = nullptr);
Result<GameObject*> Instantiate(const GameObject& original, Transform* parent = nullptr,
                                bool worldPositionStays = false);

// Builds one object tree from template JSON below `parent` (none: a scene root), without
// waking it; used by scene loading too. References are left in ctx.deferred.
Result<GameObject*> BuildObjectTree(Scene& scene, const Json& object, const std::string& file,
                                    const std::string& place, Transform* parent, BindContext& ctx,
                                    int depth = 0);

}  // namespace oil
