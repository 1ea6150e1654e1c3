/*
 * Writes the rendered frame to a scratch file under the persistent data path, reads it back and
 * deletes it. A picture keeps the JPG bytes in the component and sends them to the gallery; a
 * snapshot cuts one rectangle out through ReadRegion. The public methods swap an empty callback
 * for one that does nothing and clean the numbers before starting a routine, so the routines call
 * back without checking.
 */
#include "decor/Screenshot.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "decor/SnapshotRegion.h"
#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "flow/start/StartJournal.h"
#include "platform/Gallery.h"

void Screenshot::Awake() { StartJournal::Record(kTypeName); }

std::string Screenshot::FileName(const engine::DateTime& t) {
    // Hours 0 and 12 both print as 12, and 13 prints as 01, so two pictures taken exactly twelve
    // hours apart get the same name.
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
    // Stays empty when there is no backend or the frame is not written; that ends in the error log
    // and an empty text for the caller.
    std::optional<std::string> location;
    engine::IBackend* backend = engine::Engine::Current().Backend();
    if (backend && backend->SaveScreenshot(scratch.string())) {
        std::ifstream in(scratch, std::ios::binary);
        lastScreenshotTextureData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        lastScreenshotFileName = fileName;
        location = Gallery::Current().SaveImage(lastScreenshotTextureData, engine::Application::Current().ProductName(),
                                                fileName);
    }
    // The error_code form keeps a scratch file that was never written from throwing here.
    std::error_code ec;
    fs::remove(scratch, ec);
    if (!location) engine::Log::Error("[Screenshot] The room picture could not be saved");
    co_await engine::NextFrame();
    onComplete(location.value_or(""));
}

void Screenshot::TakeSnapshot(float x, float y, float width, float height, SnapshotCallback callback) {
    if (!callback) callback = [](const SnapshotTexture*) {};
    // The range is checked before the cast because converting NaN or a huge float to int is
    // undefined. A rejected size becomes 0, which the routine treats as an empty rectangle; 300.7
    // becomes 300 and 0.5 becomes 0.
    const int w = std::isfinite(width) && width > 0 && width < 16384 ? static_cast<int>(width) : 0;
    const int h = std::isfinite(height) && height > 0 && height < 16384 ? static_cast<int>(height) : 0;
    StartRoutine(CaptureSnapshot(std::isfinite(x) ? x : 0, std::isfinite(y) ? y : 0, w, h, std::move(callback)));
}

engine::Routine Screenshot::CaptureSnapshot(float x, float y, int width, int height, SnapshotCallback callback) {
    co_await engine::WaitForEndOfFrame();
    std::optional<SnapshotTexture> texture;
    if (width > 0 && height > 0) {
        namespace fs = std::filesystem;
        const fs::path scratch = fs::path(engine::Application::Current().PersistentDataPath()) / ".room_snapshot.png";
        engine::IBackend* backend = engine::Engine::Current().Backend();
        if (backend && backend->SaveScreenshot(scratch.string())) texture = ReadRegion(scratch.string(), x, y, width, height);
        std::error_code ec;
        fs::remove(scratch, ec);
    }
    if (!texture) engine::Log::Warning("[Screenshot] The snapshot could not be read");
    // The pointer refers to this routine's local, so a callback that needs the pixels later must
    // copy them.
    callback(texture ? &*texture : nullptr);
}
