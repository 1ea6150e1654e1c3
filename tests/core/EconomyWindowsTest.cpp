// The achievement window and the amulet shop opened through the window
// stack after a real start-up.
#include <gtest/gtest.h>

#include <any>
#include <optional>

#include "core/utilities/RequirementKeys.h"
#include "economy/AchievementID.h"
#include "economy/AchievementTeaserController.h"
#include "economy/AmuletsManager.h"
#include "economy/windows/WAchievement.h"
#include "economy/windows/WBuyAmulet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "tests/core/CoreTestFixture.h"
#include "ui/WindowManager.h"

namespace {

using engine::GameObject;

std::string TextAt(GameObject* root, std::string_view path) {
    GameObject* o = root->Find(path);
    engine::Text* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : "<none>";
}

// The shop's coin and hint hooks and the dialogue hook are static and outlive a test. The fixture
// keeps their values from before the test and puts them back afterwards.
class EconomyWindowsTest : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        core = Singleton<Core>::Instance();
        ASSERT_NE(core, nullptr);
        savedCoins = WBuyAmulet::coins;
        savedHints = WBuyAmulet::hintCountChanged;
        savedDialogue = WAchievement::startDialogue;
    }
    // The tests install lambdas that capture their own locals by reference. These must be replaced
    // before anything else can call them, so the hooks are restored ahead of the base teardown.
    void TearDown() override {
        WBuyAmulet::coins = savedCoins;
        WBuyAmulet::hintCountChanged = savedHints;
        WAchievement::startDialogue = savedDialogue;
        CoreWorld::TearDown();
    }
    // The data travels to the window as a std::any and may be left empty. One second of frames
    // then passes, so callers look at the window after its opening.
    GameObject* Open(const std::string& name, std::any data = {}) {
        GameObject* window = core->windowManager->ShowWindow(name, std::move(data));
        Frames(60);
        return window;
    }

    Core* core = nullptr;
    AmuletCoins savedCoins;
    std::function<void()> savedHints;
    std::function<void(int)> savedDialogue;
};

TEST_F(EconomyWindowsTest, TheAchievementWindowShowsOneRowPerAchievement) {
    // Counters are indexed by achievement ID. Nine entries match the nine rows expected below, and
    // the ones not set stay at 0.
    std::vector<int32_t> counters(9, 0);
    counters[size_t(AchievementID::PHILATELIST)] = 3;
    counters[size_t(AchievementID::COIN_HUNTER)] = 152;
    SaveManager::playerData()->achievementCounter = counters;

    GameObject* window = Open("AllScene/WAchievement");
    auto* achievements = window->GetComponent<WAchievement>();
    ASSERT_NE(achievements, nullptr);
    ASSERT_EQ(achievements->itemList.size(), 9u);
    GameObject* stamps = achievements->itemList[size_t(AchievementID::PHILATELIST)].Get();
    GameObject* coins = achievements->itemList[size_t(AchievementID::COIN_HUNTER)].Get();
    // A count of 3 reads as 20%, which fits a goal of 15. The bar holds the same share as a
    // fraction, 0.2.
    EXPECT_EQ(TextAt(stamps, "bar/PercentText"), "20%");
    EXPECT_FLOAT_EQ(stamps->Find("bar/bar_fill")->GetComponent<engine::Image>()->fillAmount, 0.2f);
    EXPECT_FALSE(stamps->Find("check_icon")->activeSelf());
    EXPECT_EQ(TextAt(coins, "bar/PercentText"), "100%");
    // The check mark goes with a full bar: shown at 100%, hidden at 20%.
    EXPECT_TRUE(coins->Find("check_icon")->activeSelf());
    EXPECT_EQ(stamps->Find("BG/AchievementImageItem")->GetComponent<engine::Image>()->sprite.name, "philatelist");
    EXPECT_EQ(TextAt(achievements->itemList[0].Get(), "bar/PercentText"), "0%");
}

TEST_F(EconomyWindowsTest, ClosingStartsTheAchievementTutorialOnlyOnce) {
    // The scene and dialogue keys belong to other parts: stand-ins here.
    std::optional<RequirementKey> scene, shown;
    if (const RequirementKey* k = RequirementKeys::Find("currentscene")) scene = *k;
    if (const RequirementKey* k = RequirementKeys::Find("dialogue_shown")) shown = *k;
    RequirementKeys::Register("currentscene", {RequirementArgument::Name, [](const RequirementInput&) { return true; }});
    RequirementKeys::Register("dialogue_shown", {RequirementArgument::Number, [](const RequirementInput&) { return true; }});
    auto analytics = std::make_shared<RecordingAnalytics>();
    Analytics::Set(analytics);
    std::vector<int> started;
    WAchievement::startDialogue = [&](int id) { started.push_back(id); };

    Open("AllScene/WAchievement");
    core->windowManager->CloseActiveWindow(false);
    Frames(30);
    // The braces make a list with the single element 7, not a list of seven zeros.
    EXPECT_EQ(started, std::vector<int>{7});
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"TutorialStart(Unlock_FrontPorch_Tutorial)"});

    auto& dialogues = SaveManager::playerData()->dialogueShowed;
    // The list is optional in the record, so it is created if absent and then sized to make index
    // 7 valid.
    if (!dialogues) dialogues.emplace();
    dialogues->resize(10, false);
    (*dialogues)[7] = true;
    Open("AllScene/WAchievement");
    core->windowManager->CloseActiveWindow(false);
    Frames(30);
    // The list was not cleared after the first visit, so one entry means that the second close
    // added nothing.
    EXPECT_EQ(started, std::vector<int>{7}) << "dialogue 7 was shown already";

    Analytics::Set(nullptr);
    RequirementKeys::Unregister("currentscene");
    RequirementKeys::Unregister("dialogue_shown");
    if (scene) RequirementKeys::Register("currentscene", *scene);
    if (shown) RequirementKeys::Register("dialogue_shown", *shown);
}

