#pragma once
// The kinds of counters; also the index of the counters' name tables.
enum class GlobalPanelType : int {
    Money = 0,
    Experience = 1,
    Gem = 2,
    Energy = 3,
    Ticket = 4,
    SocialEnergy = 5,
    Storage = 6,
    Influence = 7,
};

inline constexpr int kGlobalPanelTypeCount = 8;
