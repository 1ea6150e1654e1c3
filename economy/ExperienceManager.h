#pragma once
// The experience counter (Core.expManager) and the levels per room:
// PlayerData.experience[room] toward the goal of playerLevel[room], goals
// from the PlayerLevel table.
#include <functional>

#include "economy/GlobalPanelBase.h"

class ExperienceManager : public GlobalPanelOf<ExperienceManager> {
public:
    static constexpr const char* kTypeName = "ExperienceManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Experience;

    using LevelReachedHandler = std::function<void(ExperienceManager* sender, int level)>;
    engine::EventChannel<ExperienceManager*, int> LevelReached{"ExperienceManager.LevelReached"};

    int GetValue() const;
    int GetLevel() const;
    int GetExpNeeded() const;
    int MaxLevelCap(int roomIdx) const;
    bool IsMaxLevel() const;
    void TriggerLevelUp(int newLevel) { LevelReached.Raise(this, newLevel); }
};
