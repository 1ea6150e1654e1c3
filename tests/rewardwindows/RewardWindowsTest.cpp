// The stamp card, the level gift, the hint shop, the helper offer and the
// promotion button on a started game, drawn headless. With
// DWELLORY_SHOTS_DIR set, each window is saved as a picture in English and
// German.
#include <cstdlib>
#include <filesystem>

#include "content/generated/Shop.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "economy/AmuletsManager.h"
#include "economy/windows/SaleEventController.h"
#include "economy/windows/WClaimBonus.h"
#include "economy/windows/WHelper.h"
#include "economy/windows/WShop.h"
#include "economy/windows/WStamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/bundles/LoadAssetBundle.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace {

using engine::GameObject;

// Gives each test a running core, a save with a named player and a loaded scene that holds just a
// canvas. Tests change the save through Record, open windows by name and often call the button
// handlers directly instead of tapping.
class RewardWindows : public HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        eng->Scenes().Register(1, "DecorScene", [] { engine::Canvas::Create("Canvas", 0); });
        // The save is written before the core is first asked for, so that the game starts with
        // this player.
        WriteSave([](PlayerData& record) { record.playerName = "Rosa"; });
        core = Singleton<Core>::Instance();
        ASSERT_NE(core, nullptr);
        eng->Scenes().LoadScene(1);
        // LoadScene only queues the scene; this call carries the load out, and the frames after it
        // let the new scene settle.
        eng->Scenes().ApplyPendingLoad();
        Frames(3);
    }
    void TearDown() override {
        // The hook is static and may hold a lambda that refers to a local of the finished test, so
        // it must not outlive that test.
        WClaimBonus::giftClaimed = nullptr;
        LoadAssetBundle::ResetStateForTests();
        HeadlessWorld::TearDown();
    }

    GameObject* Open(const std::string& name, std::any data = {}) {
        GameObject* window = core->windowManager->ShowWindow(name, std::move(data));
        // The frames let the window finish opening before a test reads it. CloseTop likewise waits
        // for the closing.
        Frames(90);
        return window;
    }
    void CloseTop() {
        core->windowManager->CloseActiveWindow(false);
        Frames(30);
    }
    // The window in both languages, when pictures are asked for.
    void Shots(const std::string& name, const std::function<GameObject*()>& open) {
        const char* dir = std::getenv("DWELLORY_SHOTS_DIR");
        if (!dir) return;
        for (const char* language : {"EN", "DE"}) {
            // The language is set before the window is opened, and the window is opened anew for
            // each language, so its texts are built in the right one. English is restored at the
            // end for the checks that follow.
            engine::Localization::Instance().SetLanguage(language);
            open();
            backend.SaveScreenshot((std::filesystem::path(dir) / (name + "_" + language + ".png")).string());
            CloseTop();
        }
        engine::Localization::Instance().SetLanguage("EN");
    }
    // Tells the colour of a button by the name of its picture, which is how the shop shows whether
    // a price can be paid.
    static std::string ButtonSprite(engine::Button* button) {
        return button->gameObject()->GetComponent<engine::Image>()->sprite.name;
    }
    // Returns the live save and not a copy, so a change made here is seen by the game at once. Set
    // values before opening the window that shows them.
    static PlayerData& Record() { return *SaveManager::playerData(); }

    Core* core = nullptr;
};

TEST_F(RewardWindows, TheStampCardShowsItsStampsAndRedeemsOnlyWhenFull) {
    Record().stampLogo = 4;
    GameObject* window = Open("Decor/WStamp");
    auto* card = window->GetComponent<WStamp>();
    ASSERT_NE(card, nullptr);
    GameObject* stamps = card->stampContainer->gameObject();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(stamps->Find("Logo" + std::to_string(i))->activeSelf(), i <= 4) << i;
    EXPECT_FALSE(card->redeemButton->gameObject()->activeSelf());
    EXPECT_FALSE(card->doubleButton->gameObject()->activeSelf());
    // A tap that reaches "redeem" anyway pays nothing.
    const double before = Record().totalCoins;
    // The handler is called directly, past the hidden button, so it has to check the number of
    // stamps itself.
    card->OnButtonClicked("redeem");
    Frames(5);
    EXPECT_EQ(Record().totalCoins, before);
    EXPECT_EQ(Record().stampLogo, 4);
    CloseTop();

    Record().stampLogo = 5;
    window = Open("Decor/WStamp");
    card = window->GetComponent<WStamp>();
    stamps = card->stampContainer->gameObject();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(stamps->Find("Logo" + std::to_string(i))->activeSelf()) << i;
    EXPECT_TRUE(card->redeemButton->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("Stamp Card"));
    card->OnButtonClicked("redeem");
    Frames(120);
    // The starting amount still holds for this sum because the early attempt with four stamps paid
    // nothing.
    EXPECT_EQ(Record().totalCoins, before + 250);
    EXPECT_EQ(Record().stampLogo, 0);
    EXPECT_TRUE(Record().hasClaimedLogo);
    EXPECT_EQ(card->bonusCoins, 250);
    EXPECT_FALSE(card->redeemButton->gameObject()->activeSelf());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(stamps->Find("Logo" + std::to_string(i))->activeSelf()) << i;
    card->OnButtonClicked("redeem");
    Frames(5);
    EXPECT_EQ(Record().totalCoins, before + 250) << "a second tap pays nothing";
    CloseTop();

    // A newly opened card reads the emptied record, which shows that the reset was stored and not
    // just drawn.
    window = Open("Decor/WStamp");
    stamps = window->GetComponent<WStamp>()->stampContainer->gameObject();
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(stamps->Find("Logo" + std::to_string(i))->activeSelf()) << i;
    CloseTop();

    Shots("stamp", [&] {
        // Redeeming left no stamps, so the card is filled again for each picture.
        Record().stampLogo = 5;
        return Open("Decor/WStamp");
    });
}

