/*
 * Builds the tip line from a translated lead-in and a translated tip, drawn at random where a key
 * has numbered variants. The short GetTips supplies the shared random source and Core's arcade
 * setting; the longer one chooses by state and, for a pause, by the kind of round.
 */
#include "economy/TipsAndFactsManager.h"

#include "economy/LevelingManager.h"
#include "engine/localization/Localization.h"
#include "engine/services/Random.h"
#include "flow/start/Core.h"

namespace {

std::string Translate(const std::string& key) { return engine::Localization::Instance().Translate(key); }

// A key followed by a number from first to last, both included.
std::string Numbered(const std::string& key, engine::Random& random, int first, int last) {
    return Translate(key + std::to_string(random.Range(first, last + 1)));
}

}  // namespace

std::string TipsAndFactsManager::GetTips(TipsState state) const {
    const Core* core = Singleton<Core>::Instance();
    // Without a Core the game counts as arcade.
    return GetTips(state, engine::Random::Shared(), core ? core->arcadeMode : true);
}

std::string TipsAndFactsManager::GetTips(TipsState state, engine::Random& random, bool arcadeMode) const {
    switch (state) {
        case TipsState::GameComplete:
            // A count of 50 draws from house_tips1 to house_tips49.
            return Translate("house_txt") + " " + Numbered("house_tips", random, 1, funFactsCount - 1);
        case TipsState::Pause: {
            const auto& hooks = LevelingManager::hooks;
            // With no hook connected the round is Other, so arcadeMode alone picks the tip.
            const LevelRoundKind kind = hooks.roundKind ? hooks.roundKind() : LevelRoundKind::Other;
            std::string tip;
            if (kind == LevelRoundKind::Memory) tip = Translate("bonus_tips");
            else if (arcadeMode && (kind == LevelRoundKind::OneByOne || kind == LevelRoundKind::Express))
                tip = Translate("memory_leave_info");
            else if (arcadeMode) tip = Numbered("house_tips", random, 1, storyTipsCount - 1);
            else tip = Numbered("tips_extras", random, 2, extrasTipsCount - 2);
            return Translate("tips_txt") + " " + tip;
        }
    }
    return {};
}
