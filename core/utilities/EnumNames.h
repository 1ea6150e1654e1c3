#pragma once
// Enumerations that Utilities::ParseEnum and GetEnumEntries can read by name.
// C++ has no reflection, so an enumeration opts in by declaring, next to it,
//
//   constexpr std::span<const EnumName<RoomID>> EnumMemberNames(RoomID);
//
// returning its members in declaration order. The lookup goes through
// argument-dependent lookup, so the function may be declared anywhere in the
// enumeration's own namespace.
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

template <class T>
struct EnumName {
    std::string_view name;
    T value;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) {
    { EnumMemberNames(t) } -> std::convertible_to<std::span<const EnumName<T>>>;
};
