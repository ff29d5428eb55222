#pragma once
// How each kind of component field is written in content files and bound onto a component.
// A codec says what it expects (for error messages), checks the shape of a JSON value at load
// time, binds it at instantiation, and remaps references when a live object is cloned.
// New field kinds specialise FieldCodec<T> with the same four members.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Json.h"
#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/core/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace oil {

class Asset;
class Scene;

using RemapTable = std::unordered_map<const Object*, Object*>;

// What binding needs besides the value: where references are resolved from, and the
// references that can only be resolved once the whole tree exists.
struct BindContext {
  Scene* scene = nullptr;
  GameObject* root = nullptr;  // the instantiated template's root; none in a scene file
  std::vector<std::function<Status()>> deferred;

  // "" or "." is the root itself, "A/B" a path below the root, "/A/B" a path from a scene
  // root. In a scene file (no root) every path starts at a scene root.
  GameObject* ResolvePath(const std::string& path) const;
};

// Asset loading by type, implemented by the asset cache.
Result<std::shared_ptr<Asset>> LoadAssetForField(const std::string& path,
                                                 const std::type_info& type);
bool AssetExists(const std::string& path, const std::type_info& type);

template <class T, class = void>
struct FieldCodec;

namespace detail {
// A number that T holds as written: in T's range, and finite (1e39 is no float).
template <class T>
bool NumberFits(const Json& j) {
  using Limits = std::numeric_limits<T>;
  if (!j.is_number()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    const double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(Limits::max());
  } else {
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    if (j.is_number_integer()) {
      const int64_t v = j.get<int64_t>();
      if (v >= 0) return static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max());
      return std::is_signed_v<T> && v >= static_cast<int64_t>(Limits::lowest());
    }
    const double d = j.get<double>();  // its whole part is kept
    return d > static_cast<double>(Limits::lowest()) - 1 &&
           d < static_cast<double>(Limits::max()) + 1;
  }
}

inline bool IsNumberArray(const Json& j, size_t minSize, size_t maxSize) {
  if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
  for (const Json& e : j)
    if (!NumberFits<float>(e)) return false;
  return true;
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* expected = "a number";
  static bool Check(const Json& j) { return detail::NumberFits<T>(j); }
  static Status Bind(const Json& j, T& out, BindContext&) {
    out = j.get<T>();
    return {};
  }
  static void Remap(T&, const RemapTable&) {}
};

template <>
struct FieldCodec<bool> {
  static constexpr const char* expected = "true or false";
  static bool Check(const Json& j) { return j.is_boolean(); }
  static Status Bind(const Json& j, bool& out, BindContext&) {
    out = j.get<bool>();
    return {};
  }
  static void Remap(bool&, const RemapTable&) {}
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* expected = "a string";
  static bool Check(const Json& j) { return j.is_string(); }
  static Status Bind(const Json& j, std::string& out, BindContext&) {
    out = j.get<std::string>();
    return {};
  }
  static void Remap(std::string&, const RemapTable&) {}
};

template <>
struct FieldCodec<Vector2> {
  static constexpr const char* expected = "an array of 2 numbers";
  static bool Check(const Json& j) { return detail::IsNumberArray(j, 2, 2); }
  static Status Bind(const Json& j, Vector2& out, BindContext&) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return {};
  }
  static void Remap(Vector2&, const RemapTable&) {}
};

template <>
struct FieldCodec<Vector3> {
  static constexpr const char* expected = "an array of 3 numbers";
  static bool Check(const Json& j) { return detail::IsNumberArray(j, 3, 3); }
  static Status Bind(const Json& j, Vector3& out, BindContext&) {
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return {};
  }
  static void Remap(Vector3&, const RemapTable&) {}
};

template <>
struct FieldCodec<Rect> {
  static constexpr const char* expected = "an array of 4 numbers [x, y, width, height]";
  static bool Check(const Json& j) { return detail::IsNumberArray(j, 4, 4); }
  static Status Bind(const Json& j, Rect& out, BindContext&) {
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return {};
  }
  static void Remap(Rect&, const RemapTable&) {}
};

// A colour is [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static constexpr const char* expected = "an array of 3 or 4 numbers or a \"#RRGGBB[AA]\" string";
  static bool Check(const Json& j) {
    return detail::IsNumberArray(j, 3, 4) || ParseHex(j).has_value();
  }
  static Status Bind(const Json& j, Color& out, BindContext&) {
    if (j.is_array()) {
      out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
             j.size() > 3 ? j[3].get<float>() : 1.0f};
    } else {
      out = *ParseHex(j);
    }
    return {};
  }
  static void Remap(Color&, const RemapTable&) {}
  static std::optional<Color> ParseHex(const Json& j);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* expected = "an enumeration name or an integer";
  static bool Check(const Json& j) {
    return j.is_number_integer() || (j.is_string() && EnumFromName<E>(j.get<std::string>()));
  }
  static Status Bind(const Json& j, E& out, BindContext&) {
    out = j.is_string() ? *EnumFromName<E>(j.get<std::string>()) : static_cast<E>(j.get<int>());
    return {};
  }
  static void Remap(E&, const RemapTable&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr const char* expected = "an array";
  static bool Check(const Json& j) {
    if (!j.is_array()) return false;
    for (const Json& e : j)
      if (!FieldCodec<T>::Check(e)) return false;
    return true;
  }
  static Status Bind(const Json& j, std::vector<T>& out, BindContext& ctx) {
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      Status s = FieldCodec<T>::Bind(j[i], out[i], ctx);
      if (!s) return s;
    }
    return {};
  }
  static void Remap(std::vector<T>& v, const RemapTable& table) {
    for (T& e : v) FieldCodec<T>::Remap(e, table);
  }
};

// An asset field is its asset path, or null for none.
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static constexpr const char* expected = "the path of an existing asset, or null";
  static bool Check(const Json& j) {
    return j.is_null() || (j.is_string() && AssetExists(j.get<std::string>(), typeid(A)));
  }
  static Status Bind(const Json& j, std::shared_ptr<A>& out, BindContext&) {
    if (j.is_null()) {
      out.reset();
      return {};
    }
    auto loaded = LoadAssetForField(j.get<std::string>(), typeid(A));
    if (!loaded) return Error{loaded.error()};
    out = std::static_pointer_cast<A>(loaded.value());
    return {};
  }
  static void Remap(std::shared_ptr<A>&, const RemapTable&) {}
};

// A reference is an object path (see BindContext::ResolvePath) or null. A reference to a
// component type takes that component of the object found.
template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr const char* expected = "an object path string or null";
  static bool Check(const Json& j) { return j.is_null() || j.is_string(); }
  static Status Bind(const Json& j, Ref<T>& out, BindContext& ctx) {
    out.Reset();
    if (j.is_null()) return {};
    std::string path = j.get<std::string>();
    ctx.deferred.push_back([&out, path, &ctx]() -> Status {
      GameObject* object = ctx.ResolvePath(path);
      if (!object) return Error{"no object at reference path \"" + path + "\""};
      if constexpr (std::is_same_v<T, GameObject>) {
        out = object;
      } else {
        T* c = object->GetComponent<T>();
        if (!c) return Error{"object \"" + path + "\" has no component of the referenced type"};
        out = c;
      }
      return {};
    });
    return {};
  }
  static void Remap(Ref<T>& ref, const RemapTable& table) {
    auto it = table.find(ref.Get());
    if (it != table.end()) ref = static_cast<T*>(it->second);
  }
};

}  // namespace oil
