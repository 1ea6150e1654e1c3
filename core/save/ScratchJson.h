#pragma once
// A JSON tree for reading a record once and throwing it away. Parsing a save
// builds thousands of small nodes (members, lists, boxed values) that all
// die together a moment later; taking them from a few big blocks of the
// reading thread and giving the blocks back in one go costs a fraction of a
// heap allocation and free per node. Texts keep the ordinary allocator, so
// what is read out of the tree is plain std::string.
//
// Only `ReadScratchJson` makes such a tree: the tree lives inside its call,
// and the blocks are reused once the outermost call returns.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace scratchjson {

// The reading thread's blocks; nested reads share them and the space is
// reused only when the outermost read is over.
class Arena {
public:
    static Arena& ForThisThread();
    void* Allocate(std::size_t bytes, std::size_t align);
    void Enter() { ++depth; }
    void Leave();
    std::size_t Reserved() const;
    // Space kept for the next read; a larger read gives all of its back.
    static constexpr std::size_t kMaxKept = 4 * 1024 * 1024;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    std::vector<Block> blocks;
    std::size_t used = 0;  // in the last block
    int depth = 0;
};

template <class T>
struct Allocator {
    using value_type = T;
    Allocator() noexcept = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Arena::ForThisThread().Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) noexcept {}  // the whole block goes at once
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};

using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  Allocator>;

// Parses `text` (throws the parser's error for text that is not JSON) and
// hands the tree to `use`; the tree must not outlive the call.
template <class Use>
decltype(auto) ReadScratchJson(std::string_view text, Use&& use) {
    struct Scope {
        Arena& arena = Arena::ForThisThread();
        Scope() { arena.Enter(); }
        ~Scope() { arena.Leave(); }
    } scope;
    const Json doc = Json::parse(text.begin(), text.end());
    return use(doc);
}

}  // namespace scratchjson
