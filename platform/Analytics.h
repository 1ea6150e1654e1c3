#pragma once
// The analytics switches the store build exposes: whether analytics starts
// by itself, limited user tracking, resuming a held-back start, and the
// three switches that turn collection off. The desktop build sends nothing;
// its stand-in only keeps the switches so the game can read them back.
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
    AnalyticsSwitches switches;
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
    std::vector<std::string> calls;

private:
    void Note(const char* name, bool value) { calls.push_back(std::string(name) + (value ? "(true)" : "(false)")); }
};

using Analytics = PlatformService<IAnalytics, DesktopAnalytics>;
