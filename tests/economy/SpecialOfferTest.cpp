/*
 * Runs special offers through their life of start, run, end, restock and purchase on a clock that
 * the tests move by hand. The fixture feeds its own time to the manager, which keeps one entry per
 * offer in the player record, and it collects the IDs announced by the activation event. Offers
 * come from the shipped table or from rows built in place. Further tests cover the purchase path
 * with its rewards, the card texts and the dated price discounts. Handlers, requirement keys and
 * the cheat flag are global, so the fixture clears them after a test.
 */
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyWorld.h"
#include "content/generated/SpecialOfferData.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferManager.h"
#include "economy/requirements/EconomyRequirements.h"
#include "economy/requirements/OfferAndFeatureRequirements.h"
#include "engine/core/WallClock.h"
#include "flow/start/Settings.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// OfferID, ButtonID, Requirement, Duration (h), Description, Headline, RestockDuration (days), PurchaseID.
SpecialOfferDataRow Row(const char* id, const char* requirement, const char* duration, const char* restock,
                        const char* purchase = "test_bundle") {
    // The cells must stand in the column order given above, because they carry no names. They are
    // views of the caller's characters and do not own them. Button, description and headline are
    // fixed, since the tests do not vary them.
    const std::array<std::string_view, 8> cells{id, "Special", requirement, duration, "", "", restock, purchase};
    return SpecialOfferDataRow("test", cells);
}

// Shared world for the offer tests: a manager on a manual clock, an empty list of offer entries,
// and a log of activated offer IDs in the order they were announced.
class SpecialOffers : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The manager asks for the time through this hook, so assigning to now is enough to move
        // its clock.
        offers.utcNow = [this] { return now; };
        offers.OnSpecialOfferActivated.Subscribe([this](const SpecialOfferDataRow& r) { activated.push_back(r.OfferID_); });
        // The list is set to an empty vector and not left unset, because the helper below and
        // several tests dereference it without asking.
        Record().specialOffers = std::vector<SpecialOfferSaveData>{};
    }
    // These settings outlive the fixture. A cheat flag left on would shorten the waits of later
    // tests, and a leftover reward handler would refer to objects that no longer exist.
    void TearDown() override {
        Settings::cheatActivate = false;
        RewardGrants::Reset();
        RequirementKeys::Clear();
        EconomyWorld::TearDown();
    }
    // Moves on from the current time, so calls add up: 20 and then 5 hours lead to 25 hours after
    // the start.
    void Hours(double h) { now = now.AddHours(h); }
    // The argument is a row index and not an offer ID. Row 0 holds offer 1, but offer 4 is found
    // at row 5.
    const SpecialOfferDataRow& Table(int row) { return SpecialOfferData::Instance().Rows[row]; }
    // Gives a reference into the record's vector, which is good until that vector changes. A
    // missing entry throws, so a test fails at once and does not create the entry it was looking
    // for.
    SpecialOfferSaveData& EntryOf(int offerID) {
        for (auto& e : *Record().specialOffers)
            if (e.offerID == offerID) return e;
        throw std::logic_error("no entry");
    }

    // start has to be declared before now, since members are initialised in the order of
    // declaration and now copies it.
    DateTime start{2026, 3, 10, 12, 0, 0, DateTimeKind::Utc};
    DateTime now = start;
    SpecialOfferManager offers;
    std::vector<int> activated;
};

TEST_F(SpecialOffers, AnOfferRunsItsHoursEndsAndComesBackAfterItsRestockDays) {
    const SpecialOfferDataRow& offer = Table(0);  // offer 1: 24 hours, back after 10 days
    ASSERT_TRUE(offers.ValidateOffer(offer, true));
    EXPECT_EQ(EntryOf(1).lastShown, start);
    struct Step {
        double hoursAfterStart;
        bool valid;
        const char* state;
    };
    // The restock days count from the end of the run and not from its start: 24 hours of running
    // plus 10 days of 24 hours make 264.
    const double restocked = 24 + 240;
    const Step steps[] = {
        {0, true, "running"},          {23.99, true, "running"},           {24, false, "ended"},
        {restocked - 0.01, false, "ended, waiting"}, {restocked, true, "restocked"},
        {restocked + 23.99, true, "running again"},  {restocked + 24, false, "ended again"},
    };
    // The steps share one record and must run in ascending order. The call at 264 hours starts the
    // new run and moves lastShown, and the two steps after it are measured against that new start.
    for (const Step& step : steps) {
        now = start.AddHours(step.hoursAfterStart);
        EXPECT_EQ(offers.ValidateOffer(offer, false), step.valid) << step.state << " at " << step.hoursAfterStart << " h";
    }
    EXPECT_EQ(EntryOf(1).lastShown, start.AddHours(restocked)) << "the restock began a new run";
    EXPECT_EQ(Record().specialOffers->size(), 1u);
}

