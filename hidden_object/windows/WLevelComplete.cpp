#include <algorithm>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/audio/SoundManager.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "hidden_object/HODialogue.h"
#include "hidden_object/HORoundLevel.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/windows/HOWindows.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace Windows::HO {
using engine::GameObject;

namespace {
std::string Tr(std::string_view key) { return engine::Localization::Instance().Translate(key); }

std::string Whole(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}
}  // namespace

void WLevelComplete::ResetProgressBonus() {
    LevelCount = 0;
    progressGiftClaimed = {};
}

void WLevelComplete::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& a) {
        if (const auto* d = std::any_cast<WLevelCompleteData>(&a)) InitWithData(*d);
    });
    RegisterMessage("OnWindowOpened", [this](const std::any&) { OnWindowOpened(); });
}

void WLevelComplete::InitWithData(const WLevelCompleteData& record) {
    ++LevelCount;
    data = record;
    totalReward = HOPlayRules::TotalReward(record.moneyGot);
    if (HORoundLevel::PaysCoins()) HORoundLevel::GrantCoins(totalReward);
    const bool servedCustomers =
        HOGameplayManager::HOGameMode == HOGameMode::Classic || HOGameplayManager::HOGameMode == HOGameMode::Express;
    DialogKit::SetFixedText(customerServedText.Get(), Tr(servedCustomers ? "customer_served" : "item_sold_txt") + "\n" +
                                                          std::to_string(record.custServed));
    DialogKit::SetFixedText(coinsEarnedText.Get(), Tr("coin_earn") + "\n" + Whole(totalReward));
    SaveManager::SaveGame(true, false, false);
    PlayerData* player = SaveManager::playerData();
    const int level = player ? player->currentLevelPlayed : 0;
    const int stamps = player ? player->stampLogo : 0;
    if (GameObject* next = NextLevelButton.Get()) next->SetActive(HOPlayRules::ShowNextLevel(level, stamps));
    DialogKit::SetFixedText(tipsText.Get(), Tr("ho_results_tip"));
    if (stamps >= 5) {
        if (player) player->hasClaimedLogo = false;
        DialogKit::SetFixedText(tipsText.Get(), Tr("find_5_quillmoth_logos"));
    }
    if (GameObject* dot = decorDot.Get()) dot->SetActive(Utilities::canBoughtDecor());
    if (Core* core = Singleton<Core>::Instance())
        if (core->hoGameplayManager) {
            HOGameplayData played;
            played.sceneIdx = HOGameplayManager::HOSceneIdx;
            played.gameMode = HOGameModeName(HOGameplayManager::HOGameMode);
            played.customerServedCount = record.custServed;
            played.itemSoldCount = record.itemsFound;
            played.zoomUsed = record.zoomUsed;
            core->hoGameplayManager->AssignPlayResult(played);
        }
    if (engine::Image* f = giftFill.Get()) f->fillAmount = HOPlayRules::GiftBarValue(LevelCount - 1);
    UpdateProgressBar();
}

void WLevelComplete::OnWindowOpened() {
    engine::Image* f = giftFill.Get();
    if (!f) return;
    engine::Handle<engine::Image> h = f;
    engine::Tweens::To<float>([h] { return h ? h->fillAmount : 0.f; }, [h](float v) { if (h) h->fillAmount = v; },
                              HOPlayRules::GiftBarValue(LevelCount), 2)
        .SetTarget(gameObject())
        .SetUpdate(true);
}

void WLevelComplete::UpdateProgressBar() {
    for (std::size_t i = 0; i < giftIcons.size(); ++i)
        if (engine::Image* icon = giftIcons[i].Get())
            icon->sprite = engine::Sprite(progressGiftClaimed[i] ? "check_icon" : "giftbox");
}

void WLevelComplete::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (TooltipManager* t = TooltipManager::Instance()) t->HideTooltipImmediately();
    Core* core = Singleton<Core>::Instance();
    if (name == "decor" && core) core->LoadScene(SceneID::DecorScene, {}, {}, true, false);
    if (name == "next_level") HORoundLevel::PlayNextLevel();
}

}  // namespace Windows::HO
