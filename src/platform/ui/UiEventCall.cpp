/*
 * A call is checked against the registry, bound in two steps and run by looking its method up by
 * name. Bind reads required keys without testing for them, so Check has to pass first. The target
 * is filled in only when the deferred step runs; until then Invoke finds none and does nothing.
 */
#include "platform/ui/UiEventCall.h"

#include "platform/scene/ComponentRegistry.h"

namespace oil {

void UiEventCall::Invoke(const std::string& eventValue) const {
  Component* c = target.Get();
  if (!c || c->IsMarkedForDestroy()) return;
  const TypeInfo* type = ComponentRegistry::FindFor(*c);
  if (!type) return;
  auto it = type->methods.find(method);
  // A fixed argument wins over the event's value.
  if (it != type->methods.end()) it->second(*c, argument.value_or(eventValue));
}

bool FieldCodec<UiEventCall>::Check(const Json& j) {
  if (!j.is_object()) return false;
  for (auto& [key, value] : j.items()) {
    if (key == "argument") {
      if (!value.is_string() && !value.is_number() && !value.is_boolean()) return false;
    } else if (key != "target" && key != "component" && key != "method") {
      // Unknown keys are refused, so a misspelled "argument" fails the check instead of being
      // ignored.
      return false;
    }
  }
  for (const char* key : {"target", "component", "method"})
    if (!j.contains(key) || !j[key].is_string()) return false;
  const TypeInfo* type = ComponentRegistry::Find(j["component"].get<std::string>());
  return type && type->methods.count(j["method"].get<std::string>()) != 0;
}

Status FieldCodec<UiEventCall>::Bind(const Json& j, UiEventCall& out, BindContext& ctx) {
  out = UiEventCall{};
  out.method = j["method"].get<std::string>();
  if (j.contains("argument")) {
    const Json& a = j["argument"];
    // Dumping a string would keep its quotes, so strings are taken as they are; the number 5
    // becomes "5".
    out.argument = a.is_string() ? a.get<std::string>() : a.dump();
  }
  std::string path = j["target"].get<std::string>(), type = j["component"].get<std::string>();
  // The step holds out and ctx by reference, so both must stay in place until it has run; path and
  // type are copied because they are locals.
  ctx.deferred.push_back([&out, path, type, &ctx]() -> Status {
    GameObject* object = ctx.ResolvePath(path);
    if (!object) return Error{"no object at event target path \"" + path + "\""};
    for (const auto& c : object->components())
      if (c->typeName() == type) {
        out.target = c.get();
        return {};
      }
    return Error{"event target \"" + path + "\" has no " + type};
  });
  return {};
}

void FieldCodec<UiEventCall>::Remap(UiEventCall& call, const RemapTable& table) {
  // A target the table does not list is kept.
  auto it = table.find(call.target.Get());
  if (it != table.end()) call.target = static_cast<Component*>(it->second);
}

}  // namespace oil
