/*
 * Decides what a booster press leads to and how much the counters and energy boosters give. The
 * functions work on their arguments alone and change nothing; the caller carries out the answer.
 */
#include "match_three/scene/BoostRules.h"

namespace match_three {

// The order of the checks matters. An active booster can be unchecked with no stock left or on a
// busy board, and a repeated ExtraMoves press gets its message even at stock 0. The counter
// boosters ignore dragBlocked, since they return before it is read.
BoostPress DecideBoostPress(BoostType type, const BoostPressState& s) {
    if (!s.playing) return BoostPress::Nothing;
    if (s.isActive) return BoostPress::Uncheck;
    if (type == BoostType::ExtraMoves && s.usedEnergyBoost) return BoostPress::OncePerLevelInfo;
    if (s.stock < 1) return BoostPress::Nothing;
    switch (type) {
        case BoostType::Packages:
        case BoostType::Stripes:
        case BoostType::Colorful_bomb: return BoostPress::SetCounter;
        case BoostType::Random_color: return s.dragBlocked ? BoostPress::Nothing : BoostPress::Shuffle;
        default: return s.dragBlocked ? BoostPress::Nothing : BoostPress::Activate;
    }
}

int BoostCounterValue(BoostType type) {
    switch (type) {
        case BoostType::Packages:
        case BoostType::Stripes: return 5;
        case BoostType::Colorful_bomb: return 1;
        default: return 0;
    }
}

bool IsEnergyBoost(BoostType type) { return type == BoostType::ExtraMoves || type == BoostType::ExtraTime; }

EnergyGrant EnergyBoostGrant(LIMIT limitType) {
    if (limitType == LIMIT::TIME) return {30, false, false};
    return {20, true, true};
}

}  // namespace match_three
