#pragma once
// The analytics switches the store build exposes: whether analytics starts
// by itself, limited user tracking, resuming a held-back start, and the
// three switches that turn collection off; and the standard events the game
// raises (level and tutorial start and complete, the first interaction).
// The desktop build sends nothing: its stand-in keeps the switches so the
// game can read them back and writes each event to the log.
#include <string>
#include <vector>

#include "platform/PlatformService.h"

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetInitializeOnStartup(bool enabled) = 0;
    virtual void SetLimitUserTracking(bool limited) = 0;
    virtual void ResumeInitialization() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetDeviceStatsEnabled(bool enabled) = 0;
    virtual void SetPerformanceReportingEnabled(bool enabled) = 0;

    // Standard events. A level is named by its index in the level sequence,
    // a tutorial by its dialogue event's name.
    virtual void LevelStart(int levelIndex) = 0;
    virtual void LevelComplete(int levelIndex) = 0;
    virtual void TutorialStart(const std::string& tutorialId) = 0;
    virtual void TutorialComplete(const std::string& tutorialId) = 0;
    virtual void FirstInteraction(const std::string& actionName) = 0;
};

struct AnalyticsSwitches {
    bool initializeOnStartup = true;
    bool limitUserTracking = false;
    bool initialized = false;
    bool enabled = true;
    bool deviceStatsEnabled = true;
    bool performanceReportingEnabled = true;
};

class DesktopAnalytics : public IAnalytics {
public:
    void SetInitializeOnStartup(bool enabled) override { switches.initializeOnStartup = enabled; }
    void SetLimitUserTracking(bool limited) override { switches.limitUserTracking = limited; }
    void ResumeInitialization() override;
    void SetEnabled(bool enabled) override { switches.enabled = enabled; }
    void SetDeviceStatsEnabled(bool enabled) override { switches.deviceStatsEnabled = enabled; }
    void SetPerformanceReportingEnabled(bool enabled) override { switches.performanceReportingEnabled = enabled; }
    // "[DesktopAnalytics] level_start 3"; nothing while collection is off.
    void LevelStart(int levelIndex) override { Write("level_start", std::to_string(levelIndex)); }
    void LevelComplete(int levelIndex) override { Write("level_complete", std::to_string(levelIndex)); }
    void TutorialStart(const std::string& tutorialId) override { Write("tutorial_start", tutorialId); }
    void TutorialComplete(const std::string& tutorialId) override { Write("tutorial_complete", tutorialId); }
    void FirstInteraction(const std::string& actionName) override { Write("first_interaction", actionName); }
    AnalyticsSwitches switches;

private:
    void Write(const char* event, const std::string& value) const;
};

// Notes every call in order, e.g. "SetLimitUserTracking(true)".
class RecordingAnalytics : public IAnalytics {
public:
    void SetInitializeOnStartup(bool enabled) override { Note("SetInitializeOnStartup", enabled); }
    void SetLimitUserTracking(bool limited) override { Note("SetLimitUserTracking", limited); }
    void ResumeInitialization() override { calls.push_back("ResumeInitialization()"); }
    void SetEnabled(bool enabled) override { Note("SetEnabled", enabled); }
    void SetDeviceStatsEnabled(bool enabled) override { Note("SetDeviceStatsEnabled", enabled); }
    void SetPerformanceReportingEnabled(bool enabled) override { Note("SetPerformanceReportingEnabled", enabled); }
    void LevelStart(int levelIndex) override { calls.push_back("LevelStart(" + std::to_string(levelIndex) + ")"); }
    void LevelComplete(int levelIndex) override { calls.push_back("LevelComplete(" + std::to_string(levelIndex) + ")"); }
    void TutorialStart(const std::string& tutorialId) override { calls.push_back("TutorialStart(" + tutorialId + ")"); }
    void TutorialComplete(const std::string& tutorialId) override {
        calls.push_back("TutorialComplete(" + tutorialId + ")");
    }
    void FirstInteraction(const std::string& actionName) override {
        calls.push_back("FirstInteraction(" + actionName + ")");
    }
    std::vector<std::string> calls;

private:
    void Note(const char* name, bool value) { calls.push_back(std::string(name) + (value ? "(true)" : "(false)")); }
};

using Analytics = PlatformService<IAnalytics, DesktopAnalytics>;
