/*
 * Writes a picture's bytes to a file in an album folder, which is made on the way; both names pass
 * through SafeName before they become path parts.
 */
#include "platform/Gallery.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/Application.h"

std::string FolderGallery::SafeName(const std::string& name) {
    // "../a:b" ends up as "a b"; a name of dots and blanks alone, such as "..", becomes "Picture".
    std::string safe;
    for (char c : name) safe += (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) ? ' ' : c;
    while (!safe.empty() && (safe.front() == '.' || safe.front() == ' ')) safe.erase(safe.begin());
    while (!safe.empty() && safe.back() == ' ') safe.pop_back();
    return safe.empty() ? "Picture" : safe;
}

std::optional<std::string> FolderGallery::SaveImage(const std::vector<uint8_t>& bytes, const std::string& album,
                                                    const std::string& fileName) {
    namespace fs = std::filesystem;
    const fs::path root = folder.empty() ? fs::path(engine::Application::Current().PersistentDataPath()) / "Gallery" : folder;
    const fs::path dir = root / SafeName(album);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        engine::Log::Error("[Gallery] Cannot make the album " + dir.string() + ": " + ec.message());
        return std::nullopt;
    }
    const fs::path wanted = fs::path(SafeName(fileName));
    fs::path target = dir / wanted;
    // With "cat.png" taken, the next try is "cat (2).png", then "cat (3).png".
    for (int n = 2; fs::exists(target, ec); ++n)
        target = dir / (wanted.stem().string() + " (" + std::to_string(n) + ")" + wanted.extension().string());
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after the close, so that a failed open, write or final flush all end here and a
    // partial file is removed.
    if (!out) {
        engine::Log::Error("[Gallery] Cannot write " + target.string());
        fs::remove(target, ec);
        return std::nullopt;
    }
    return target.string();
}
