#pragma once
// Generation-checked handles. Every engine object (game object, component)
// registers in one slot table; a handle keeps the slot index and the slot's
// generation, so it reads as null once the object is gone, even if the slot
// has been reused by a newer object.
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

struct HandleId {
    uint32_t index = 0;       // 0 is never a live slot
    uint32_t generation = 0;

    bool IsNull() const { return index == 0; }
    friend bool operator==(const HandleId&, const HandleId&) = default;
};

class HandleRegistry {
public:
    static HandleId Register(Object* object);
    static void Unregister(HandleId id);
    static Object* Resolve(HandleId id);
    static std::size_t LiveCount();
};

// Base of everything a handle can point at.
class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object with a handle of its own (used when cloning).
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

    HandleId GetHandleId() const { return handleId; }

private:
    HandleId handleId;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) : id(object ? object->GetHandleId() : HandleId{}) {}
    template <class U>
    Handle(const Handle<U>& other) requires std::is_convertible_v<U*, T*> : id(other.Id()) {}

    static Handle FromId(HandleId id) {
        Handle h;
        h.id = id;
        return h;
    }

    // The object, or null once it was destroyed. The dynamic_cast guards a
    // handle made from an id of another type.
    T* Get() const {
        Object* o = HandleRegistry::Resolve(id);
        if (!o) return nullptr;
        if constexpr (std::is_same_v<T, Object>) return o;
        else return dynamic_cast<T*>(o);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    HandleId Id() const { return id; }
    void Reset() { id = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id == b.id; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    HandleId id;
};

using ObjectHandle = Handle<Object>;

}  // namespace engine

template <>
struct std::hash<engine::HandleId> {
    std::size_t operator()(const engine::HandleId& id) const noexcept {
        return (std::size_t(id.index) << 32) ^ id.generation;
    }
};
