/*
 * Checks which features are open, when an announcement may show and what its button does, and
 * which tip text is picked. The fixtures stack on one another: a fresh record first, then the
 * English texts, then the hooks and fakes a group needs. Those hooks, the bundle table, the
 * requirement keys and the developer switch are static, so whatever a test sets there has to be
 * put back, or the next test sees it.
 */
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "economy/AnnouncementManager.h"
#include "economy/FeaturesManager.h"
#include "economy/LevelingManager.h"
#include "economy/TipsAndFactsManager.h"
#include "economy/WAnnouncement.h"
#include "economy/requirements/OfferAndFeatureRequirements.h"
#include "engine/localization/Localization.h"
#include "engine/services/Application.h"
#include "engine/services/Random.h"
#include "flow/bundles/LoadAssetBundle.h"
#include "flow/start/Settings.h"

namespace {

// Expected texts written through this follow the shipped wording; the ones written out as literals
// pin it.
std::string T(const std::string& key) { return engine::Localization::Instance().Translate(key); }

class Texts : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        engine::Localization::Instance().LoadFromResources();
        // The literals below are English, so the language is fixed.
        engine::Localization::Instance().SetLanguage("EN");
    }
};

using FeatureGate = Texts;

// A fresh gate opens the ids 0 to kFeatureCount - 1 without any rule being set. A rule set later
// decides for its feature, and the developer switch outranks even a rule that says no.
TEST_F(FeatureGate, EveryFeatureHasARuleThatUnlocksItUntilAnotherRuleSaysOtherwise) {
    FeaturesManager gate;
    for (int i = 0; i < kFeatureCount; ++i) EXPECT_TRUE(gate.IsUnlocked(static_cast<FeaturesID>(i))) << i;
    gate.SetRule(FeaturesID::Shop, [] { return false; });
    EXPECT_FALSE(gate.IsUnlocked(FeaturesID::Shop));
    Settings::unlockAllFeatures = true;
    EXPECT_TRUE(gate.IsUnlocked(FeaturesID::Shop)) << "the developer switch opens everything";
    // Static, so it would keep everything open for later tests.
    Settings::unlockAllFeatures = false;

    // The two values just outside the valid range, one at each end.
    for (int outside : {-1, kFeatureCount}) {
        // Written out instead of EXPECT_THROW because the message, with the id in it, is checked
        // as well.
        try {
            gate.IsUnlocked(static_cast<FeaturesID>(outside));
            ADD_FAILURE() << outside << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "Feature id not found! Feature: " + std::to_string(outside));
        }
    }
}

TEST_F(FeatureGate, NamesAndLockedTextsComeFromTheirKeys) {
    FeaturesManager gate;
    EXPECT_EQ(gate.GetFeatureName(FeaturesID::Chest), "Treasure Chest");
    EXPECT_EQ(gate.GetFeatureName(FeaturesID::Cat), T("pet_menu"));
    EXPECT_EQ(gate.GetFeatureName(FeaturesID::SendMagnifier), "Give Magnifier");
    // This id has no name to show, and asking for one throws instead of returning an empty text.
    EXPECT_THROW(gate.GetFeatureName(FeaturesID::HOCoin), std::out_of_range);
    EXPECT_EQ(gate.GetLockedDescription(FeaturesID::ItemCollection), T("feature_desc_1"));
    EXPECT_EQ(gate.GetLockedDescription(FeaturesID::Shop), T("feature_desc_12"));
    // The text keys count from one while the ids count from zero, so the last key carries
    // kFeatureCount itself.
    for (int i = 1; i <= kFeatureCount; ++i)
        EXPECT_TRUE(engine::Localization::Instance().HasKey("feature_desc_" + std::to_string(i))) << i;
}

TEST_F(FeatureGate, TheRequirementKeyAsksTheGateByName) {
    // The features_unlocked key has to be registered before a requirement can use it.
    RegisterOfferAndFeatureRequirements();
    EXPECT_TRUE(Utilities::CheckRequirements(0, "features_unlocked:shop"));
    EXPECT_THROW(Utilities::CheckRequirements(0, "features_unlocked:Rocket"), std::invalid_argument)
        << "a name that is no feature is a content error";
    // The key table is global; emptied so that the key does not carry over into other tests.
    RequirementKeys::Clear();
}

