#pragma once
// The free-gift tiers: per tier a comma-separated list of alternatives, each
// an amount (or a range "50-100") and a one-word reward name. Read once from
// the JSON resource "Sheets/FreeGift".
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Random.h"

struct RegularData;

class AdsFreeGift {
public:
    static constexpr const char* ResourcePath = "Sheets/FreeGift";

    std::vector<std::string> rewards;

    static AdsFreeGift& Instance();
    // Parses the resource's text; throws nlohmann's error for bad JSON.
    static AdsFreeGift FromJson(std::string_view json);

    // The rewards of one random alternative of the tier (clamped into the
    // tiers there are).
    std::vector<RegularData> GetReward(int tier, engine::Random& random = engine::Random::Shared()) const;
};
