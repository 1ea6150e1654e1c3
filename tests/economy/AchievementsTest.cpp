/*
 * Feeds progress reports to the achievements manager over a player record and checks the counter,
 * the save count and the teasers that come out, then drives the teaser slots with times passed in
 * by hand. The fixture's hooks only record: each save request adds to the inherited counter and
 * each teaser goes into a list. The slot tests need no record or engine, since Show and Advance
 * take the current time in seconds, which must move forward within a test.
 */
#include <limits>
#include <optional>

#include "economy/AchievementTeaserSlots.h"
#include "economy/AchievementsManager.h"
#include "tests/economy/EconomyWorld.h"

namespace {

// One recorded call of the showTeaser hook. The defaulted equality lets a test compare whole
// lists, which checks number, order and values of the calls at once.
struct Teaser {
    int idx;
    int percent;
    bool operator==(const Teaser&) const = default;
};

class AchievementsTest : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // Level 2 lets reports count. At level 1 the manager drops them, so without this line
        // every counter would stay at 0.
        Record().currentLevelPlayed = 2;
        achievements.hooks.requestSave = CountSaves();
        achievements.hooks.showTeaser = [this](int idx, int percent) { teasers.push_back({idx, percent}); };
    }
    // Writes the record directly, past the manager, so it raises no teaser and no save. The list
    // must already reach the id, because nothing here grows it.
    void SetCounter(AchievementID id, int value) { (*Record().achievementCounter)[size_t(id)] = value; }
    int Counter(AchievementID id) { return (*Record().achievementCounter)[size_t(id)]; }

    AchievementsManager achievements;
    std::vector<Teaser> teasers;
};