TEST_F(EconomyWindowsTest, BuyingBinocularsChargesClosesAndRefreshesTheHints) {
    // A local purse stands in for the player's coins. The price is 200, so 250 allows one purchase
    // and leaves 50, too little for a second.
    double coins = 250;
    WBuyAmulet::coins.hasAmount = [&](double amount) { return amount <= coins; };
    WBuyAmulet::coins.trySubtract = [&](double amount, bool) {
        if (amount > coins) return false;
        coins -= amount;
        return true;
    };
    int refreshed = 0;
    WBuyAmulet::hintCountChanged = [&] { ++refreshed; };
    // The count is taken beforehand, so the test does not depend on how many amulets a record
    // starts with.
    const int before = core->amuletsManager->GetAmuletCount(AmuletID::Binoculars);

    // A std::any gives its value back only as the exact type it holds, so the enumeration value
    // itself is passed and not its number.
    GameObject* window = Open("AllScene/WBuyAmulet", AmuletID::Binoculars);
    auto* shop = window->GetComponent<WBuyAmulet>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->amountText->text, "x1");
    EXPECT_EQ(shop->titleText->text, engine::Localization::Instance().Translate("binoculars"));
    EXPECT_EQ(shop->icon->sprite.name, "binoculars");
    // The space in front keeps a longer number such as 1200 from matching.
    EXPECT_NE(TextAt(window, "ActionButtons/buy/Text").find(" 200"), std::string::npos);
    EXPECT_EQ(shop->buyBtn->gameObject()->GetComponent<engine::Image>()->sprite.name, "blue_button");

    shop->OnButtonClicked("buy");
    // The closing needs frames to finish before the windows are counted.
    Frames(60);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(core->amuletsManager->GetAmuletCount(AmuletID::Binoculars), before + 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(CountNamed("WBuyAmulet"), 0) << "the window closed";

    // 50 coins: the button is red and "buy" leaves everything as it was.
    window = Open("AllScene/WBuyAmulet", AmuletID::Binoculars);
    shop = window->GetComponent<WBuyAmulet>();
    EXPECT_EQ(shop->buyBtn->gameObject()->GetComponent<engine::Image>()->sprite.name, "red_button");
    // The handler is called directly, whatever the state of the button, so the refusal has to come
    // from the handler itself.
    shop->OnButtonClicked("buy");
    Frames(60);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(core->amuletsManager->GetAmuletCount(AmuletID::Binoculars), before + 1);
    EXPECT_EQ(CountNamed("WBuyAmulet"), 1) << "still open";
}

TEST_F(EconomyWindowsTest, TeaserSlotsSlideInHoldAndLeaveWithTheirPictures) {
    AchievementTeaserController* teaser = core->achievementTeaserController.Get();
    ASSERT_NE(teaser, nullptr);
    // Items and slots are paired by index: item 0 displays slot 0, so both lists need the same
    // length.
    ASSERT_EQ(teaser->itemList.size(), size_t(teaser->slots.SlotCount()));
    teaser->showAchievement(int(AchievementID::LITTLE_SUCCESS), 40);
    // No frame runs between the two calls, so the second achievement takes slot 1 while slot 0 is
    // still busy. Their values, 40 and 100, cover the unfinished and the finished look.
    teaser->showAchievement(int(AchievementID::COIN_HUNTER), 100);
    AchievementTeaserItem* first = teaser->itemList[0].Get();
    AchievementTeaserItem* second = teaser->itemList[1].Get();
    auto x = [](AchievementTeaserItem* item) { return item->gameObject()->rectTransform()->anchoredPosition.x; };
    EXPECT_FLOAT_EQ(x(first), teaser->restX + teaser->slideDistance) << "starts out of sight";

    Frames(15);  // a quarter of a second: half way in
    // Half the distance after 15 frames means a slide of about half a second. The tolerance of 5%
    // of the distance allows for stepping by whole frames.
    EXPECT_NEAR(x(first), teaser->restX + teaser->slideDistance / 2, teaser->slideDistance * 0.05f);
    Frames(30);
    // After 45 frames, or 0.75 seconds, the slide is over and the item rests exactly at its place.
    EXPECT_FLOAT_EQ(x(first), teaser->restX);
    EXPECT_EQ(first->progressText->text, "40 %");
    EXPECT_EQ(first->fillImage->sprite.name, "yellow_fill");
    EXPECT_EQ(first->achievementIcon->sprite.name, "little_success");
    EXPECT_EQ(first->achivementName->text, engine::Localization::Instance().Translate("little_success"));
    EXPECT_EQ(second->progressText->text, engine::Localization::Instance().Translate("teaser_complete"));
    EXPECT_EQ(second->fillImage->sprite.name, "blue_fill");
    // The flag stays set while the item holds, not just during the slide, and clears once the slot
    // is done.
    EXPECT_TRUE(first->isStarting);
    for (engine::Graphic* graphic : teaser->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->raycastTarget) << graphic->gameObject()->name << ": taps pass through the strip";

    // With the 45 frames before, this makes 285 frames or 4.75 seconds, enough for the slide in,
    // the hold and the way out.
    Frames(60 * 4);
    EXPECT_FALSE(first->isStarting);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(teaser->gameObject()->activeSelf()) << "the strip goes once both slots are done";
}

}  // namespace
