#include "decor/DecorStart.h"

#include "decor/DecorManager.h"
#include "decor/DecorRequirements.h"
#include "economy/AchievementsManager.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "flow/start/SeamJournal.h"

void StartDecorCatalogue(Core& core) {
    SeamJournal::Record("DecorManager");
    core.decorManager = MakeOwned<DecorManager>();
    DecorManager& manager = *core.decorManager;
    manager.Init();
    SeamJournal::Record("DecorManager.Init");
    Core* owner = &core;
    // Every first purchase of a category counts toward the room unlock, also
    // during the first levels (the play reports wait until level 2; a house
    // furnished at level 1 would otherwise never open the next room).
    manager.hooks.countFirstPurchase = [owner] {
        if (AchievementsManager* achievements = owner->achievementsManager.get())
            achievements->IncreaseCounter(static_cast<int>(AchievementID::DWELLORY), 1);
    };
    manager.hooks.unlockAll = [] { return Settings::unlockAllFeatures; };
    RegisterDecorRequirements(manager);
    RegisterDecorRewards(manager);
}
