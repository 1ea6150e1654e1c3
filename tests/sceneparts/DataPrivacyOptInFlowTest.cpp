// The consent answers as analytics switches, in the order they are thrown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "flow/scene/DataPrivacyOptInFlow.h"
#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace {

// Installs a fresh recorder for each test. The recorder notes every switch as a line of text, and
// the test compares those lines with what an answer should throw.
class DataPrivacyOptInFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Set(analytics); }
    // The installed analytics is reached through static calls and would outlast the fixture, so it
    // is taken out again for the tests that follow.
    void TearDown() override { Analytics::Set(nullptr); }
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(DataPrivacyOptInFlowTest, EachAnswerThrowsItsSwitches) {
    using Calls = std::vector<std::string>;
    // Whole lists are compared, so a missing, extra or swapped call fails. In the limited case the
    // order matters: tracking is limited first, so the limit is already in force when
    // initialisation resumes.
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
        // One recorder serves all the cases. Without the clear, the second answer would still show
        // SetInitializeOnStartup(false) from the first.
        analytics->calls.clear();
        answer();
        EXPECT_EQ(analytics->calls, expected);
    }
}

TEST(DesktopAnalytics, KeepsTheSwitchesOfAHeldBackThenLimitedStart) {
    auto desktop = std::make_shared<DesktopAnalytics>();
    Analytics::Set(desktop);
    DataPrivacyOptInFlow::InitStepOne();
    // Holding back the start leaves initialized false until an answer comes. The limited answer
    // then sets it while keeping the tracking limit, and collection stays enabled.
    EXPECT_FALSE(desktop->switches.initializeOnStartup);
    EXPECT_FALSE(desktop->switches.initialized);
    DataPrivacyOptInFlow::UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization();
    EXPECT_TRUE(desktop->switches.limitUserTracking);
    EXPECT_TRUE(desktop->switches.initialized);
    EXPECT_TRUE(desktop->switches.enabled);
    Analytics::Set(nullptr);
}

TEST(DesktopAnalytics, WritesTheStandardEventsToTheLogUntilCollectionIsOff) {
    DesktopAnalytics desktop;
    engine::LogCapture log;
    desktop.LevelStart(3);
    desktop.LevelComplete(3);
    desktop.TutorialStart("Match_3_Tutorial");
    desktop.TutorialComplete("Match_3_Tutorial");
    desktop.FirstInteraction("First Play");
    // Six events are sent but five lines are expected: LevelStart(4) comes after this switch and
    // leaves nothing in the log.
    desktop.SetEnabled(false);
    desktop.LevelStart(4);
    EXPECT_EQ(log.Texts(engine::LogType::Log),
              (std::vector<std::string>{"[DesktopAnalytics] level_start 3", "[DesktopAnalytics] level_complete 3",
                                        "[DesktopAnalytics] tutorial_start Match_3_Tutorial",
                                        "[DesktopAnalytics] tutorial_complete Match_3_Tutorial",
                                        "[DesktopAnalytics] first_interaction First Play"}));
}

}  // namespace
