/*
 * Answers whether a feature is open by running its stored rule, and translates between feature
 * ids, member names and display texts. Index turns an id into an array slot and throws for a value
 * outside the enumeration, so a bad id cannot reach the tables. Rules run at each query, so an
 * answer can change during play.
 */
#include "economy/FeaturesManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "engine/localization/Localization.h"
#include "flow/start/Settings.h"

namespace {

// The position is the enum value, so the order must follow FeaturesID: "m3honey" matches slot 13
// and parses to M3Honey. A forgotten last entry would still compile and leave an empty name.
constexpr std::array<std::string_view, kFeatureCount> kNames{
    "ItemCollection", "Storage", "HOCoin", "HOLogo",      "ObserveMode", "DailyQuest", "Achievement",
    "DailyBonus",     "Chest",   "NPC",    "Cat",         "Shop",        "M3Materials", "M3Honey",
    "Solitaire",      "Onet",    "M3Drop", "SendMagnifier"};

int Index(FeaturesID id) {
    const int value = static_cast<int>(id);
    if (value < 0 || value >= kFeatureCount)
        throw std::out_of_range("Feature id not found! Feature: " + std::to_string(value));
    return value;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char keeps tolower defined for bytes above 127, which a plain char may hold
    // as negatives.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string FeatureName(FeaturesID id) { return std::string(kNames[Index(id)]); }

FeaturesID ParseFeature(const std::string& name) {
    const std::string wanted = Lower(name);
    for (int i = 0; i < kFeatureCount; ++i)
        if (Lower(kNames[i]) == wanted) return static_cast<FeaturesID>(i);
    throw std::invalid_argument("[FeaturesManager] No feature named " + name);
}

FeaturesManager::FeaturesManager() = default;

bool FeaturesManager::IsUnlocked(FeaturesID id) const {
    // Checked before the developer switch, so a bad id throws even when all features are opened.
    const int index = Index(id);
    if (Settings::unlockAllFeatures) return true;
    // Calling an empty std::function throws, so emptiness is tested first.
    return !rules[index] || rules[index]();
}

void FeaturesManager::SetRule(FeaturesID id, Rule rule) { rules[Index(id)] = std::move(rule); }

std::string FeaturesManager::GetFeatureName(FeaturesID id) const {
    const engine::Localization& texts = engine::Localization::Instance();
    switch (id) {
        case FeaturesID::ItemCollection: return texts.Translate("item_collection");
        case FeaturesID::Storage: return texts.Translate("storage");
        case FeaturesID::ObserveMode: return texts.Translate("observe_mode");
        case FeaturesID::DailyQuest: return texts.Translate("daily_quest");
        case FeaturesID::Achievement: return texts.Translate("achievements");
        case FeaturesID::DailyBonus: return texts.Translate("daily_bonus");
        case FeaturesID::Chest: return texts.Translate("treasure_chest");
        case FeaturesID::Cat: return texts.Translate("pet_menu");
        case FeaturesID::Shop: return texts.Translate("shop");
        case FeaturesID::SendMagnifier: return "Give Magnifier";
        default: break;
    }
    throw std::out_of_range("Feature name not found! Feature: " + FeatureName(id));
}

std::string FeaturesManager::GetLockedDescription(FeaturesID id) const {
    // The keys count from 1: Storage, value 1, reads "feature_desc_2".
    return engine::Localization::Instance().Translate("feature_desc_" + std::to_string(Index(id) + 1));
}
