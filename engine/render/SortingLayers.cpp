/*
 * Keeps one process-wide list of layer names, whose positions serve as sort indices.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
// Built on first use, so it is ready even for callers that run during static initialisation.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    Layers() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::All() { return Layers(); }

int SortingLayers::IndexOf(std::string_view name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // Set keeps "Default" in the list, so this second search succeeds.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return int(it - layers.begin());
}

}  // namespace engine
