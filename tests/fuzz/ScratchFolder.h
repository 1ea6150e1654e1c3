#pragma once
// A folder of this fuzzer process for the files its target reads, removed at
// a normal exit. In memory (/dev/shm) where there is one: the code under test
// syncs every write, which on a disk would hold a run to a few dozen inputs a
// second.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

inline const std::filesystem::path& ScratchFolder(const std::string& name) {
    // Never destroyed, so the exit handler still finds it.
    static const std::filesystem::path* folder = [&] {
        std::error_code ec;
        std::filesystem::path root = "/dev/shm";
        if (!std::filesystem::is_directory(root, ec) || access(root.c_str(), W_OK) != 0)
            root = std::filesystem::temp_directory_path();
        std::filesystem::path f = root / ("dwellory-" + name + "-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder({}), ignored);
        });
        return new std::filesystem::path(f);
    }();
    return *folder;
}

}  // namespace fuzzing
