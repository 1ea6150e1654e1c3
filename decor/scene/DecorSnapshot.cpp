/*
 * Passes a rectangle of the frame to the shared Screenshot; without one, a given callback gets
 * null at once, so the caller still hears back.
 */
#include "decor/Screenshot.h"
#include "decor/scene/DecorSceneController.h"
#include "flow/start/Core.h"

void DecorSceneController::TakeEventSnapShot(float x, float y, float width, float height,
                                             std::function<void(const SnapshotTexture*)> onComplete) {
    Core* core = Singleton<Core>::Instance();
    Screenshot* screenshot = core ? core->screenshot.Get() : nullptr;
    if (!screenshot) {
        if (onComplete) onComplete(nullptr);
        return;
    }
    screenshot->TakeSnapshot(x, y, width, height, std::move(onComplete));
}
