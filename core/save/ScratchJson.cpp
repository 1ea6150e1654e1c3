#include "core/save/ScratchJson.h"

#include <algorithm>

namespace scratchjson {

namespace {
constexpr std::size_t kFirstBlock = 64 * 1024;
}  // namespace

Arena& Arena::ForThisThread() {
    thread_local Arena arena;
    return arena;
}

void* Arena::Allocate(std::size_t bytes, std::size_t align) {
    if (!blocks.empty()) {
        Block& last = blocks.back();
        std::size_t start = (used + align - 1) / align * align;
        if (start + bytes <= last.size) {
            used = start + bytes;
            return last.bytes.get() + start;
        }
    }
    std::size_t size = std::max({kFirstBlock, bytes + align, blocks.empty() ? 0 : blocks.back().size * 2});
    blocks.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    used = 0;
    return Allocate(bytes, align);
}

void Arena::Leave() {
    if (--depth > 0) return;
    used = 0;
    const std::size_t size = Reserved();
    // A damaged or foreign file can be far larger than any record: its space
    // goes back at once rather than staying with the thread.
    if (size > kMaxKept) {
        blocks.clear();
        return;
    }
    // One block big enough for the last read, so the next read of a record
    // like it needs no new block.
    if (blocks.size() > 1) {
        blocks.clear();
        blocks.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    }
}

std::size_t Arena::Reserved() const {
    std::size_t size = 0;
    for (const Block& b : blocks) size += b.size;
    return size;
}

}  // namespace scratchjson
