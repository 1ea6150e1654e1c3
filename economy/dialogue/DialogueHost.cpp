/*
 * Connects the tutorial player to the running game: input blocking goes to the central object,
 * sounds to the sound manager and tutorial events to the log. The scene button refresh stays unset
 * here.
 */
#include "economy/dialogue/DialogueHost.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "flow/start/Core.h"

DialogueHost DialogueHost::ForCore(Core& core) {
    // The hooks hold a handle and look the object up on each call, so they do nothing once it
    // yields null.
    engine::Handle<Core> self(&core);
    DialogueHost host;
    host.blockInput = [self](bool blocked) {
        if (Core* c = self.Get()) c->blockInput = blocked;
    };
    host.setUnblockableObject = [self](engine::GameObject* go) {
        if (Core* c = self.Get()) c->SetUnblockableObject(go);
    };
    host.clearUnblockableObjects = [self] {
        if (Core* c = self.Get()) c->ClearUnblockableObjects();
    };
    host.playSound = [](const std::string& sound) { engine::SoundManager::Instance().PlaySound(sound); };
    // The desktop build has no analytics service; the log keeps the funnel.
    host.tutorialEvent = [](const std::string& stage, const std::string& tutorialId) {
        engine::Log::Info("[DialogueManager] Tutorial " + stage + ": " + tutorialId);
    };
    return host;
}
