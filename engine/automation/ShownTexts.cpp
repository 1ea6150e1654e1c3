/*
 * Holds one process-wide callback and runs it afresh for each collection; with none installed the
 * result is an empty list.
 */
#include "engine/automation/ShownTexts.h"

namespace engine::ShownTexts {

namespace {
Source& Installed() {
    static Source source;
    return source;
}
}  // namespace

void SetSource(Source source) { Installed() = std::move(source); }
bool HasSource() { return static_cast<bool>(Installed()); }
std::vector<std::string> Collect() { return Installed() ? Installed()() : std::vector<std::string>{}; }

}  // namespace engine::ShownTexts
