// The consent answers as analytics switches, in the order they are thrown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "flow/scene/DataPrivacyOptInFlow.h"
#include "platform/Analytics.h"

namespace {

class DataPrivacyOptInFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Set(analytics); }
    void TearDown() override { Analytics::Set(nullptr); }
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(DataPrivacyOptInFlowTest, EachAnswerThrowsItsSwitches) {
    using Calls = std::vector<std::string>;
    const std::pair<std::function<void()>, Calls> cases[] = {
        {DataPrivacyOptInFlow::InitStepOne, {"SetInitializeOnStartup(false)"}},
        {DataPrivacyOptInFlow::EnableAnonymizingData, {"SetLimitUserTracking(true)"}},
        {DataPrivacyOptInFlow::UserHasOptedIntoDataCollection_LetsResumeAnalyticsInitialization,
         {"ResumeInitialization()"}},
        {DataPrivacyOptInFlow::UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization,
         {"SetLimitUserTracking(true)", "ResumeInitialization()"}},
        {DataPrivacyOptInFlow::UserHasOptedOutOfAllDataCollection,
         {"SetEnabled(false)", "SetDeviceStatsEnabled(false)", "SetPerformanceReportingEnabled(false)"}},
        {DataPrivacyOptInFlow::DisableAnalyticsCompletely,
         {"SetEnabled(false)", "SetDeviceStatsEnabled(false)", "SetPerformanceReportingEnabled(false)"}},
    };
    for (const auto& [answer, expected] : cases) {
        analytics->calls.clear();
        answer();
        EXPECT_EQ(analytics->calls, expected);
    }
}

TEST(DesktopAnalytics, KeepsTheSwitchesOfAHeldBackThenLimitedStart) {
    auto desktop = std::make_shared<DesktopAnalytics>();
    Analytics::Set(desktop);
    DataPrivacyOptInFlow::InitStepOne();
    EXPECT_FALSE(desktop->switches.initializeOnStartup);
    EXPECT_FALSE(desktop->switches.initialized);
    DataPrivacyOptInFlow::UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization();
    EXPECT_TRUE(desktop->switches.limitUserTracking);
    EXPECT_TRUE(desktop->switches.initialized);
    EXPECT_TRUE(desktop->switches.enabled);
    Analytics::Set(nullptr);
}

}  // namespace