TEST_F(AchievementsTest, AReportShowsOneTeaserWhenItCrossesAStep) {
    struct Case {
        const char* what;
        AchievementID id;
        int from;
        int amount;
        std::optional<int> shown;  // per cent on the teaser, none when no step was crossed
    };
    // Percents round down and the target of LITTLE_SUCCESS is 50000: 2400 is 4.8 %, read as 4, and
    // 2600 is 5.2 %, read as 5. From 5000 to 5100 both ends read 10, so nothing shows. The teaser
    // carries the percent reached, not the step crossed: 1 stamp of 15 is 6.67 % and shows 6.
    const Case cases[] = {
        {"4 % crosses nothing", AchievementID::LITTLE_SUCCESS, 0, 2400, std::nullopt},
        {"to exactly 5 %", AchievementID::LITTLE_SUCCESS, 2400, 200, 5},
        {"4 % to 60 % is one teaser", AchievementID::LITTLE_SUCCESS, 2000, 28000, 60},
        {"within a step", AchievementID::LITTLE_SUCCESS, 5000, 100, std::nullopt},
        {"past the target shows 100", AchievementID::COIN_HUNTER, 149, 3, 100},
        {"already complete", AchievementID::COIN_HUNTER, 152, 10, std::nullopt},
        {"one stamp of 15", AchievementID::PHILATELIST, 0, 1, 6},
        {"near the top of the int range", AchievementID::MERCHANT, std::numeric_limits<int>::max() - 5, 1000,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SetCounter(c.id, c.from);
        teasers.clear();
        saves = 0;
        achievements.IncreaseCounter(c.id, c.amount);
        // The sum is made in 64 bits before it is capped, since int max - 5 + 1000 would overflow
        // an int. The counter is expected to stop at int max and not wrap.
        const int64_t expected = std::min<int64_t>(int64_t(c.from) + c.amount, std::numeric_limits<int>::max());
        EXPECT_EQ(Counter(c.id), expected) << c.what;
        if (c.shown) {
            EXPECT_EQ(teasers, (std::vector<Teaser>{{int(c.id), *c.shown}})) << c.what;
        } else {
            EXPECT_TRUE(teasers.empty()) << c.what;
        }
        // Each accepted report asks for one save, with or without a teaser and even when the
        // achievement was already complete.
        EXPECT_EQ(saves, 1) << c.what;
    }
}

TEST_F(AchievementsTest, PercentsUse64BitArithmetic) {
    // 2147483647 * 100 / 50000 is 4294967 after rounding down, and the product alone is far beyond
    // 32 bits. The percent itself has no cap at 100; the cap applies to what a teaser shows.
    EXPECT_EQ(AchievementsManager::ProgressPercent(std::numeric_limits<int>::max(), 50000), 4294967);
    EXPECT_EQ(AchievementsManager::ProgressPercent(3, 15), 20);
    EXPECT_EQ(AchievementsManager::ProgressPercent(5, 0), 100) << "a broken target never divides by zero";
}

TEST_F(AchievementsTest, ReportsOfTheFirstTwoLevelsAndBadReportsAreDropped) {
    Record().currentLevelPlayed = 1;
    achievements.IncreaseCounter(AchievementID::BRAINY, 500);
    EXPECT_EQ(Counter(AchievementID::BRAINY), 0);
    Record().currentLevelPlayed = 2;
    // A negative amount, an id outside the table and a NaN share are each dropped before anything
    // is written, which is why saves is still 0 below.
    achievements.IncreaseCounter(AchievementID::BRAINY, -5);
    achievements.IncreaseCounter(99, 5);
    achievements.IncreaseCounterUsingCheat(AchievementID::BRAINY, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Counter(AchievementID::BRAINY), 0);
    EXPECT_EQ(saves, 0);
    // The cheat takes a share of the target, not an amount: 0.5 adds 1000, half of 2000, and then
    // goes through the usual teaser step with 50.
    achievements.IncreaseCounterUsingCheat(AchievementID::BRAINY, 0.5f);
    EXPECT_EQ(Counter(AchievementID::BRAINY), 1000);
    EXPECT_EQ(teasers, (std::vector<Teaser>{{int(AchievementID::BRAINY), 50}}));
}

TEST_F(AchievementsTest, CompletionTargetsAndKeysComeFromTheTable) {
    // Reaching the target exactly is enough: 15 stamps of 15 count as complete.
    SetCounter(AchievementID::PHILATELIST, 15);
    SetCounter(AchievementID::TRAINED_EYES, 3);
    EXPECT_TRUE(achievements.IsAchievementCompleted(int(AchievementID::PHILATELIST)));
    EXPECT_FALSE(achievements.IsAchievementCompleted(int(AchievementID::TRAINED_EYES)));
    EXPECT_EQ(achievements.GetCurrentAchievementTarget(int(AchievementID::LITTLE_SUCCESS)), 50000);
    EXPECT_EQ(achievements.GetAchievementTexture(int(AchievementID::COIN_HUNTER)), "collector");
    EXPECT_EQ(AchievementsManager::LocalisationKey(int(AchievementID::LITTLE_SUCCESS)), "little_success");
    EXPECT_EQ(achievements.Count(), 9);

    Record().achievementCounter = std::vector<int32_t>{1, 2};  // a short list from an old file
    // An id past the end of the list reads as 0 and reading alone must not fail. The increase
    // below has to lengthen the list before it can add 1.
    EXPECT_EQ(achievements.GetAchievementProgress(int(AchievementID::TRAINED_EYES)), 0);
    achievements.IncreaseCounter(AchievementID::TRAINED_EYES, 1);
    EXPECT_EQ(achievements.GetAchievementProgress(int(AchievementID::TRAINED_EYES)), 1);
}

TEST(AchievementTeaserSlots, SlotsSlideInHoldAndFreeOnTheirOwn) {
    // A teaser slides in for 0.5 s, holds for 3 s and slides out for 0.5 s, so a slot is busy for
    // 4 s. Shown at 0.0, 1.0 and 4.5, the teasers end at 4.0, 5.0 and 8.5.
    AchievementTeaserSlots slots(2);
    using Kind = AchievementTeaserSlots::ShowKind;
    EXPECT_EQ(slots.Show(1, 5, 0.0).slot, 0);
    EXPECT_EQ(slots.Show(2, 10, 1.0).slot, 1);
    const auto third = slots.Show(3, 25, 1.5);
    EXPECT_EQ(third.kind, Kind::Dropped) << "every slot busy with another achievement";

    // Advance has not been called yet, so it is Show at 1.5 that has moved slot 0 on from sliding
    // in.
    EXPECT_EQ(slots.Slot(0).phase, TeaserPhase::Holding);
    // Advance returns only the slots that became free by the given time. At 3.99 slot 0 is still
    // on its way out and is not reported.
    EXPECT_EQ(slots.Advance(3.99), std::vector<int>{});
    EXPECT_EQ(slots.Slot(0).phase, TeaserPhase::SlidingOut);
    EXPECT_EQ(slots.Advance(4.0), std::vector<int>{0});
    EXPECT_TRUE(slots.AnyBusy()) << "the second slot is still showing: the strip stays";
    EXPECT_EQ(slots.Show(3, 25, 4.5).slot, 0) << "a freed slot takes the next teaser";
    EXPECT_EQ(slots.Advance(5.0), std::vector<int>{1});
    EXPECT_EQ(slots.Advance(8.5), std::vector<int>{0});
    EXPECT_FALSE(slots.AnyBusy());
}

TEST(AchievementTeaserSlots, ARefreshInPlaceHoldsAgainFromTheRefreshAndEndsOnce) {
    struct Case {
        const char* what;
        double refreshAt;
        double endsAt;
    };
    // A refresh at 0.2 leaves the end at 0.5 + 3 + 0.5 = 4.0. At 2.0 the hold restarts, giving 2.0
    // + 3 + 0.5. At 3.7 the teaser has been sliding out for 0.2 s, so it needs 0.2 s to come back,
    // is in at 3.9 and then holds in full.
    const Case cases[] = {
        {"while sliding in: the hold starts when it is in", 0.2, 4.0},
        {"while holding: a new 3 s hold", 2.0, 5.5},
        {"while sliding out: back in, then a new hold", 3.7, 3.9 + 3.0 + 0.5},
    };
    for (const Case& c : cases) {
        AchievementTeaserSlots slots(2);
        slots.Show(4, 50, 0.0);
        const auto refresh = slots.Show(4, 75, c.refreshAt);
        EXPECT_EQ(refresh.kind, AchievementTeaserSlots::ShowKind::Refresh) << c.what;
        EXPECT_EQ(refresh.slot, 0) << c.what;
        EXPECT_EQ(slots.Slot(0).percent, 75) << c.what;
        EXPECT_FALSE(slots.Slot(1).isStarting()) << c.what << ": no second slot for the same achievement";
        // Asking 10 ms before and after the end keeps floating point rounding out of the result.
        // The early call also shows that the end set by the first Show no longer applies.
        EXPECT_TRUE(slots.Advance(c.endsAt - 0.01).empty()) << c.what;
        EXPECT_EQ(slots.Advance(c.endsAt + 0.01), std::vector<int>{0}) << c.what;
        EXPECT_TRUE(slots.Advance(20.0).empty()) << c.what << ": no stale second ending";
    }
}

TEST(AchievementTeaserSlots, ASecondReportFindsItsSlotEvenBehindAFreeOne) {
    AchievementTeaserSlots slots(2);
    slots.Show(1, 5, 0.0);
    slots.Show(2, 5, 1.0);
    slots.Advance(4.0);  // slot 0 is free again, slot 1 still shows 2
    // The search for a slot already showing the achievement must come before the search for a free
    // one. Taking the first free slot would put achievement 2 in slot 0 as well and show it twice.
    const auto again = slots.Show(2, 10, 4.1);
    EXPECT_EQ(again.kind, AchievementTeaserSlots::ShowKind::Refresh);
    EXPECT_EQ(again.slot, 1);
    EXPECT_FALSE(slots.Slot(0).isStarting());
}

TEST(AchievementTeaserSlots, TextAndFillByPercent) {
    EXPECT_EQ(AchievementTeaserSlots::ProgressText(60), "60 %");
    EXPECT_STREQ(AchievementTeaserSlots::FillSprite(60), "yellow_fill");
    EXPECT_EQ(AchievementTeaserSlots::ProgressText(100), "Complete!");
    EXPECT_STREQ(AchievementTeaserSlots::FillSprite(100), "blue_fill");
}

}  // namespace
