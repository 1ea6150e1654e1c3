/*
 * Turns a reward text such as "100 money|2 magnifier" into RegularData entries by looking words up
 * in a fixed table. ParseRegular splits at the bars and ParseOne reads the amount and word of one
 * part. A part that fails ends in NotFound, which throws, so a caller gets the whole list or an
 * exception. Names are translated while parsing, descriptions only on request.
 */
#include "ui/tooltips/RewardSeam.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "engine/localization/Localization.h"

namespace RewardSeam {

namespace {

struct KnownReward {
    // Compared with a lowercased word, so it must be written in lower case here.
    const char* key;  // the word in a reward text
    RegularType type;
    const char* nameKey;
    const char* texture;
    const char* descriptionKey;
};

// Words must match a key in full: "coins" is not found. "money" and "coin" differ only in their
// texture.
constexpr std::array kKnown{
    KnownReward{"money", RegularType::Normal, "reward_money", "money", "reward_money_info"},
    KnownReward{"coin", RegularType::Normal, "reward_money", "coin", "reward_money_info"},
    KnownReward{"gem", RegularType::Normal, "reward_gem", "gem", "reward_gem_info"},
    KnownReward{"experience", RegularType::Normal, "reward_experience", "experience", "reward_experience_info"},
    KnownReward{"magnifier", RegularType::Normal, "reward_magnifier", "magnifier", "reward_magnifier_info"},
    KnownReward{"binoculars", RegularType::Normal, "reward_binoculars", "binoculars", "reward_binoculars_info"},
    KnownReward{"magnet", RegularType::Normal, "reward_magnet", "magnet", "reward_magnet_info"},
    KnownReward{"chest", RegularType::Chest, "reward_chest", "chest", "reward_chest_info"},
    KnownReward{"gift", RegularType::Package, "reward_gift_package", "gift", "reward_gift_package_info"},
};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    // A text of spaces alone becomes empty; without this test substr would throw for a start past
    // the end.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

[[noreturn]] void NotFound(const std::string& text) {
    throw std::invalid_argument("Reward Not Found!\nReward Text: " + text);
}

RegularData ParseOne(const std::string& part, ParseRegularForm form, const std::string& whole) {
    std::istringstream in(part);
    RegularData data;
    std::string word;
    if (form == ParseRegularForm::NormalWithAmount) {
        // The amount is required in this form, so a bare "money" throws.
        if (!(in >> data.amount)) NotFound(whole);
    } else {
        // The plain form may still lead with an amount ("2 magnifier").
        std::istringstream probe(part);
        int amount = 0;
        // The trial read uses its own stream because a failed read would leave the main one
        // unusable for getline. "2 magnifier" sets 2 and moves the main stream past the number;
        // "magnifier" keeps the default of 1.
        if (probe >> amount) {
            data.amount = amount;
            in >> amount;
        }
    }
    // Takes the rest of the part, not one word, so a name with trailing words does not match by
    // its first word.
    std::getline(in, word);
    word = Lower(Trim(word));
    for (const auto& known : kKnown)
        if (word == known.key) {
            data.type = known.type;
            data.name = engine::Localization::Instance().Translate(known.nameKey);
            data.texture = known.texture;
            data.descriptionKey = known.descriptionKey;
            return data;
        }
    NotFound(whole);
}

}  // namespace

std::string RegularData::GetDescription() const {
    return engine::Localization::Instance().Translate(descriptionKey);
}

std::vector<RegularData> ParseRegular(const std::string& text, ParseRegularForm form) {
    std::vector<RegularData> out;
    std::string part;
    std::istringstream parts(text);
    while (std::getline(parts, part, '|'))
        if (!Trim(part).empty()) out.push_back(ParseOne(Trim(part), form, text));
    if (out.empty()) NotFound(text);
    // Numbered after the blanks are gone, so indexes run from 0 without gaps.
    for (std::size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i);
    return out;
}

}  // namespace RewardSeam
