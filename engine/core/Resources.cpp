/*
 * Builds game objects from registered builder functions and reads text files from one resources
 * folder. Instantiate looks its path up in a map, so a template must be registered first; the text
 * functions resolve theirs against Root(). The root is worked out again on each call, so SetRoot
 * affects the next load.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The transparent std::less<> lets find take a string_view without building a string. The map's
// order also makes TemplatePaths sorted.
std::map<std::string, Resources::Builder, std::less<>>& Templates() {
    static std::map<std::string, Resources::Builder, std::less<>> templates;
    return templates;
}

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// A path joined onto the root with `/` replaces the root when it is rooted
// itself, and ".." climbs out of it: neither is a resource name.
bool StaysInsideRoot(std::string_view path) {
    // Refuses two dots in a row anywhere, even in a name such as "a..b".
    if (path.find("..") != std::string_view::npos) return false;
    return !std::filesystem::path(std::string(path)).has_root_path();
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    // On Linux this link points to the running binary. If it can't be read, the current directory
    // is used instead.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}
}  // namespace

// Registering a path again replaces its builder.
void Resources::RegisterTemplate(std::string path, Builder builder) { Templates()[std::move(path)] = std::move(builder); }

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> out;
    for (auto& [k, v] : Templates()) out.push_back(k);
    return out;
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) throw ResourceError(std::string(path));
    return it->second(parent);
}

// The first match wins: the SetRoot path, then the environment variable if it isn't empty, then a
// resources folder beside the executable, then one a level up. A binary in /app/bin tries
// /app/bin/resources before /app/resources.
std::filesystem::path Resources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("DWELLORY_RESOURCES"); env && *env) return env;
    auto dir = ExecutableDir();
    for (auto candidate : {dir / "resources", dir.parent_path() / "resources"})
        if (std::filesystem::is_directory(candidate)) return candidate;
#ifdef DWELLORY_SOURCE_RESOURCES
    return DWELLORY_SOURCE_RESOURCES;
#else
    return dir / "resources";
#endif
}

void Resources::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    // Paths are ours (resource names in code), but never let one climb out
    // of the resources folder, nor replace it with a rooted path.
    if (!StaysInsideRoot(path)) return std::nullopt;
    auto base = Root() / std::string(path);
    // The exact name is tried first, then each extension is appended, not substituted: "a.b" leads
    // to "a.b.txt".
    for (const char* ext : {"", ".txt", ".xml", ".json", ".tsv"}) {
        auto p = base;
        p += ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

std::string Resources::LoadText(std::string_view path) {
    auto text = TryLoadText(path);
    // Tests for presence, not content: an empty file loads as an empty string and doesn't throw.
    if (!text) throw ResourceError(std::string(path));
    return *text;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> names;
    if (!StaysInsideRoot(folder)) return names;
    std::error_code ec;
    // With ec passed, a folder that can't be opened gives an empty list instead of an exception.
    for (auto& entry : std::filesystem::directory_iterator(Root() / std::string(folder), ec))
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the result stable. Extensions are already
    // dropped, so "a.txt" and "a.xml" give "a" twice.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
