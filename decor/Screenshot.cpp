#include "decor/Screenshot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "flow/start/SeamJournal.h"
#include "platform/Gallery.h"

void Screenshot::Awake() { SeamJournal::Record(kTypeName); }

std::string Screenshot::FileName(const engine::DateTime& t) {
    const int hour12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
    char text[64];
    std::snprintf(text, sizeof text, "Screenshot %02d-%02d-%04d_%02d-%02d-%02d.jpg", t.Day(), t.Month(), t.Year(),
                  hour12, t.Minute(), t.Second());
    return text;
}

void Screenshot::TakeScreenshot(Completion onCompleteAction) {
    if (!onCompleteAction) onCompleteAction = [](const std::string&) {};
    StartRoutine(CaptureScreenshot(std::move(onCompleteAction)));
}

void Screenshot::ClearLastScreenshotTextureData() {
    lastScreenshotTextureData.clear();
    lastScreenshotFileName.clear();
}

engine::Routine Screenshot::CaptureScreenshot(Completion onComplete) {
    co_await engine::NextFrame();
    const std::string fileName = FileName(engine::DateTime::Now());
    co_await engine::WaitForEndOfFrame();
    // The engine's read-back writes the frame as JPG; the bytes go to the gallery.
    namespace fs = std::filesystem;
    const fs::path scratch = fs::path(engine::Application::Current().PersistentDataPath()) / ".room_picture.jpg";
    std::optional<std::string> location;
    engine::IBackend* backend = engine::Engine::Current().Backend();
    if (backend && backend->SaveScreenshot(scratch.string())) {
        std::ifstream in(scratch, std::ios::binary);
        lastScreenshotTextureData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        lastScreenshotFileName = fileName;
        location = Gallery::Current().SaveImage(lastScreenshotTextureData, engine::Application::Current().ProductName(),
                                                fileName);
    }
    std::error_code ec;
    fs::remove(scratch, ec);
    if (!location) engine::Log::Error("[Screenshot] The room picture could not be saved");
    co_await engine::NextFrame();
    onComplete(location.value_or(""));
}
