#pragma once
// Reward texts as the tooltips and the reward list read them. The economy
// owns the real reward language (Utilities::ParseRegular and RegularData);
// until it lands these stand in for it with the few rewards the windows show,
// under the same names so the switch is a matter of deleting this file.
#include <string>
#include <vector>

namespace RewardSeam {

enum class RegularType { Normal, Chest, Package };
// Normal: "money|2 magnifier" names only; NormalWithAmount: an amount before
// every name ("100 money|2 magnifier").
enum class ParseRegularForm { Normal, NormalWithAmount };

struct RegularData {
    RegularType type = RegularType::Normal;
    int amount = 1;
    std::string name;     // the reward's display name
    std::string texture;  // its icon's sprite name
    int index = 0;
    std::string extraData;
    std::string descriptionKey;

    // The translated description shown in a tooltip.
    std::string GetDescription() const;
};

// Throws std::invalid_argument("Reward Not Found!\nReward Text: " + text)
// for a reward it does not know, as the reward language does.
std::vector<RegularData> ParseRegular(const std::string& text, ParseRegularForm form);

}  // namespace RewardSeam
