/*
 * Subscribes the UI's work to an engine's frame and keeps the tokens that undo it. The input step
 * hands the same pointer events and timestamp first to the event system, then to the gesture
 * manager; the late step rebuilds layout. Installing also makes the scene collector the source of
 * shown texts.
 */
#include "engine/ui/Presentation.h"

#include <map>

#include "engine/automation/ShownTexts.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SceneCollector.h"

namespace engine {

namespace {
struct Tokens {
    int input = 0;
    int late = 0;
};
std::map<Engine*, Tokens>& Installed() {
    static std::map<Engine*, Tokens> installed;
    return installed;
}
}  // namespace

void InstallPresentation(Engine& engine) {
    // A second install is ignored, or pointer events would be processed twice a frame.
    if (Installed().count(&engine)) return;
    EventSystem::Current().Reset();
    GestureManager::Current().Reset();
    Tokens t;
    t.input = engine.inputSystems.Subscribe([] {
        double now = Time::unscaledTime;
        EventSystem::Current().Process(Input::pointerEvents, now);
        GestureManager::Current().Process(Input::pointerEvents, now);
    });
    t.late = engine.lateHooks.Subscribe([] { LayoutRebuilder::RebuildAllCanvases(); });
    Installed()[&engine] = t;
    ShownTexts::SetSource(&SceneCollector::VisibleTexts);
}

void UninstallPresentation(Engine& engine) {
    auto it = Installed().find(&engine);
    if (it == Installed().end()) return;
    engine.inputSystems.Unsubscribe(it->second.input);
    engine.lateHooks.Unsubscribe(it->second.late);
    Installed().erase(it);
    // The installed engines share one text source, so it is cleared only with the last of them.
    if (Installed().empty()) ShownTexts::SetSource(nullptr);
    EventSystem::Current().Reset();
    GestureManager::Current().Reset();
}

}  // namespace engine
