/*
 * Covers version comparison and the way VersionManager takes its values from the remote settings.
 * The comparison tests are pure calls on text. The others fill `remote->values`, add a manager,
 * which starts the fetch, and call Deliver to let the answer arrive. Static members such as
 * settingsFetched and giveUpdateReward outlive a single manager, and the fixture resets that state
 * between tests.
 */
#include "ServicesFixture.h"

#include "game/version/VersionNumber.h"

namespace {

struct Comparison {
    const char* value;
    const char* version;
    bool passed;
};

// Parts are compared as numbers, so 1.10 passes 1.9 because 10 is greater than 9. A missing part
// ranks below an explicit 0, so 1.2 does not pass 1.2.0 while the reverse does. Readable texts
// have two to four parts; a single "1" is refused, even against itself.
TEST(VersionComparison, ComparesPartByPartWithMissingPartsLower) {
    const Comparison table[] = {
        {"1.2", "1.2", true},        {"1.10", "1.9", true},      {"1.9", "1.10", false},
        {"2.0", "1.99.99", true},    {"1.2", "1.2.0", false},    {"1.2.0", "1.2", true},
        {"1.2.3.4", "1.2.3.5", false}, {"0.1.0", "0.1.0", true}, {"10.0", "9.9.9.9", true},
        // Texts that are no version number never pass, nor are passed.
        {"", "1.0", false},          {"1.0", "", false},         {"1", "1", false},
        {"1.2.3.4.5", "1.0", false}, {"1..2", "1.0", false},     {"1.x", "1.0", false},
        {"-1.0", "0.0", false},      {"1.0 ", "1.0", false},     {"99999999999.0", "1.0", false},
    };
    for (const auto& row : table)
        EXPECT_EQ(VersionManager::CheckIfVersionIsPassed(row.value, row.version), row.passed)
            << row.value << " >= " << row.version;
}

// An unreadable text makes this false, just as it does for CheckIfVersionIsPassed. The two are
// therefore not opposites, and a caller must not replace one with the negation of the other.
TEST(VersionComparison, LowerIsFalseForUnreadableTexts) {
    EXPECT_TRUE(VersionManager::IsVersionLower("0.1.0", "0.2"));
    EXPECT_FALSE(VersionManager::IsVersionLower("0.2", "0.2"));
    EXPECT_FALSE(VersionManager::IsVersionLower("0.1.0", "latest"));
    EXPECT_FALSE(VersionManager::IsVersionLower("0.1.0", ""));
}

class VersionManagerTest : public ServicesWorld {
protected:
    VersionManager* AddManager() { return engine::GameObject::Create("Core")->AddComponent<VersionManager>(); }
};

TEST_F(VersionManagerTest, WithoutRemoteValuesBothVersionsAreTheApplications) {
    auto* manager = AddManager();
    // Adding the component is enough to start the fetch. The versions stay empty until the
    // delivery, so code that reads them earlier has to cope with empty text.
    EXPECT_EQ(remote->fetchCalls, 1);
    EXPECT_TRUE(manager->newestVersion.empty()) << "nothing arrived yet";
    remote->Deliver();
    EXPECT_TRUE(VersionManager::settingsFetched);
    EXPECT_EQ(manager->newestVersion, app->Version());
    EXPECT_EQ(manager->minimumVersion, app->Version());
}

TEST_F(VersionManagerTest, RemoteVersionsThatDoNotParseGiveTheDefault) {
    // The two values are judged separately: the readable newest version is kept while the bad
    // minimum falls back to the application's own version.
    remote->values = {{"newest_version_android", "2.5.1"}, {"minimum_version_android", "soon<script>"}};
    auto* manager = AddManager();
    // Opened after the manager is made but before the delivery, because the values are parsed, and
    // the complaint logged, when they arrive.
    engine::LogCapture capture;
    remote->Deliver();
    EXPECT_EQ(manager->newestVersion, "2.5.1");
    EXPECT_EQ(manager->minimumVersion, app->Version());
    EXPECT_TRUE(capture.Contains("[VersionManager] Remote minimum_version_android is no version number"));
}

TEST_F(VersionManagerTest, AManagerMadeAfterTheFirstDeliveryReadsAtOnceAndFetchesNoMore) {
    remote->values = {{"newest_version_android", "3.0"}};
    AddManager();
    remote->Deliver();
    // No delivery follows for this manager, so the value must be in place as soon as the component
    // is added. The unchanged fetch count shows that it relied on the first fetch.
    auto* second = AddManager();
    EXPECT_EQ(second->newestVersion, "3.0");
    EXPECT_EQ(remote->fetchCalls, 1);
}

TEST_F(VersionManagerTest, NewestVersionCallbackFollowsEveryDelivery) {
    auto* manager = AddManager();
    int calls = 0;
    // Set after creation and before the first delivery. The second delivery brings identical
    // values and must still call it.
    manager->OnNewestVersionUpdated = [&] { ++calls; };
    remote->Deliver();
    remote->Deliver();
    EXPECT_EQ(calls, 2);
}

TEST_F(VersionManagerTest, DestroyedManagerNoLongerListens) {
    auto* manager = AddManager();
    engine::GameObject::DestroyImmediate(manager->gameObject());
    // Destruction has to remove the manager's subscription from the shared event, or the delivery
    // below would call into a freed object.
    EXPECT_EQ(remote->OnUpdated.Count(), 0u);
    remote->Deliver();  // must not touch the dead manager
}

struct RewardCase {
    const char* remoteText;  // null: no remote value
    const char* fallback;
    std::vector<std::pair<std::string, int>> expected;
};

// Only an absent remote value leads to the fallback; an empty text or "none" means no reward.
// Equal kinds are added up at their first position, so 250 gem and 50 gem become 300 before the
// Magnifier. One bad part voids the whole text: "100 money|" grants nothing although its first
// part is readable.
TEST_F(VersionManagerTest, UpdateRewardTextParsesOrFallsBackToTheDefault) {
    const RewardCase table[] = {
        {nullptr, "100 money", {{"Money", 100}}},
        {"250 gem|3 Magnifier|50 gem", "100 money", {{"Gem", 300}, {"Magnifier", 3}}},
        {"none", "100 money", {}},
        {"", "100 money", {}},
        // A remote text that fails grants nothing, not the default.
        {"lots of money", "100 money", {}},
        {"100 money|", "100 money", {}},
        {"100 money|100 diamonds", "", {}},
        {"99999999999 money", "", {}},
        {"-5 money", "", {}},
        {"inf money", "", {}},
        {"1 small_package", "", {}},
    };
    for (const auto& row : table) {
        // The values persist between rows, so they are cleared to let a null row really stand for
        // an absent value.
        remote->values.clear();
        if (row.remoteText) remote->values["update_reward"] = row.remoteText;
        std::vector<std::pair<std::string, int>> got;
        for (const auto& r : VersionManager::RemoteUpdateReward(row.fallback)) got.emplace_back(r.name, r.amount);
        EXPECT_EQ(got, row.expected) << (row.remoteText ? row.remoteText : "(none)");
    }
}

// A missing remote text keeps the window shut here, although RemoteUpdateReward can supply a
// fallback. Opening needs both the due flag and a text that yields at least one reward.
TEST_F(VersionManagerTest, UpdateRewardWindowOpensOnlyWhenDueAndNamed) {
    auto* windows = AddWindowManager();
    auto* manager = AddManager();
    struct Case {
        bool due;
        const char* text;  // null: no remote value
        bool opens;
    };
    const Case table[] = {{false, "100 money", false}, {true, nullptr, false}, {true, "none", false},
                          {true, "garbage", false},    {true, "5 gem", true}};
    for (const auto& row : table) {
        remote->values.clear();
        if (row.text) remote->values["update_reward"] = row.text;
        VersionManager::giveUpdateReward = row.due;
        manager->CheckForUpdateReward();
        // The flag is used up by the check even when no window opens, so a missing or unreadable
        // text does not leave the reward due for later.
        EXPECT_FALSE(VersionManager::giveUpdateReward);
        EXPECT_EQ(windows->IsWindowCurrentlyActive("WUpdateReward"), row.opens)
            << (row.text ? row.text : "(none)");
        // Closes what this row may have opened, so the next row's check does not see an old
        // window.
        windows->CloseAllWindow();
    }
}

}  // namespace
