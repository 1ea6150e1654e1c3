#pragma once
// Seam: the reward-text language ("100 money|2 magnifier") belongs to the
// economy's Utilities.ParseRegular / Utilities.AddRegular, which are not
// built yet. Until they land this accepts the form the update reward uses
// (a decimal amount, one blank, a known reward name; pieces separated by
// "|") and notes a grant in the seam journal instead of paying it out.
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/start/SeamJournal.h"

namespace RewardTextSeam {

struct Reward {
    std::string name;     // lower case, as parsed
    int amount = 0;
    std::string texture;  // icon sprite name
};

inline std::optional<std::string> IconOf(std::string_view name) {
    for (std::string_view known : {"money", "gem", "experience", "magnifier", "binoculars", "magnet"})
        if (name == known) return std::string(known);
    return std::nullopt;
}

// One "<amount> <name>" piece, or nullopt when it is not of that form.
inline std::optional<Reward> ParseNormalWithAmount(std::string_view piece) {
    const auto blank = piece.find(' ');
    if (blank == std::string_view::npos || blank == 0 || !std::isdigit(static_cast<unsigned char>(piece[0])))
        return std::nullopt;
    int amount = 0;
    const auto digits = piece.substr(0, blank);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    if (error != std::errc() || end != digits.data() + digits.size() || amount < 0) return std::nullopt;
    std::string name(piece.substr(blank + 1));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto icon = IconOf(name);
    if (!icon) return std::nullopt;
    return Reward{name, amount, *icon};
}

// Every piece between "|" (empty pieces kept, and rejected); nullopt when
// any piece does not parse.
inline std::optional<std::vector<Reward>> ParseRewardList(std::string_view text) {
    std::vector<Reward> rewards;
    for (;;) {
        const auto bar = text.find('|');
        auto reward = ParseNormalWithAmount(text.substr(0, bar));
        if (!reward) return std::nullopt;
        rewards.push_back(*reward);
        if (bar == std::string_view::npos) return rewards;
        text.remove_prefix(bar + 1);
    }
}

inline void AddRegular(const std::vector<Reward>& rewards) {
    for (const auto& r : rewards) SeamJournal::Record("Utilities.AddRegular " + std::to_string(r.amount) + " " + r.name);
}

}  // namespace RewardTextSeam