TEST_F(SpecialOffers, WithoutRestockAnOfferNeverReturnsAndABoughtOneIsNeverValidAgain) {
    // A restock of 0 days means that the offer does not come back, not that it comes back at once.
    // A whole year later it is still refused.
    const SpecialOfferDataRow once = Row("7", "", "24", "0");
    offers.ValidateOffer(once, true);
    for (double h : {24.0, 24.0 * 365}) {
        now = start.AddHours(h);
        EXPECT_FALSE(offers.ValidateOffer(once, false)) << h;
    }
    // The first half left the clock a year ahead, so it goes back before the second offer is
    // started and bought.
    now = start;

    const SpecialOfferDataRow& bought = Table(0);
    offers.ValidateOffer(bought, true);
    offers.BoughtOffer(bought);
    // 24 * 11 is 264 hours, the very moment at which an offer that was not bought becomes valid
    // again. The purchase has to win over the restock there.
    for (double h : {1.0, 24.0 * 11, 24.0 * 400}) {
        now = start.AddHours(h);
        EXPECT_FALSE(offers.ValidateOffer(bought, false)) << h;
    }
}

TEST_F(SpecialOffers, ValidatingAnUnstartedOfferWithoutActivationCreatesNothing) {
    // A false second argument asks whether the offer could run without starting it. The answer is
    // yes, yet no entry is written and no event is raised.
    EXPECT_TRUE(offers.ValidateOffer(Table(0), false));
    EXPECT_TRUE(Record().specialOffers->empty());
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(offers.GetOfferTimeLeft(Table(0)), 0) << "no entry: nothing left, no crash";
    EXPECT_FALSE(offers.CheckForChainedSpecialOffer(1));
}

TEST_F(SpecialOffers, TimeLeftCountsDownThroughTheRunAndBelowZeroAfter) {
    offers.ValidateOffer(Table(0), true);
    Hours(20);
    // After 20 of 24 hours, 4 hours are left, given in seconds as 14400. Five hours later the
    // offer is one hour past its end, which gives -3600 and not a value held at zero.
    EXPECT_DOUBLE_EQ(offers.GetOfferTimeLeft(Table(0)), 4 * 3600);
    Hours(5);
    EXPECT_DOUBLE_EQ(offers.GetOfferTimeLeft(Table(0)), -3600);
    // The offer ended exactly one hour ago. That lies within the last two hours, but the limit
    // itself is excluded, so a window of one hour says no.
    EXPECT_TRUE(offers.IsAnyOfferJustEndedInHoursBefore(2));
    EXPECT_FALSE(offers.IsAnyOfferJustEndedInHoursBefore(1));
}

TEST_F(SpecialOffers, AChainedOfferWaitsTheRestockDaysAfterThePurchaseOrMinutesUnderCheats) {
    offers.ValidateOffer(Table(0), true);
    EXPECT_FALSE(offers.CheckForChainedSpecialOffer(1)) << "not bought";
    offers.BoughtOffer(Table(0));
    struct Wait {
        double hours;
        bool cheat, ready;
    };
    // With cheats on, the same restock value of 10 is read as minutes instead of days. Nine
    // minutes are too few and ten are enough, just as 240 hours are enough without cheats.
    const Wait waits[] = {{0, false, false}, {24 * 10 - 0.1, false, false}, {24 * 10, false, true},
                          {9.0 / 60, true, false}, {10.0 / 60, true, true}};
    for (const Wait& w : waits) {
        Settings::cheatActivate = w.cheat;
        now = start.AddHours(w.hours);
        EXPECT_EQ(offers.CheckForChainedSpecialOffer(1), w.ready) << w.hours << " h, cheat " << w.cheat;
    }
}

