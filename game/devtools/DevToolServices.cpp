#include "game/devtools/DevToolServices.h"

#ifdef DWELLORY_DEVELOPMENT

#include "flow/start/Core.h"
#include "economy/CoinsManager.h"
#include "economy/DialogueManager.h"
#include "economy/ExperienceManager.h"
#include "economy/GemsManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"

void MissingDevService(const char* owner, const char* what) {
    engine::Log::Warning(std::string("[") + owner + "] " + what + " is not available in this build yet");
}

DevToolServices DevToolServices::Defaults() {
    DevToolServices services;
    services.playSound = [](const std::string& sound) { engine::SoundManager::Instance().PlaySound(sound); };
    services.showWindow = [](const std::string& path) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->windowManager) core->windowManager->ShowWindow(path);
    };
    services.isDialogueRunning = [] {
        Core* core = Singleton<Core>::Instance();
        return core && core->dialogueManager && core->dialogueManager->currentDialogueId >= 0;
    };
    services.endDialogue = [] {
        Core* core = Singleton<Core>::Instance();
        if (core && core->dialogueManager) core->dialogueManager->EndDialogue();
    };
    services.setClipboard = [](const std::string& text) { engine::Application::Current().SetClipboard(text); };
    services.addCoins = [](double amount) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->coinsManager) core->coinsManager->Add(amount, true, {});
    };
    services.addGems = [](int amount) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->gemsManager) core->gemsManager->Add(amount, true, {});
    };
    services.addExperience = [](int amount) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->expManager) core->expManager->Add(amount, true, {});
    };
    // The storage, the amulets and the decor map come with the economy and
    // decor work; until then their cheats warn.
    return services;
}

#endif