// Sets up an announcement that passes each availability check, with id 7, a loaded bundle of the
// matching version 3 and an accepted minimum version, so that a test changes just what it is
// about.
class Announcements : public Texts {
protected:
    void SetUp() override {
        Texts::SetUp();
        auto bundle = std::make_shared<mAssetBundle>();
        bundle->version = 3;
        LoadAssetBundle::assetBundleDict["announcement"] = bundle;
        // Stands in for the real version comparison: each minimum passes except 99.0, whatever the
        // version of the app is.
        AnnouncementManager::versionPassed = [](const std::string&, const std::string& min) { return min != "99.0"; };
        // Keeps a list of the links asked for, which the link test reads back.
        app = std::make_shared<engine::RecordingApplication>();
        engine::Application::Set(app);
        announcement.id = 7;
        announcement.bundleVersion = 3;
        announcement.minVersion = "1.0";
    }
    void TearDown() override {
        LoadAssetBundle::assetBundleDict.clear();
        AnnouncementManager::versionPassed = nullptr;
        engine::Application::Set(nullptr);
        // Drops the grant of the gift test, whose callback refers to a local variable of that
        // test.
        RewardGrants::Reset();
        Texts::TearDown();
    }
    bool Available(const AnnouncementData& data) {
        // The service keeps this data, so a later InvokeBtnCallback acts on the announcement
        // checked last.
        service.SetAnnouncementData(data);
        return service.AnnouncementAvailableToShow();
    }
    AnnouncementManager service;
    AnnouncementData announcement;
    std::shared_ptr<engine::RecordingApplication> app;
};

TEST_F(Announcements, AvailabilityPassesItsStepsInOrder) {
    struct Case {
        const char* what;
        // Receives a copy of the fixture's announcement and the live record, and may alter both.
        std::function<void(AnnouncementData&, PlayerData&)> change;
        bool available;
    };
    const Case cases[] = {
        {"a new one-time announcement", [](AnnouncementData&, PlayerData&) {}, true},
        {"no id", [](AnnouncementData& a, PlayerData&) { a.id = 0; }, false},
        {"another bundle version", [](AnnouncementData& a, PlayerData&) { a.bundleVersion = 4; }, false},
        {"a newer app needed", [](AnnouncementData& a, PlayerData&) { a.minVersion = "99.0"; }, false},
        {"one-time, already shown", [](AnnouncementData&, PlayerData& r) { r.lastAnnouncementShowed = 7; }, false},
        {"daily, shown before but not today",
         [](AnnouncementData& a, PlayerData& r) {
             // For a daily announcement the last shown id does not matter: with 7 recorded it is
             // still available until dailyAnnouncementShowed is set as well.
             a.showDaily = true;
             r.lastAnnouncementShowed = 7;
         },
         true},
        {"daily, shown today",
         [](AnnouncementData& a, PlayerData& r) {
             a.showDaily = true;
             r.lastAnnouncementShowed = 7;
             r.dailyAnnouncementShowed = true;
         },
         false},
    };
    for (const Case& c : cases) {
        AnnouncementData data = announcement;
        // The record is shared by all cases, so the marks left by the previous one are taken back
        // first.
        Record().lastAnnouncementShowed = 0;
        Record().dailyAnnouncementShowed = false;
        c.change(data, Record());
        EXPECT_EQ(Available(data), c.available) << c.what;
    }
    LoadAssetBundle::assetBundleDict.clear();
    EXPECT_FALSE(Available(announcement)) << "no bundle";
}

TEST_F(Announcements, AGiftAnnouncementGrantsOnceAndIsThenMarkedShown) {
    int coins = 0;
    // Adds up whatever is granted, so the sum shows that each reward arrived exactly once.
    RewardGrants::Register(RegularType::Money, {[&](const RegularData& r, bool) {
                               coins += r.amount;
                               return true;
                           }});
    announcement.btnTask = AnnouncementManager::GIVE_REWARD;
    // The bar separates two rewards, and both are granted: 100 + 50 = 150.
    announcement.btnTaskParam = "100 money|50 money";
    ASSERT_TRUE(Available(announcement));
    service.InvokeBtnCallback();
    EXPECT_EQ(coins, 150);
    EXPECT_EQ(Record().lastAnnouncementShowed, 7);
    // Id 7 is now the last one shown, which ends a one-time announcement.
    EXPECT_FALSE(service.AnnouncementAvailableToShow());
    // The mark has to reach the save as well, or the gift would be on offer again after a restart.
    EXPECT_TRUE(SaveManager::HasPendingSave());
}