TEST_F(RewardWindows, TheLevelGiftShowsItsNumbersAndPaysOnce) {
    std::vector<int> claimed;
    WClaimBonus::giftClaimed = [&](int index) { claimed.push_back(index); };
    // The 2 is the index handed back through giftClaimed, the 25 is the number of levels in the
    // text, and each reward is an amount followed by a name.
    const WClaimBonusData gift{2, 25, {"2000 money", "1 magnet"}};
    const double coins = Record().totalCoins;
    const int magnets = core->amuletsManager->GetAmuletCount(AmuletID::Magnet);

    GameObject* window = Open("AllScene/WClaimBonus", gift);
    auto* bonus = window->GetComponent<WClaimBonus>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->descText->text, "You have played 25 levels. Here is your gift!");
    // Amounts get a thousands separator, names become icons, and the rewards are joined with a
    // plus sign.
    EXPECT_EQ(bonus->rewardText->text, "2,000 " + Utilities::GetIcon("money") + " + 1 " + Utilities::GetIcon("magnet"));
    EXPECT_FALSE(bonus->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(bonus->bonusButton->gameObject()->activeSelf());

    // Two claims with no frame between them: the second must be refused at once and not merely
    // after the button has vanished. Coins rise by 2000 and not 4000, and the hook is called once.
    bonus->OnButtonClick("claim");
    bonus->OnButtonClick("claim");
    Frames(60);
    EXPECT_EQ(Record().totalCoins, coins + 2000);
    EXPECT_EQ(core->amuletsManager->GetAmuletCount(AmuletID::Magnet), magnets + 1);
    EXPECT_EQ(claimed, std::vector<int>{2});
    EXPECT_FALSE(bonus->actionButton->gameObject()->activeSelf());
    // The window can be closed only after the gift has been taken; before the claim the close
    // button was hidden.
    EXPECT_TRUE(bonus->closeButton->gameObject()->activeSelf());
    bonus->OnButtonClick("close");
    Frames(60);
    EXPECT_EQ(CountNamed("WClaimBonus"), 0);

    Shots("claimbonus", [&] { return Open("AllScene/WClaimBonus", gift); });
}