TEST_F(SpecialOffers, TheRequirementKeyStartsOfferFourTenDaysAfterOfferOneWasBought) {
    RegisterEconomyRequirements();
    RegisterOfferAndFeatureRequirements();
    // The requirement check gets no manager and reads the global wall clock, so setting now would
    // not reach it. The purchase itself is dated by the fixture's clock, and both clocks begin at
    // start.
    engine::ManualWallClock wall(start);
    engine::ScopedWallClock scoped(wall);
    Record().currentLevelPlayed = 30;
    offers.ValidateOffer(Table(0), true);
    offers.BoughtOffer(Table(0));
    const SpecialOfferDataRow& four = Table(5);
    EXPECT_FALSE(Utilities::CheckRequirements(0, four.Requirement_));
    wall.Set(start.AddDays(10));
    EXPECT_TRUE(Utilities::CheckRequirements(0, four.Requirement_)) << "no manager at hand: the device clock";
}

TEST_F(SpecialOffers, ActivationChecksRequirementsAndTheCodeOnlyTokenFailsUnlessTheCodeAsks) {
    RegisterEconomyRequirements();
    // The bar joins two conditions that must both hold. At level 5 only the flag decides the
    // result, and at level 1 the offer fails even though the code asks for it.
    const SpecialOfferDataRow fromCode = Row("8", "CHECK_FROM_CODE|game_level:>= 2", "24", "10");
    Record().currentLevelPlayed = 5;
    EXPECT_FALSE(offers.ActivateOfferIfMetRequirement(fromCode, false));
    EXPECT_TRUE(Record().specialOffers->empty());
    EXPECT_TRUE(offers.ActivateOfferIfMetRequirement(fromCode, true));
    EXPECT_EQ(activated, std::vector<int>{8});
    Record().currentLevelPlayed = 1;
    EXPECT_FALSE(offers.ActivateOfferIfMetRequirement(Row("9", "CHECK_FROM_CODE|game_level:>= 2", "24", "10"), true));
    EXPECT_FALSE(offers.ActivateOfferIfMetRequirement(42)) << "an id without a main row";
}

TEST_F(SpecialOffers, APassOverTheTableStartsWhatQualifiesAndReportsRunningOffersAgain) {
    RegisterEconomyRequirements();
    RegisterOfferAndFeatureRequirements();
    Record().currentLevelPlayed = 30;
    Record().currentAmulet = std::vector<int32_t>{3, 2, 1};  // offer 2 wants a hint tool at 0: not yet
    EXPECT_TRUE(offers.ActivateAvailableOfferForButtonID());
    EXPECT_EQ(activated, (std::vector<int>{1, 1})) << "started, then found running";
    EXPECT_TRUE(offers.IsAnyOfferActiveForButtonID(SpecialOfferButtonID::Special));
    // At 25 hours the 24-hour run is over. The query sees that from the time alone, without
    // another pass over the table.
    now = start.AddHours(25);
    EXPECT_FALSE(offers.IsAnyOfferActiveForButtonID(SpecialOfferButtonID::Special));
}

TEST_F(SpecialOffers, CleaningDropsOffersThatLeftTheTableAndTheTableHoldsFourOffers) {
    // ID 99 has no row in the table and is dropped, while the bought offer 4 stays with its entry
    // and moves up to index 1.
    Record().specialOffers = std::vector<SpecialOfferSaveData>{{1, start, {}, 0}, {99, start, {}, 0}, {4, start, {}, 1}};
    offers.CleanUnusedOffers();
    ASSERT_EQ(Record().specialOffers->size(), 2u);
    EXPECT_EQ((*Record().specialOffers)[1].offerID, 4);
    EXPECT_EQ(SpecialOfferManager::TOTAL_OFFER(), 4);
}

