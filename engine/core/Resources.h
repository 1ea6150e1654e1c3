#pragma once
// Resources by path. Templates are builder functions registered under a path
// ("Windows/Common/WInfo"); text resources are files under the resources
// folder, found through DWELLORY_RESOURCES or next to the executable. A
// missing resource is an error that names the path.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& path)
        : std::runtime_error("[Resources] missing resource: " + path), path(path) {}
    std::string path;
};

class Resources {
public:
    // Builds a new object tree under `parent` (null: the active scene's root)
    // and returns its root.
    using Builder = std::function<GameObject*(GameObject* parent)>;

    static void RegisterTemplate(std::string path, Builder builder);
    static bool HasTemplate(std::string_view path);
    static std::vector<std::string> TemplatePaths();
    // Throws ResourceError when no template has this path.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // The text at `path` (tried as is, then with .txt, .xml, .json, .tsv).
    static std::string LoadText(std::string_view path);
    static std::optional<std::string> TryLoadText(std::string_view path);
    // The file names (without extension) in a folder, sorted.
    static std::vector<std::string> ListFolder(std::string_view folder);
};

}  // namespace engine
