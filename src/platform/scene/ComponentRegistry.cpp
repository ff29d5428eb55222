#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/Behaviour.h"

namespace oil {
namespace {

// Built on first use: registration runs from static initialisers in any order.
std::map<std::string, TypeInfo, std::less<>>& Types() {
  static std::map<std::string, TypeInfo, std::less<>> types;
  return types;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

TypeInfo& ComponentRegistry::Add(const char* name) {
  TypeInfo& info = Types()[name];
  info.name = name;
  info.fields.clear();
  info.methods.clear();
  return info;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const TypeInfo* info = Find(name);
  return info ? info->create() : nullptr;
}

void ComponentRegistry::SetTypeName(Component& c, const char* name) { c.typeName_ = name; }

// Bound while the tree is being built, before anything wakes, so the switch is set directly:
// SetEnabled would wake the behaviour early.
void ComponentRegistry::AddEnabledField(TypeInfo& info) {
  info.fields.push_back(FieldInfo{
      "enabled", FieldCodec<bool>::expected,
      [](const Json& j) { return FieldCodec<bool>::Check(j); },
      [](Component& c, const Json& j, BindContext& ctx) {
        return FieldCodec<bool>::Bind(j, static_cast<Behaviour&>(c).enabled_, ctx);
      },
      [](Component& dst, const Component& src, const RemapTable&) {
        static_cast<Behaviour&>(dst).enabled_ = static_cast<const Behaviour&>(src).enabled_;
      }});
}

}  // namespace oil
