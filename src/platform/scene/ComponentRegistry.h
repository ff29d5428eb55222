#pragma once
// Type name -> factory and field table, so that content files can create components by
// name and bind their fields. Each component type registers itself once, from its .cpp:
//
//   void Oil::Describe(TypeBuilder<Oil>& t) { t.Field("size", &Oil::size); }
//   OIL_REGISTER_COMPONENT(Oil)
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace oil {

class Behaviour;

struct FieldInfo {
  std::string name;
  const char* expected;
  std::function<bool(const Json&)> check;
  std::function<Status(Component&, const Json&, BindContext&)> bind;
  std::function<void(Component& dst, const Component& src, const RemapTable&)> copy;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  // Operations that content can bind events to, taking one string argument.
  std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> methods;

  const FieldInfo* FindField(std::string_view fieldName) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A field of T or of one of its bases.
  template <class M, class C>
  TypeBuilder& Field(const char* name, M C::*baseMember) {
    M T::*member = baseMember;
    info_.fields.push_back(FieldInfo{
        name, FieldCodec<M>::expected, [](const Json& j) { return FieldCodec<M>::Check(j); },
        [member](Component& c, const Json& j, BindContext& ctx) {
          return FieldCodec<M>::Bind(j, static_cast<T&>(c).*member, ctx);
        },
        [member](Component& dst, const Component& src, const RemapTable& table) {
          M& value = static_cast<T&>(dst).*member;
          value = static_cast<const T&>(src).*member;
          FieldCodec<M>::Remap(value, table);
        }});
    return *this;
  }

  TypeBuilder& Method(const char* name, void (T::*fn)(const std::string&)) {
    info_.methods[name] = [fn](Component& c, const std::string& arg) {
      (static_cast<T&>(c).*fn)(arg);
    };
    return *this;
  }
  TypeBuilder& Method(const char* name, void (T::*fn)()) {
    info_.methods[name] = [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }

 private:
  TypeInfo& info_;
};

class ComponentRegistry {
 public:
  template <class T>
  static bool Register(const char* name) {
    TypeInfo& info = Add(name);
    info.create = [name]() -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      SetTypeName(*c, name);
      return c;
    };
    // Content can leave a behaviour switched off: "enabled": false.
    if constexpr (std::is_base_of_v<Behaviour, T>) AddEnabledField(info);
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return true;
  }

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* FindFor(const Component& c) { return Find(c.typeName()); }
  // A new component of a registered type, or none.
  static std::unique_ptr<Component> Create(std::string_view name);

 private:
  static TypeInfo& Add(const char* name);
  static void AddEnabledField(TypeInfo& info);
  static void SetTypeName(Component& c, const char* name);
};

}  // namespace oil

#define OIL_REGISTER_COMPONENT(Type) \
  static const bool oil_registered_##Type = ::oil::ComponentRegistry::Register<Type>(#Type);
