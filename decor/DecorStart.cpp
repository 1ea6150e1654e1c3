#include "decor/DecorStart.h"

#include "content/generated/AchievementData.h"
#include "core/utilities/RequirementKeys.h"
#include "decor/DecorManager.h"
#include "decor/DecorRequirements.h"
#include "economy/AchievementsManager.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"

void StartDecorCatalogue(Core& core) {
    core.decorManager = MakeOwned<DecorManager>();
    DecorManager& manager = *core.decorManager;
    manager.Init();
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
    // The front porch and the tutorial that shows it wait for the furnished
    // living room's achievement; without this key the porch never opened.
    RequirementKeys::Register("complete_achievement", {RequirementArgument::Name, [owner](const RequirementInput& in) {
        const AchievementsManager* achievements = owner->achievementsManager.get();
        const auto& rows = AchievementData::Instance().Rows;
        for (std::size_t idx = 0; idx < rows.size(); ++idx)
            if (rows[idx].Name_ == in.argument) return achievements && achievements->IsAchievementCompleted(int(idx));
        return false;
    }});
}
