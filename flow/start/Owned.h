#pragma once
// An owning pointer for the plain managers the central object holds but whose
// types live in the subsystems above it. Core.h sees only a declaration of
// such a type, so a plain std::unique_ptr<T> could not be destroyed there;
// the deleter is bound where the type is complete (MakeOwned, called by the
// game's registry fill), and the holder only calls it.
#include <memory>
#include <utility>

template <class T>
struct OwnedDeleter {
    void (*destroy)(T*) = nullptr;
    void operator()(T* object) const {
        if (destroy) destroy(object);
    }
};

template <class T>
using Owned = std::unique_ptr<T, OwnedDeleter<T>>;

// Call only where T is a complete type.
template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...), OwnedDeleter<T>{[](T* object) { delete object; }});
}
