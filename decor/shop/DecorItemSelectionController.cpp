/*
 * Runs the panel where the player browses the variants of one category and buys one. Open loads
 * the category and places the carousel; after that each change of index goes through UpdateView,
 * which previews the variant in the room and recomputes the texts, the price and canBuy. With a
 * scroll view, the arrows only ask it to move, and its IndexChanged event brings the new index
 * back. Buy charges the wallet, builds and uses the variant, then reports the purchase to the
 * dialogues. Current gathers the objects these steps share.
 */
#include "decor/shop/DecorItemSelectionController.h"

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "decor/DecorManager.h"
#include "decor/room/DecorItemsController.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/shop/DecorShopManager.h"
#include "economy/CoinsManager.h"
#include "economy/DialogueManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/InfiniteScrollView.h"
#include "flow/start/Core.h"
#include "flow/start/ManagerRegistry.h"

namespace {

std::string OneLine(std::string text) {
    // The table breaks long names over two lines with "\n".
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) text.replace(at, 2, " ");
    // Real line breaks are replaced as well.
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace

// Follows the chain from bar to scene to manager and looks up the row last. A row that is not null
// therefore means the bar, scene and manager are set too, which is why callers test only the row.
DecorItemSelectionController::Shown DecorItemSelectionController::Current() const {
    Shown shown;
    shown.bar = shop.Get();
    shown.scene = shown.bar ? shown.bar->decorSceneController.Get() : nullptr;
    shown.manager = shown.scene ? shown.scene->Manager() : nullptr;
    const PlayerData* record = SaveManager::playerData();
    if (!shown.manager || !record) return shown;
    shown.room = record->currentRoom;
    shown.variant = carousel.index;
    shown.row = shown.manager->FindRow(shown.room, category, shown.variant);
    return shown;
}

std::string DecorText(const std::string& key, const std::string& fallback) {
    const engine::Localization& loc = engine::Localization::Instance();
    // Asks for the key first, so a text missing from the translations shows the table's wording.
    return loc.HasKey(key) ? loc.Translate(key) : fallback;
}

void DecorItemSelectionController::Open(int categoryIndex) {
    DecorSceneController* scene = shop.Get() ? shop.Get()->decorSceneController.Get() : nullptr;
    DecorManager* manager = scene ? scene->Manager() : nullptr;
    const PlayerData* record = SaveManager::playerData();
    if (!manager || !record) return;
    category = categoryIndex;
    const std::vector<int>& variants = manager->Variants(record->currentRoom, category);
    // Starts at position 0, which stays when none of the listed variants is in use.
    carousel = {static_cast<int>(variants.size()), 0, false};
    const int inUse = manager->GetVariantInUse(category);
    for (std::size_t k = 0; k < variants.size(); ++k)
        if (variants[k] == inUse) carousel.index = static_cast<int>(k);
    Core* core = Singleton<Core>::Instance();
    engine::RectTransform* rect = gameObject()->rectTransform();
    // Read only on the first opening. Later the panel may still stand at the raised tutorial
    // position, and reading it again would make that its home.
    if (!homePosition) homePosition = rect->anchoredPosition;
    const DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
    const bool firstDecorTutorial = dialogue && dialogue->currentDialogueId == static_cast<int>(DialogueID::Decor_Tutorial_1);
    rect->anchoredPosition = firstDecorTutorial ? engine::Vector2{homePosition->x, kAboveTutorialBoxY} : *homePosition;
    gameObject()->SetActive(true);
    if (InfiniteScrollView* row = scrollView.Get()) {
        const std::string& name = DecorManager::DECOR_NAMES.at(record->currentRoom).at(static_cast<std::size_t>(category));
        // The row is shared by all categories, so the icons of the previous one must go first.
        row->datas.clear();
        for (int variant : variants)
            row->datas.emplace_back(scene->decorSceneAtlas.Find("icon-" + name + "_" + std::to_string(variant) + "_icon"));
        BindCarousel(*row);
        // Jumps to the variant in use without a step.
        row->SnapToIndex(carousel.index, false);
    }
    UpdateView();
    // Has to follow UpdateView, because it relies on the canBuy computed there.
    if (firstDecorTutorial) MakeTutorialPurchaseAffordable();
    if (core && ManagerRegistry::Instance().raiseDialogueEvent)
        ManagerRegistry::Instance().raiseDialogueEvent(*core, "decor_option_openned");
}

void DecorItemSelectionController::MakeTutorialPurchaseAffordable() {
    // The first decor tutorial waits for a purchase with the rest of the
    // screen blocked: a player whose first rounds paid less than the price
    // would be left with nothing to tap. The tutorial makes up the difference.
    const auto [bar, scene, manager, room, variant, row] = Current();
    if (!row || canBuy || manager->IsOwned(category, variant)) return;
    // With a price of 500 and 320 coins in the wallet, 180 are missing and exactly that is added.
    const double missing = row->Price_ - scene->wallet.value();
    Core* core = Singleton<Core>::Instance();
    if (missing <= 0 || !core || !core->coinsManager) return;
    engine::Log::Info("[DecorItemSelectionController] The first decor tutorial gives " +
                      std::to_string(static_cast<int>(missing)) + " coins for its purchase");
    core->coinsManager->Add(missing, true, {0, 0});
    scene->RefreshCoins();
    // canBuy is a stored result, so it stays false until the view is computed again with the new
    // coins.
    UpdateView();
}

void DecorItemSelectionController::UpdateView() {
    const auto [bar, scene, manager, room, variant, row] = Current();
    if (!row) return;
    const std::string& name = DecorManager::DECOR_NAMES.at(room).at(static_cast<std::size_t>(category));
    // Variants count from 0 but the text keys from 1, so variant 0 reads the key ending in
    // "_upgrade1". The description uses the same key with "_info" added.
    const std::string key = DecorRoomKey(room) + "_" + name + "_upgrade" + std::to_string(variant + 1);
    if (engine::Text* t = titleText.Get()) t->SetText(DecorText(key, OneLine(row->ItemName_)));
    if (engine::Text* t = descriptionText.Get()) t->SetText(DecorText(key + "_info", OneLine(row->Info_)));
    // Puts the browsed variant in the room whether or not it is owned, so the player sees it
    // before paying.
    if (DecorItemsController* items = bar->decorItemsController.Get()) items->ChangeDecor(category, variant);
    const bool inUse = manager->IsOwned(category, variant) && manager->GetVariantInUse(category) == variant;
    // The variant in use cannot be bought, however many coins there are; its price gives way to
    // the bought text below.
    canBuy = !inUse && scene->wallet.HasAmount(row->Price_);
    std::string price = Utilities::GetIcon("money") + Utilities::AddCommas(static_cast<int>(row->Price_));
    if (inUse) price = DecorText("bought_txt", "Bought");
    if (engine::Text* t = priceText.Get()) t->SetText(price);
    if (engine::Image* image = buyImage.Get()) image->sprite = engine::Sprite(canBuy ? "ui_button" : "ui_button_red");
    scene->checkCanBuyDecor();
}

void DecorItemSelectionController::BindCarousel(InfiniteScrollView& row) {
    // Open runs for each category, but the row must be bound once; a second subscription would
    // handle every index change twice.
    if (IsInit) return;
    IsInit = true;
    row.ViewUpdated = [](engine::RectTransform* slot, const std::any* data) {
        engine::Transform* icon = slot ? slot->Find("Icon") : nullptr;
        engine::Image* image = icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (!image) return;
        const auto* sprite = data ? std::any_cast<engine::Sprite>(data) : nullptr;
        image->sprite = sprite ? *sprite : engine::Sprite();
        // A slot without a sprite turns transparent, so that it does not show as a blank white
        // box.
        image->color = sprite && !sprite->IsNull() ? engine::Color::White() : engine::Color::Clear();
    };
    // The row holds this callback, so it goes through a handle and does nothing once the panel is
    // gone.
    engine::Handle<DecorItemSelectionController> self(this);
    row.IndexChanged.Subscribe([self] {
        if (DecorItemSelectionController* panel = self.Get()) panel->OnIndexChanged();
    });
    row.Init();
}

void DecorItemSelectionController::OnIndexChanged() {
    InfiniteScrollView* row = scrollView.Get();
    // Open sets carousel.index before it snaps the row, so a report of that same index causes no
    // extra update.
    if (!row || row->index() == carousel.index) return;
    carousel.index = row->index();
    UpdateView();
}

void DecorItemSelectionController::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "Right Arrow" || buttonName == "Left Arrow") {
        engine::SoundManager::Instance().PlaySound("button_click");
        const bool right = buttonName == "Right Arrow";
        InfiniteScrollView* row = scrollView.Get();
        if (!row) {
            // Without a scroll view nothing reports back, so the index moves here and the view is
            // updated directly.
            if (carousel.Step(right ? 1 : -1)) UpdateView();
            return;
        }
        // A step while the row still snaps would land between two variants.
        if (row->isScrollingUsingSnap || carousel.count <= 0) return;
        const int count = carousel.count;
        // Wraps at both ends: with 3 variants, right from 2 gives 0 and left from 0 gives (0 + 3 -
        // 1) % 3 = 2. Adding the count keeps the value from going negative.
        const int target = right ? (carousel.index + 1) % count : (carousel.index + count - 1) % count;
        // The row moves against the arrow: the right arrow brings in the next variant by scrolling
        // left. carousel.index is left alone here and follows in OnIndexChanged.
        row->SnapToIndex(target, true, right ? InfiniteScrollView::Direction::Left : InfiniteScrollView::Direction::Right);
    } else if (buttonName == "buy") {
        if (canBuy) Buy();
    } else if (buttonName == "close") {
        engine::SoundManager::Instance().PlaySound("button_click");
        if (DecorShopManager* bar = shop.Get()) bar->CloseOptionsPanel();
    }
}

