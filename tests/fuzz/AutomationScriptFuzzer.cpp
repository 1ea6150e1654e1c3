// Feeds arbitrary text to the automation script parser: it accepts or refuses
// with a reason naming a line (or saying there is no command), never throws, and parsing the same text twice
// gives the same answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/automation/AutomationScript.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::AutomationScript script;
    std::string error;
    const bool accepted = script.Parse(text, &error);
    if (!accepted && error.rfind("script line ", 0) != 0 && error != "the script has no commands") __builtin_trap();
    std::string again;
    if (script.Parse(text, &again) != accepted || again != error) __builtin_trap();
    return 0;
}
