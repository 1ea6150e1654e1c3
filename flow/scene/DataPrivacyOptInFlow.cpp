/*
 * Maps each consent answer to calls on the current analytics service and keeps no state of its
 * own; InitStepOne turns off the automatic start, and either opt-in method resumes it.
 */
#include "flow/scene/DataPrivacyOptInFlow.h"

#include "platform/Analytics.h"

void DataPrivacyOptInFlow::InitStepOne() { Analytics::Current().SetInitializeOnStartup(false); }

// Sets the limit only; resuming is left to the caller.
void DataPrivacyOptInFlow::EnableAnonymizingData() { Analytics::Current().SetLimitUserTracking(true); }

void DataPrivacyOptInFlow::UserHasOptedIntoDataCollection_LetsResumeAnalyticsInitialization() {
    Analytics::Current().ResumeInitialization();
}

void DataPrivacyOptInFlow::UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization() {
    // Limited tracking must be on before anything is collected.
    EnableAnonymizingData();
    Analytics::Current().ResumeInitialization();
}

void DataPrivacyOptInFlow::UserHasOptedOutOfAllDataCollection() { DisableAnalyticsCompletely(); }

void DataPrivacyOptInFlow::DisableAnalyticsCompletely() {
    // Device statistics and performance reporting have their own switches, so each is turned off
    // explicitly.
    IAnalytics& analytics = Analytics::Current();
    analytics.SetEnabled(false);
    analytics.SetDeviceStatsEnabled(false);
    analytics.SetPerformanceReportingEnabled(false);
}