void DecorItemSelectionController::Buy() {
    const auto [bar, scene, manager, room, variant, row] = Current();
    // Checks the wallet again, since canBuy dates from the last UpdateView.
    if (!row || !scene->wallet.HasAmount(row->Price_)) return;
    engine::SoundManager::Instance().PlaySound("cash_register");
    scene->wallet.subtract(row->Price_);
    if (!manager->Build(room, category, variant)) return;
    manager->Use(category, variant);
    Core* core = Singleton<Core>::Instance();
    DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
    // Only a purchase during dialogue 3 hides these four objects; a name that is not found is
    // passed over.
    if (dialogue && dialogue->currentDialogueId == 3)
        if (DecorItemsController* items = bar->decorItemsController.Get())
            for (const char* piece : {"sofa", "flower", "table", "standing_lamp"})
                if (engine::GameObject* o = items->gameObject()->Find(piece)) o->SetActive(false);
    if (core && ManagerRegistry::Instance().raiseDialogueEvent)
        ManagerRegistry::Instance().raiseDialogueEvent(*core, "bought_decor");
    // A purchase can be what a later tutorial waits for (a room completed).
    if (dialogue) dialogue->CheckForAvailableTutorial(false);
    scene->RefreshCoins();
    // Comes last, so the price text, the button and canBuy reflect both the new owner state and
    // the smaller balance.
    UpdateView();
}
