#pragma once
// dynamic_cast of a component that is not a T walks the component's class
// tree and compares type names on the way, which the scene walks of every
// frame (drawing, GetComponent) do for nearly every component they meet.
// Whether a class is a T never changes, so the answer is kept per class and
// the walk runs only for the components that are one.
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class C>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    // One table per thread: the table is written on first sight of a class.
    thread_local std::unordered_map<const std::type_info*, bool> isA;
    const std::type_info* type = &typeid(*component);
    auto it = isA.find(type);
    if (it == isA.end()) it = isA.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    return it->second ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
