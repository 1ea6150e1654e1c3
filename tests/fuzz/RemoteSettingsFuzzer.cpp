// Feeds arbitrary text to the desktop remote settings as their file: a fetch
// never throws, always raises the update, and every value it keeps is one
// the file held as a text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "platform/RemoteSettings.h"

namespace fs = std::filesystem;

namespace {

// The data folder the stand-in reads its file from.
const fs::path& Folder() {
    static const fs::path& folder = [] () -> const fs::path& {
        const fs::path& f = fuzzing::ScratchFolder("remote-settings");
        auto application = std::make_shared<engine::RecordingApplication>();
        application->dataPath = f.string();
        engine::Application::Set(application);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(Folder() / FileRemoteSettings::FileName, std::ios::binary | std::ios::trunc) << text;

    FileRemoteSettings settings;
    int updates = 0;
    settings.OnUpdated.Subscribe([&] { ++updates; });
    settings.Fetch();
    if (updates != 1) __builtin_trap();

    // The file as the JSON library reads it: each text member must come back.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            std::optional<std::string> kept = settings.Find(key);
            if (value.is_string() ? kept != value.get<std::string>() : kept.has_value()) __builtin_trap();
        }
    }
    return 0;
}
