/*
 * Checks feature buttons, an announcement window and an offer card inside a started game, each
 * built by hand on a bare canvas. The fixture loads a small scene that starts Core and makes the
 * canvas, and the tests then attach components and run frames so that these can act. Core's
 * managers supply the lock rule, the announcement and the bought state, while the player's record
 * shows what was saved. Lock rules and announcement data are set before the components that read
 * them exist.
 */
#include <string>

#include "CoreTestFixture.h"
#include "economy/AnnouncementManager.h"
#include "economy/FeaturesButtonController.h"
#include "economy/FeaturesManager.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferManager.h"
#include "content/generated/SpecialOfferData.h"
#include "ui/WindowManager.h"
#include "economy/WAnnouncement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/start/SceneID.h"
#include "ui/TooltipManager.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/DialogTemplates.h"

namespace {

// A started game on a scene with a canvas to put buttons and windows on.
class StartedGame : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterDialogTemplates();
        eng->Scenes().Register(static_cast<int>(SceneID::DecorScene), "DecorScene", [] {
            // The scene's own builder starts Core, and does so before the canvas exists; without a
            // Core it only makes the canvas.
            if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
            engine::Canvas::Create("Canvas", 0);
        });
        eng->Scenes().LoadScene(static_cast<int>(SceneID::DecorScene));
        // The canvas is made by the scene's builder, so it can be looked up only after these
        // frames have carried out the load.
        Frames(2);
        core = Singleton<Core>::Instance();
        canvas = engine::GameObject::Find("Canvas", false);
    }
    // A button whose template binds its own action first.
    engine::Button* FeatureButton(FeaturesID id, int& ownActions) {
        engine::GameObject* o = DialogKit::UiObject("Feature", canvas, {100, 60});
        auto* button = o->AddComponent<engine::Button>();
        // The counter is captured by reference, so the caller's int must live as long as the
        // button can be pressed. Subscribing before the controller is added means a locked
        // controller has to silence a handler that is already there.
        button->onClick.Subscribe([&ownActions] { ++ownActions; });
        o->AddComponent<FeaturesButtonController>()->id = id;
        // The id is set before this frame, in which the controller gets to apply the locked look.
        Frames(1);
        return button;
    }
    static PlayerData& Record() { return *SaveManager::playerData(); }
    Core* core = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(StartedGame, ALockedFeatureButtonTurnsGreyAndExplainsTheLockAnUnlockedOneJustWorks) {
    // The rule has to be in place before the button is made. Storage gets no rule here and serves
    // as the unlocked counterpart.
    core->featuresManager->SetRule(FeaturesID::Shop, [] { return false; });
    int shopActions = 0, storageActions = 0;
    engine::Button* shop = FeatureButton(FeaturesID::Shop, shopActions);
    engine::Button* storage = FeatureButton(FeaturesID::Storage, storageActions);

    // A SpriteEffect on the button is the mark of the grey look, so its absence on the other shows
    // that an unlocked button is left alone.
    EXPECT_NE(shop->gameObject()->GetComponent<engine::SpriteEffect>(), nullptr);
    EXPECT_EQ(storage->gameObject()->GetComponent<engine::SpriteEffect>(), nullptr);
    shop->Press();
    storage->Press();
    EXPECT_EQ(shopActions, 0) << "the locked button's own action is off";
    EXPECT_EQ(storageActions, 1);
    // Gives the tooltip raised by the locked press time to appear, two thirds of a second at 60
    // frames a second.
    Frames(40);
    TooltipManager* tooltips = TooltipManager::Instance();
    ASSERT_NE(tooltips, nullptr);
    EXPECT_TRUE(tooltips->IsShowing());
    EXPECT_EQ(tooltips->tooltipTitle->text, "Shop");

    engine::GameObject::Destroy(shop->gameObject());
    Frames(1);
    EXPECT_FALSE(tooltips->IsShowing()) << "a button that goes takes its tooltip with it";
}

TEST_F(StartedGame, ACloseableAnnouncementCountsAsSeenAtOnceAndShowsItsFallbackTexts) {
    AnnouncementData data;
    data.id = 12;
    // This key has no translation, so the title has to come from titleFBStr.
    data.titleStr = "no_such_title_key";
    data.titleFBStr = "Spring Sale";
    data.closeable = true;
    core->announcementManager->SetAnnouncementData(data);

    engine::GameObject* window = DialogKit::UiObject("WAnnouncement", canvas, {400, 300});
    auto* announcement = window->AddComponent<WAnnouncement>();
    engine::GameObject* close = DialogKit::UiObject("close", window, {40, 40});
    announcement->closeButton = close->AddComponent<engine::Button>();
    announcement->titleText = DialogKit::Label(window, "Title", 30, DialogKit::kBrownText);
    // The close button and the title are assigned before this frame, because the window fills them
    // in when it starts.
    Frames(1);
    EXPECT_EQ(announcement->titleText->text, "Spring Sale");
    EXPECT_TRUE(close->activeSelf());
    EXPECT_EQ(Record().lastAnnouncementShowed, 12) << "seen, even if closed at once";
}

TEST_F(StartedGame, AnOfferCardShowsItsOfferAndACompletedPaymentGrantsRecordsAndThanksOnce) {
    // The first row of the real offer table is used, so the expected reward texts and the 20
    // magnifiers below depend on that row's content.
    const SpecialOfferDataRow& row = SpecialOfferData::Instance().Rows[0];
    engine::GameObject* card = DialogKit::UiObject("Offer Card", canvas, {300, 400});
    auto* offer = card->AddComponent<SpecialOffer>();
    offer->descriptionTxt = DialogKit::Label(card, "Description", 20, DialogKit::kBrownText);
    engine::GameObject* tag = DialogKit::UiObject("Tag", card, {80, 80});
    offer->tagTxt = DialogKit::Label(tag, "Text", 20, DialogKit::kBrownText);
    engine::GameObject* price = DialogKit::UiObject("Price", card, {80, 40});
    offer->priceNowTxt = DialogKit::Label(price, "Text", 20, DialogKit::kBrownText);
    offer->data(SpecialOfferStandardData{{}, row.Name_, row.Description_, row.Tag_, "1.99", "4.99", row.PurchaseID_, row.Rewards_});
    EXPECT_EQ(offer->descriptionTxt->text, "Get\n1,000 Money + 30 Gems + 20 Magnifiers");
    EXPECT_EQ(offer->tagTxt->text, "60%\nOFF");
    EXPECT_EQ(offer->priceNowTxt->text, "$1.99");

    core->specialOfferManager->ValidateOffer(row, true);
    // Entry 0 of currentAmulet holds the magnifiers. The amount before the purchase is kept so
    // that the check doesn't depend on what a new record starts with.
    const int magnifiers = (*Record().currentAmulet)[0];
    offer->ProductPurchaseSuccessHandler(row.PurchaseID_, engine::DateTime::UtcNow(), false);
    // The same purchase is reported again with no frame in between. The amount must rise by 20,
    // not 40, so the repeat has to be recognised at once.
    offer->ProductPurchaseSuccessHandler(row.PurchaseID_, engine::DateTime::UtcNow(), false);
    Frames(60);
    EXPECT_EQ((*Record().currentAmulet)[0], magnifiers + 20) << "granted once";
    EXPECT_TRUE(core->specialOfferManager->IsBought(1));
    engine::GameObject* top = WindowManager::Instance()->currentActiveWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name, "WInfo") << "the thank-you";
}

}  // namespace
