#pragma once
// One operation that content binds to an interface event: a registered operation (see
// TypeBuilder::Method) of a component on an object, with a fixed string argument or, without
// one, the event's value as text. In content:
//   {"target": "/Canvas/Panel", "component": "MyCanvas", "method": "OnCLick", "argument": "0"}
// target is an object path as references are written ("." for a template's root).
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Ref.h"

namespace oil {

struct UiEventCall {
  Ref<Component> target;
  std::string method;
  std::optional<std::string> argument;

  // Nothing happens once the target is gone.
  void Invoke(const std::string& eventValue) const;
};

template <>
struct FieldCodec<UiEventCall> {
  static constexpr const char* expected =
      "{\"target\": object path, \"component\": registered type, \"method\": one of its "
      "operations, "
      "\"argument\": optional string}";
  static bool Check(const Json& j);
  static Status Bind(const Json& j, UiEventCall& out, BindContext& ctx);
  static void Remap(UiEventCall& call, const RemapTable& table);
};

}  // namespace oil
