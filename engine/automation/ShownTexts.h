#pragma once
// What text the screen shows, for the automation script's expect-shown. The
// automation sits below the UI, so the presentation layer installs the
// source that walks its text components; without one nothing counts as shown.
#include <functional>
#include <string>
#include <vector>

namespace engine::ShownTexts {

// Each active, visible text on screen, as plain text (markup removed).
using Source = std::function<std::vector<std::string>()>;

// Null removes the source.
void SetSource(Source source);
bool HasSource();
std::vector<std::string> Collect();

}  // namespace engine::ShownTexts