TEST_F(SpecialOffers, APurchaseGrantsBeforeItIsRecordedAndAReportThatComesTwicePaysOnce) {
    std::vector<std::string> seen;
    // The handler notes whether the offer already counts as bought at the moment the coins arrive.
    // That makes the order of grant and record visible, which the final totals could not show.
    RewardGrants::Register(RegularType::Money, {[&](const RegularData& r, bool) {
                               seen.push_back(std::to_string(r.amount) + (offers.IsBought(1) ? " after" : " before"));
                               Record().totalCoins += r.amount;
                               return true;
                           }});
    RewardGrants::Register(RegularType::Gem, {[&](const RegularData& r, bool) {
                               Record().totalGems += r.amount;
                               return true;
                           }});
    const SpecialOfferDataRow& row = Table(0);
    SpecialOfferStandardData card{{}, "Newbie Bundle", row.Description_, row.Tag_, "1.99", "4.99", row.PurchaseID_, row.Rewards_};
    offers.ValidateOffer(row, true);
    // Both balances start from zero, so the totals checked below are the reward itself: 1000 coins
    // and 30 gems, paid once.
    Record().totalCoins = 0;
    Record().totalGems = 0;

    // The reported product must match the card's PurchaseID. A foreign one returns false and pays
    // nothing, as the single entry in seen confirms.
    EXPECT_FALSE(SpecialOffer::CompletePurchase(offers, card, "hint_bundle_1")) << "another card's product";
    EXPECT_TRUE(SpecialOffer::CompletePurchase(offers, card, "newbie_bundle"));
    EXPECT_FALSE(SpecialOffer::CompletePurchase(offers, card, "newbie_bundle"));
    EXPECT_EQ(seen, std::vector<std::string>{"1000 before"});
    EXPECT_EQ(Record().totalCoins, 1000);
    EXPECT_EQ(Record().totalGems, 30);
    EXPECT_EQ(EntryOf(1).boughtCount, 1);
    EXPECT_EQ(EntryOf(1).boughtDate, start);
    EXPECT_TRUE(SaveManager::HasPendingSave()) << "one delayed write holds the rewards and the purchase";
}

TEST_F(SpecialOffers, BuyingAnOfferThatNeverStartedRecordsItAllTheSame) {
    // No ValidateOffer call comes first, so BoughtOffer has to create the entry itself. Without it
    // a paid purchase would leave no trace, and the offer could be shown again.
    offers.BoughtOffer(Table(5));
    EXPECT_EQ(EntryOf(4).boughtCount, 1);
    EXPECT_FALSE(offers.ValidateOffer(Table(5), false));
}

TEST(SpecialOfferCard, TableLineBreaksBecomeRealOnesAndPricesGetTheirSign) {
    // In the source literal a doubled backslash and an n are two characters, as they stand in the
    // table. They become one line break, while the lone backslash at the end of the next case is
    // kept.
    EXPECT_EQ(SpecialOffer::CardText("60%\\nOFF"), "60%\nOFF");
    EXPECT_EQ(SpecialOffer::CardText("Get\\n1 Small\\nPackage\\"), "Get\n1 Small\nPackage\\");
    EXPECT_EQ(SpecialOffer::PriceText("1.99"), "$1.99");
}

}  // namespace

#include "economy/OfferModels.h"

namespace {

// The discount list is static and shared by the whole program, so the test empties it before it
// starts and again when it ends.
TEST(Discounts, APriceIsCutOnlyStrictlyInsideItsDatesAndOnlyForItsProduct) {
    const DateTime from(2026, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime to(2026, 3, 8, 0, 0, 0, DateTimeKind::Utc);
    Model::IAPDataRow gems;
    gems.ProductID_ = "gem_pack_1";
    Model::IAPDataRow other;
    other.ProductID_ = "gem_pack_2";
    Model::Discount::discountItems.reset();
    EXPECT_EQ(Model::Discount::GetItemDiscount(gems, from.AddDays(1)), 0) << "no list";
    Model::Discount::discountItems = std::vector<Model::DiscountItem>{{"store", "gem_pack_1", 0.3f, from, to}};
    struct Case {
        DateTime at;
        float discount;
    };
    // Both dates are excluded: exactly at from and exactly at to the price is uncut, and one hour
    // after from it is cut by 0.3.
    for (const Case& c : {Case{from, 0}, Case{from.AddHours(1), 0.3f}, Case{to, 0}})
        EXPECT_FLOAT_EQ(Model::Discount::GetItemDiscount(gems, c.at), c.discount);
    EXPECT_EQ(Model::Discount::GetItemDiscount(other, from.AddDays(1)), 0);
    EXPECT_EQ(Model::Discount::GetItemDiscount(gems, std::nullopt), 0) << "time unknown";
    Model::Discount::discountItems.reset();
}

}  // namespace
