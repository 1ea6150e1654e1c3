// Feeds arbitrary text to the preference store as its file, then saves and
// loads it again: what was read must survive a write unchanged, kind and
// value, so nothing read is narrowed or lost on the next save.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() { return fuzzing::ScratchFolder("preferences"); }

// What a store holds, as its own file text.
std::string Contents(engine::PreferenceStore& store) {
    store.Save();
    std::ifstream in(store.FilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    const fs::path file = Folder() / engine::PreferenceStore::FileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), long(size));

    engine::PreferenceStore store(Folder());
    const std::string written = Contents(store);
    engine::PreferenceStore reloaded(Folder());
    if (Contents(reloaded) != written) __builtin_trap();
    return 0;
}