TEST_F(Announcements, OnlyWebLinksOpenAndMissingTranslationsShowTheFallback) {
    announcement.btnTask = AnnouncementManager::GOTO_LINK;
    for (const char* link : {"https://example.org/news", "file:///etc/passwd", "javascript:alert(1)"}) {
        announcement.btnTaskParam = link;
        service.SetAnnouncementData(announcement);
        service.InvokeBtnCallback();
    }
    // The whole list is compared, so a link of either other scheme getting through would fail here
    // too.
    EXPECT_EQ(app->openedUrls, std::vector<std::string>{"https://example.org/news"});
    // An unknown key and an empty key both lead to the fallback; a known key wins over it.
    EXPECT_EQ(WAnnouncement::TextOr("no_such_key_anywhere", "Big news!"), "Big news!");
    EXPECT_EQ(WAnnouncement::TextOr("yes", "Fine"), "Yes");
    EXPECT_EQ(WAnnouncement::TextOr("", "Fine"), "Fine");
}

class Tips : public Texts {
protected:
    void TearDown() override {
        // The pause test leaves a hook that refers to a loop variable, which must not be called
        // after the test.
        LevelingManager::hooks = {};
        Texts::TearDown();
    }
    // Collects the texts of key + first to key + last, both ends included, and reports each
    // missing key by name. Equal texts fall together in the set.
    std::set<std::string> Numbered(const std::string& key, int first, int last) {
        std::set<std::string> texts;
        for (int i = first; i <= last; ++i) {
            EXPECT_TRUE(engine::Localization::Instance().HasKey(key + std::to_string(i))) << key << i;
            texts.insert(T(key + std::to_string(i)));
        }
        return texts;
    }
    TipsAndFactsManager tips;
};

TEST_F(Tips, AfterALevelAFunFactFromOneTo49NeverTheEnds) {
    const std::set<std::string> facts = Numbered("house_tips", 1, 49);
    const std::string lead = T("house_txt") + " ";
    engine::Random random;
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        // A new seed for each draw makes the run repeatable, and 2000 draws over 49 facts leave
        // room for each to come up.
        random.Seed(i);
        const std::string tip = tips.GetTips(TipsState::GameComplete, random, true);
        // rfind from position 0 can only match at the very start, so this is a prefix test. It is
        // fatal because the substr below cuts off exactly that prefix.
        ASSERT_EQ(tip.rfind(lead, 0), 0u) << tip;
        const std::string fact = tip.substr(lead.size());
        EXPECT_TRUE(facts.count(fact)) << fact;
        seen.insert(fact);
    }
    // The loop has checked that each text seen is one of the facts, so equal sizes mean that none
    // is left out.
    EXPECT_EQ(seen.size(), facts.size()) << "every fact comes up";
}

TEST_F(Tips, ThePauseTipFollowsTheRoundAndTheTiming) {
    struct Case {
        LevelRoundKind kind;
        bool arcade;
        std::set<std::string> allowed;
    };
    // The allowed texts depend on the round and on the flag together: Express gives one fixed line
    // with arcade set, and one of tips_extras 2 to 13 without it. Other draws from the first 16
    // house tips here, not from all 49.
    const Case cases[] = {
        {LevelRoundKind::Memory, true, {T("bonus_tips")}},
        {LevelRoundKind::OneByOne, true, {T("memory_leave_info")}},
        {LevelRoundKind::Express, true, {T("memory_leave_info")}},
        {LevelRoundKind::Other, true, Numbered("house_tips", 1, 16)},
        {LevelRoundKind::Express, false, Numbered("tips_extras", 2, 13)},
    };
    const std::string lead = T("tips_txt") + " ";
    engine::Random random(5);
    for (const Case& c : cases) {
        // Holds a reference to the current case; the next pass replaces the hook before it is used
        // again.
        LevelingManager::hooks.roundKind = [&c] { return c.kind; };
        for (int i = 0; i < 200; ++i) {
            const std::string tip = tips.GetTips(TipsState::Pause, random, c.arcade);
            ASSERT_EQ(tip.rfind(lead, 0), 0u) << tip;
            EXPECT_TRUE(c.allowed.count(tip.substr(lead.size()))) << static_cast<int>(c.kind) << ": " << tip;
        }
    }
    // A state value outside the known ones gives an empty text and does not throw.
    EXPECT_EQ(tips.GetTips(static_cast<TipsState>(5), random, true), "");
}

}  // namespace
