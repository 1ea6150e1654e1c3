/*
 * Keeps one table of slots that turns an index and a generation back into an object pointer. The
 * Object constructors take a slot and the destructor gives it back, so derived classes need no
 * code of their own for it. Freed slots are reused, the last freed first.
 */
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<uint32_t> freeList;
    std::size_t live = 0;
};

// Handles are resolved on the main thread only, like all game state.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

HandleId HandleRegistry::Register(Object* object) {
    auto& r = TheRegistry();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    ++r.live;
    return {index, r.slots[index].generation};
}

void HandleRegistry::Unregister(HandleId id) {
    auto& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& slot = r.slots[id.index];
    // A second Unregister with the same id stops here, so a slot can't enter freeList twice.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // Ids given out earlier stop matching: once slot 3 at generation 1 is freed, its next object
    // gets {3, 2} and Resolve({3, 1}) returns null.
    ++slot.generation;
    r.freeList.push_back(id.index);
    --r.live;
}

Object* HandleRegistry::Resolve(HandleId id) {
    auto& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t HandleRegistry::LiveCount() { return TheRegistry().live; }

Object::Object() : handleId(HandleRegistry::Register(this)) {}
Object::Object(const Object&) : handleId(HandleRegistry::Register(this)) {}
Object::~Object() { HandleRegistry::Unregister(handleId); }

}  // namespace engine
