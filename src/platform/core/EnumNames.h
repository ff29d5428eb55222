#pragma once
// Names of an enumeration's values as content files write them. Specialise EnumNames<E>
// with a `values` array of {name, value} pairs (see OIL_ENUM_NAMES).
#include <optional>
#include <string_view>
#include <utility>

namespace oil {

template <class E>
struct EnumNames;  // no names: the enum binds from integers only

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::values;
};

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  if constexpr (NamedEnum<E>) {
    for (const auto& [n, v] : EnumNames<E>::values)
      if (name == n) return v;
  }
  return std::nullopt;
}

template <class E>
std::string_view EnumToName(E value) {
  if constexpr (NamedEnum<E>) {
    for (const auto& [n, v] : EnumNames<E>::values)
      if (v == value) return n;
  }
  return {};
}

}  // namespace oil

#define OIL_ENUM_NAMES(Type, ...)                                                \
  template <>                                                                    \
  struct oil::EnumNames<Type> {                                                  \
    static constexpr std::pair<std::string_view, Type> values[] = {__VA_ARGS__}; \
  }
