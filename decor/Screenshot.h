#pragma once
// Room pictures: captures the whole screen at the end of a frame, encodes it
// as JPG and hands it to the gallery, then tells where it went. Lives on the
// central object, so a capture outlives a scene change.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

// A region of the frame read back as pixels: RGB, 8 bits a channel, rows
// from the top.
struct SnapshotTexture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

class Screenshot : public engine::ComponentOf<Screenshot> {
public:
    static constexpr const char* kTypeName = "Screenshot";
    // The saved location, or an empty text when the picture could not be saved.
    using Completion = std::function<void(const std::string& location)>;

    std::vector<uint8_t> lastScreenshotTextureData;
    std::string lastScreenshotFileName;

    void Awake() override;
    void TakeScreenshot(Completion onCompleteAction);
    void ClearLastScreenshotTextureData();
    // At the end of this frame, reads the rectangle (screen pixels, origin at
    // the top-left; sizes truncated to whole pixels) into a texture of that
    // size. Parts outside the frame read black. The callback gets nothing
    // when the frame cannot be read or the rectangle is empty.
    using SnapshotCallback = std::function<void(const SnapshotTexture* texture)>;
    void TakeSnapshot(float x, float y, float width, float height, SnapshotCallback callback);

    // "Screenshot 03-03-2024_02-05-09.jpg" (the 12-hour clock, no am/pm).
    static std::string FileName(const engine::DateTime& localTime);

private:
    engine::Routine CaptureScreenshot(Completion onComplete);
    engine::Routine CaptureSnapshot(float x, float y, int width, int height, SnapshotCallback callback);
};
