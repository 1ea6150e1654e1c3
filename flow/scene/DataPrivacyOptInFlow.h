#pragma once
// The player's answers to a data-consent question, turned into the
// analytics switches: hold analytics back at start, then resume it in full
// or with limited tracking, or switch collection off altogether.
class DataPrivacyOptInFlow {
public:
    static void InitStepOne();
    static void EnableAnonymizingData();
    static void UserHasOptedIntoDataCollection_LetsResumeAnalyticsInitialization();
    static void UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization();
    static void UserHasOptedOutOfAllDataCollection();
    static void DisableAnalyticsCompletely();
};
