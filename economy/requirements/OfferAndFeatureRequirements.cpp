/*
 * Registers the two conditions that depend on special offers and unlocked features. Both look up
 * Core's managers at each evaluation, so they can be registered before Core exists and use its
 * managers as soon as they are there.
 */
#include "economy/requirements/OfferAndFeatureRequirements.h"

#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "economy/FeaturesManager.h"
#include "economy/SpecialOfferManager.h"
#include "flow/start/Core.h"

namespace {

// Start-up's managers when they exist; the key also answers before them
// (on the device's clock, with the default rules).
SpecialOfferManager* Offers() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->specialOfferManager.Get() : nullptr;
}

const FeaturesManager& Gate() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // does not dangle.
    static const FeaturesManager fallback;
    Core* core = Singleton<Core>::Instance();
    return core && core->featuresManager ? *core->featuresManager : fallback;
}

}  // namespace

void RegisterOfferAndFeatureRequirements() {
    RequirementKeys::Register("chained_specialoffer", RequirementKey{RequirementArgument::Number, [](const RequirementInput& in) {
        // An existing manager's answer is final, even when it is false. The saved record is
        // consulted just when there is no manager, and without a record the offer counts as not
        // ready.
        if (const SpecialOfferManager* offers = Offers()) return offers->CheckForChainedSpecialOffer(in.value);
        const PlayerData* record = SaveManager::playerData();
        return record && SpecialOfferManager::ChainedOfferReady(*record, in.value, engine::DateTime::UtcNow());
    }});
    RequirementKeys::Register("features_unlocked", RequirementKey{RequirementArgument::Name, [](const RequirementInput& in) {
        return Gate().IsUnlocked(ParseFeature(in.argument));
    }});
}