TEST_F(RewardWindows, TheShopListsTheHintRowsAndRecoloursAfterEachPurchase) {
    // 1250 covers each row on its own but not all together. The magnifier takes 500 and leaves
    // 750, the binoculars take those 750, and the magnet costs 1,000.
    Record().totalCoins = 1250;
    const int magnifiers = core->amuletsManager->GetAmuletCount(AmuletID::Magnifier);
    GameObject* window = Open("Decor/WShop");
    auto* shop = window->GetComponent<WShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->itemList.size(), 3u);
    std::vector<ShopItemController*> items;
    for (const auto& entry : shop->itemList) items.push_back(entry->GetComponent<ShopItemController>());
    const char* sprites[] = {"magnifier", "binoculars", "magnet"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[size_t(i)]->shopData->Sprite_, sprites[i]);
        EXPECT_EQ(items[size_t(i)]->iconImage->sprite.name, sprites[i]);
        EXPECT_FALSE(items[size_t(i)]->tooltipButton->gameObject()->activeSelf()) << "no tooltip text";
    }
    EXPECT_EQ(DialogKit::ButtonLabel(items[2]->buyButton.Get())->text, Utilities::GetIcon("money") + " 1,000");
    EXPECT_EQ(ButtonSprite(items[0]->buyButton.Get()), "green_button");
    EXPECT_EQ(ButtonSprite(items[2]->buyButton.Get()), "green_button");
    EXPECT_EQ(shop->magnifierText->text, std::to_string(magnifiers));
    // The refresh hook is static and set while the shop is open; closing the window must clear it,
    // as checked further down.
    EXPECT_TRUE(ShopItemController::UpdateView != nullptr);

    // Scrolling the list puts away an open tooltip.
    TooltipManager* tooltips = TooltipManager::Instance();
    ASSERT_NE(tooltips, nullptr);
    tooltips->ShowTooltip("", "Magnifier x1");
    Frames(5);
    ASSERT_TRUE(tooltips->IsShowing());
    // The event is raised by hand and no frame passes before the check, so the tooltip has to go
    // at once.
    shop->scrollView->onValueChanged.Raise({0.5f, 0});
    EXPECT_FALSE(tooltips->IsShowing());

    EXPECT_EQ(items[0]->BuyItem(), ShopBuyResult::Bought);
    Frames(30);
    EXPECT_EQ(Record().totalCoins, 750);
    EXPECT_EQ(shop->magnifierText->text, std::to_string(magnifiers + 1));
    // The binoculars cost exactly the 750 that are left: a price equal to the balance still counts
    // as affordable.
    EXPECT_EQ(ButtonSprite(items[1]->buyButton.Get()), "green_button");
    EXPECT_EQ(ButtonSprite(items[2]->buyButton.Get()), "red_button") << "750 no longer covers the magnet";

    EXPECT_EQ(items[1]->BuyItem(), ShopBuyResult::Bought);
    Frames(30);
    EXPECT_EQ(Record().totalCoins, 0);
    for (auto* item : items) EXPECT_EQ(ButtonSprite(item->buyButton.Get()), "red_button");

    // A refused purchase returns NotEnough and leaves the balance at 0 instead of taking it below.
    EXPECT_EQ(items[2]->BuyItem(), ShopBuyResult::NotEnough);
    Frames(30);
    EXPECT_EQ(Record().totalCoins, 0);
    EXPECT_EQ(CountNamed("WInfo"), 0) << "no message: the red button says it";
    CloseTop();
    EXPECT_FALSE(ShopItemController::UpdateView) << "the refresh hook dies with the window";

    Shots("shop", [&] {
        // With 800 the picture shows both colours: two green buttons and a red one for the magnet.
        Record().totalCoins = 800;
        return Open("Decor/WShop");
    });
}

TEST_F(RewardWindows, AHelperOfferRunsExactlyOneOfItsActions) {
    int accepted = 0, declined = 0;
    WHelperData offer;
    offer.spriteName = "clapper_board";
    offer.description = "Watch a short clip and get 30 more seconds?";
    offer.acceptedAction = [&] { ++accepted; };
    offer.declinedAction = [&] { ++declined; };

    // Passing the offer stores a copy in the window data. The copied actions still refer to the
    // same two counters, so the same offer can be opened again.
    GameObject* window = Open("AllScene/WHelper", offer);
    auto* helper = window->GetComponent<WHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->descText->text, offer.description);
    EXPECT_TRUE(helper->itemImage->gameObject()->activeSelf());
    helper->OnButtonClick("yes");
    Frames(30);
    EXPECT_EQ(CountNamed("WHelper"), 1) << "yes waits for the ad";
    helper->OnButtonClick("close");
    Frames(60);
    EXPECT_EQ(CountNamed("WHelper"), 0);
    // Closing counts as declining, even after "yes" was pressed, as long as no bonus was granted.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 0);

    window = Open("AllScene/WHelper", offer);
    // Grants the bonus directly, so no ad has to play. It runs the accepting action and closes the
    // window by itself.
    window->GetComponent<WHelper>()->OnBonusGranted();
    Frames(60);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 1) << "accepting never declines";

    WHelperData plain = offer;
    // An offer without a picture name hides the image instead of showing an empty one.
    plain.spriteName.clear();
    window = Open("AllScene/WHelper", plain);
    EXPECT_FALSE(window->GetComponent<WHelper>()->itemImage->gameObject()->activeSelf());
    CloseTop();

    // The caller translates the offer; the window shows it as it stands.
    Shots("helper", [&] {
        WHelperData shown = offer;
        shown.spriteName = "magnifier";
        shown.description = engine::Localization::Instance().GetLanguage() == "DE"
                                ? "Kurzes Video ansehen und 1 Lupe gratis bekommen?"
                                : "Watch a short clip and get 1 magnifier for free?";
        return Open("AllScene/WHelper", shown);
    });
}

TEST_F(RewardWindows, ThePromotionButtonDoesNothingWithoutItsBundle) {
    GameObject* host = GameObject::Create("Promotion", nullptr, true);
    auto* promotion = host->AddComponent<SaleEventController>();
    EXPECT_FALSE(promotion->OnSaleEventClick());
    // Some frames pass first, so that a window opened late would be caught too. Both the objects
    // and the window manager's own list are checked.
    Frames(10);
    EXPECT_EQ(CountNamed("WPromo"), 0);
    EXPECT_FALSE(core->windowManager->IsWindowCurrentlyActive("WPromo"));
}

}  // namespace
