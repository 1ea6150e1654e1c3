#pragma once
// The feature gate, a plain object held by Core: whether a feature is
// unlocked, its name and the text that explains a lock. Every feature has a
// rule, unlocked unless a rule says otherwise; the developer switch
// Settings::unlockAllFeatures opens them all.
#include <array>
#include <functional>
#include <string>

enum class FeaturesID : int {
    ItemCollection = 0,
    Storage = 1,
    HOCoin = 2,
    HOLogo = 3,
    ObserveMode = 4,
    DailyQuest = 5,
    Achievement = 6,
    DailyBonus = 7,
    Chest = 8,
    NPC = 9,
    Cat = 10,
    Shop = 11,
    M3Materials = 12,
    M3Honey = 13,
    Solitaire = 14,
    Onet = 15,
    M3Drop = 16,
    SendMagnifier = 17,
};
inline constexpr int kFeatureCount = 18;

// The member's name; throws std::out_of_range for a value outside the
// enumeration.
std::string FeatureName(FeaturesID id);
// The member named (letter case ignored); throws std::invalid_argument for none.
FeaturesID ParseFeature(const std::string& name);

class FeaturesManager {
public:
    using Rule = std::function<bool()>;

    FeaturesManager();

    // Throws std::out_of_range ("Feature id not found! Feature: ...") only
    // for a value outside the enumeration.
    bool IsUnlocked(FeaturesID id) const;
    // The translated name; throws for a feature without one.
    std::string GetFeatureName(FeaturesID id) const;
    std::string GetLockedDescription(FeaturesID id) const;

    // Replaces a feature's rule; an empty rule means unlocked.
    void SetRule(FeaturesID id, Rule rule);

private:
    std::array<Rule, kFeatureCount> rules;
};
