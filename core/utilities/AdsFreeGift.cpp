/*
 * Draws a random gift for a tier from a list loaded out of a JSON resource. Instance loads the
 * list through FromJson on first use; GetReward then picks a tier, one of its alternatives and an
 * amount, and leaves building the rewards to Utilities::ParseRegular.
 */
#include "core/utilities/AdsFreeGift.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/utilities/RegularData.h"
#include "core/utilities/RewardTextParts.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Resources.h"

AdsFreeGift& AdsFreeGift::Instance() {
    // If loading throws, the static stays unset and the next call tries again.
    static AdsFreeGift instance = FromJson(engine::Resources::LoadText(ResourcePath));
    return instance;
}

AdsFreeGift AdsFreeGift::FromJson(std::string_view json) {
    AdsFreeGift gift;
    const auto root = nlohmann::json::parse(json);
    gift.rewards = root.at("rewards").get<std::vector<std::string>>();
    return gift;
}

std::vector<RegularData> AdsFreeGift::GetReward(int tier, engine::Random& random) const {
    if (rewards.empty()) RewardText::NotFound("ads_free_gift");
    const int last = static_cast<int>(rewards.size()) - 1;
    // With three tiers, tier 7 reads index 2 and tier -1 reads index 0.
    const std::string& alternatives = rewards[std::clamp(tier, 0, last)];
    const std::vector<std::string> pieces = RewardText::Split(alternatives, ',');
    const std::string& piece = pieces[random.Range(0, static_cast<int>(pieces.size()))];
    const std::vector<std::string> words = RewardText::Split(piece, ' ');
    if (words.size() < 2) throw std::invalid_argument("[AdsFreeGift] A gift needs an amount and a name: " + piece);
    int amount = 0;
    try {
        amount = words[0].find('-') != std::string::npos ? Utilities::GetAmountFromRange(words[0], random)
                                                         : RewardText::ParseAmount(words[0]);
    } catch (const std::invalid_argument&) {
        amount = 0;  // a word that is no amount gives nothing rather than failing
    }
    if (amount < 0) amount = 0;
    // The text is rebuilt so that a range is already settled: "50-100 gem" may arrive as "75 gem".
    return Utilities::ParseRegular(std::to_string(amount) + " " + words[1], ParseRegularFormat::NormalWithAmount);
}
