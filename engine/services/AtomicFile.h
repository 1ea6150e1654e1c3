#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to
// path + "tmp", is flushed to the disk, renamed over the target and the folder
// is synced, so after a crash at any moment the target holds either the old
// bytes or the new ones, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

// The temporary file a write goes through.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

// Creates the folder when missing. On failure returns false, leaves the
// target untouched, removes the temporary file and puts the reason in *error.
bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> Read(const std::filesystem::path& path);

}  // namespace engine::AtomicFile
