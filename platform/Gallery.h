#pragma once
// The device's picture gallery. On desktop an album is a folder under the
// gallery folder (by default "Gallery" under the data folder; configurable);
// a name already taken gets " (2)", " (3)" ... instead of being overwritten.
// Album and file names are used as names only: separators and dot folders
// are taken out, so a name cannot point outside the gallery.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformService.h"

class IGallery {
public:
    virtual ~IGallery() = default;
    // The path the picture was saved under; nothing when it was not saved.
    virtual std::optional<std::string> SaveImage(const std::vector<uint8_t>& bytes, const std::string& album,
                                                 const std::string& fileName) = 0;
};

class FolderGallery : public IGallery {
public:
    // Empty: "<data folder>/Gallery".
    static inline std::filesystem::path folder;
    std::optional<std::string> SaveImage(const std::vector<uint8_t>& bytes, const std::string& album,
                                         const std::string& fileName) override;
    // A name made safe to use as one path element.
    static std::string SafeName(const std::string& name);
};

using Gallery = PlatformService<IGallery, FolderGallery>;
