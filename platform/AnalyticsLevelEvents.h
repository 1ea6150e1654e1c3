#pragma once
// The level events the game reports: a level started and a level finished,
// each with the level's index. The desktop build sends nothing; tests install
// the recording fake.
#include <string>
#include <vector>

#include "platform/PlatformService.h"

class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;
    virtual void LevelStart(int levelIndex) = 0;
    virtual void LevelComplete(int levelIndex) = 0;
};

class DesktopLevelAnalytics : public ILevelAnalytics {
public:
    void LevelStart(int levelIndex) override;
    void LevelComplete(int levelIndex) override;
};

// Notes every event in order, e.g. "level_start(4)".
class RecordingLevelAnalytics : public ILevelAnalytics {
public:
    void LevelStart(int levelIndex) override { events.push_back("level_start(" + std::to_string(levelIndex) + ")"); }
    void LevelComplete(int levelIndex) override {
        events.push_back("level_complete(" + std::to_string(levelIndex) + ")");
    }
    std::vector<std::string> events;
};

using LevelAnalytics = PlatformService<ILevelAnalytics, DesktopLevelAnalytics>;
