/*
 * Settles a finished round and presents it: the round is counted, its coins are granted and saved,
 * and the outcome is passed to the gameplay manager before the window animates. Data arrives in
 * InitWithData, which sets the gift bar to its previous level; OnWindowOpened then fills it to the
 * new one, and the end of that animation triggers the claim check. The claim window reports back
 * through a static callback, which finds the open results window through a file-local handle. Gift
 * progress lives in statics shared by successive windows.
 */
#include <algorithm>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/ClaimBonusTexts.h"
#include "economy/windows/WClaimBonus.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "hidden_object/HODialogue.h"
#include "hidden_object/HORoundLevel.h"
#include "hidden_object/LevelCompleteTextAnim.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/windows/HOWindows.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/WClaimBonusData.h"

namespace Windows::HO {
using engine::GameObject;

namespace {
std::string Tr(std::string_view key) { return engine::Localization::Instance().Translate(key); }

// Lets the static GiftClaimed reach the window on screen; it may be empty when a claim is
// reported.
engine::Handle<WLevelComplete> openWindow;

// Rounds to a whole number instead of cutting off the fraction: 12.6 gives "13".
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

// Ignores an index outside the gift table. The claim is recorded first and does not depend on a
// window; redrawing the icons is skipped when no results window is open.
void WLevelComplete::GiftClaimed(int index) {
    if (index < 0 || index >= int(progressGiftClaimed.size())) return;
    progressGiftClaimed[std::size_t(index)] = true;
    // The gift's coins are the player's now: keep them should the game stop here.
    SaveManager::SaveGame(true, false, false);
    if (WLevelComplete* w = openWindow.Get()) w->UpdateProgressBar();
}

void WLevelComplete::OnDestroy() {
    // A newer results window may already have registered itself in Awake, and its entry must
    // survive the destruction of an older one.
    if (openWindow.Get() == this) openWindow = {};
}

// Connects the window to its two messages and to the claim window's callback. The callback is a
// static method, so it stays valid after this window is gone.
void WLevelComplete::Awake() {
    openWindow = this;
    WClaimBonus::giftClaimed = &WLevelComplete::GiftClaimed;
    RegisterMessage("InitWithData", [this](const std::any& a) {
        // The pointer form of any_cast gives null for another type, so a message with the wrong
        // payload is ignored rather than throwing. The sender must pass exactly a
        // WLevelCompleteData.
        if (const auto* d = std::any_cast<WLevelCompleteData>(&a)) InitWithData(*d);
    });
    RegisterMessage("OnWindowOpened", [this](const std::any&) { OnWindowOpened(); });
}

// Must run once per finished round, because each call counts a round and may pay the reward again.
// The steps are ordered: the coins are granted before the save, and LevelCount is raised before
// the bar and the gifts are worked out from it.
void WLevelComplete::InitWithData(const WLevelCompleteData& record) {
    ++LevelCount;
    data = record;
    totalReward = HOPlayRules::TotalReward(record.moneyGot);
    // The total is shown in either case, but the player receives it just when this level pays
    // coins.
    if (HORoundLevel::PaysCoins()) HORoundLevel::GrantCoins(totalReward);
    const bool servedCustomers =
        HOGameplayManager::HOGameMode == HOGameMode::Classic || HOGameplayManager::HOGameMode == HOGameMode::Express;
    // "Items sold" counts the objects: one customer who wanted ten of them
    // was served once, but ten were sold.
    const std::string served = Tr(servedCustomers ? "customer_served" : "item_sold_txt") + "\n" +
                               std::to_string(servedCustomers ? record.custServed : record.itemsFound);
    // Both lines get their final text first, so they are right even without a tally component.
    DialogKit::SetFixedText(customerServedText.Get(), served);
    DialogKit::SetFixedText(coinsEarnedText.Get(), Tr("coin_earn") + "\n" + Whole(totalReward));
    // The served line shows, then the coins count up from nothing.
    if (LevelCompleteTextAnim* t = tally.Get())
        t->StartAnimation({served, Tr("coin_earn") + "\n"}, {1}, {{1, {0.0, totalReward}}});
    SaveManager::SaveGame(true, false, false);
    PlayerData* player = SaveManager::playerData();
    // Without a player record the level and the stamps both read as 0, and the window still fills.
    const int level = player ? player->currentLevelPlayed : 0;
    const int stamps = player ? player->stampLogo : 0;
    if (GameObject* next = NextLevelButton.Get()) next->SetActive(HOPlayRules::ShowNextLevel(level, stamps));
    DialogKit::SetFixedText(tipsText.Get(), Tr("ho_results_tip"));
    // From five stamps on, the logo counts as not yet claimed and its tip replaces the general one
    // written just above.
    if (stamps >= 5) {
        if (player) player->hasClaimedLogo = false;
        DialogKit::SetFixedText(tipsText.Get(), Tr("find_5_quillmoth_logos"));
    }
    if (GameObject* dot = decorDot.Get()) dot->SetActive(Utilities::canBoughtDecor());
    if (Core* core = Singleton<Core>::Instance())
        if (core->hoGameplayManager) {
            // Copies the scene, mode and counts of this round into a fresh record for the gameplay
            // manager; skipped when there is no core or no manager.
            HOGameplayData played;
            played.sceneIdx = HOGameplayManager::HOSceneIdx;
            played.gameMode = HOGameModeName(HOGameplayManager::HOGameMode);
            played.customerServedCount = record.custServed;
            played.itemSoldCount = record.itemsFound;
            played.zoomUsed = record.zoomUsed;
            core->hoGameplayManager->AssignPlayResult(played);
        }
    // One round behind on purpose: after the fifth round the bar starts at the value for 4, and
    // OnWindowOpened moves it to the value for 5.
    if (engine::Image* f = giftFill.Get()) f->fillAmount = HOPlayRules::GiftBarValue(LevelCount - 1);
    UpdateProgressBar();
}

// Animates the bar and checks for a gift when it has finished, so the claim window does not cover
// the filling bar. Without a bar image the check runs at once.
void WLevelComplete::OnWindowOpened() {
    engine::Image* f = giftFill.Get();
    engine::Handle<WLevelComplete> self = this;
    if (!f) {
        CheckShowClaimWindow();
        return;
    }
    engine::Handle<engine::Image> h = f;
    // The tween's functions hold handles, not raw pointers, so they do nothing harmful if the
    // image goes away while it runs.
    engine::Tweens::To<float>([h] { return h ? h->fillAmount : 0.f; }, [h](float v) { if (h) h->fillAmount = v; },
                              HOPlayRules::GiftBarValue(LevelCount), 2)
        .SetTarget(gameObject())
        .SetUpdate(true)
        .OnComplete([self] {
            if (WLevelComplete* w = self.Get()) w->CheckShowClaimWindow();
        });
}

// Gifts are tried from the lowest up. At 10 rounds with the first gift claimed, index 1 is
// offered; with the first still unclaimed, index 0 comes up and index 1 waits for a later results
// window.
void WLevelComplete::CheckShowClaimWindow() {
    // One claim window per results window: the first gift reached and not claimed.
    if (claimWindowShown) return;
    for (std::size_t i = 0; i < giftPos.size(); ++i) {
        if (LevelCount < giftPos[i] || progressGiftClaimed[i]) continue;
        claimWindowShown = true;
        if (WindowManager* w = WindowManager::Instance())
            w->ShowWindow("AllScene/WClaimBonus", WClaimBonusData{int(i), giftPos[i], giftItem[i]});
        return;
    }
}

// Explains a gift in a tooltip above its icon. A claimed gift says just that; otherwise its
// rewards come one per line, followed by the rounds needed, so index 2 lists the binoculars and
// then 25.
void WLevelComplete::OnGiftButtonClick(int index) {
    if (index < 0 || index >= int(giftPos.size())) return;
    const std::size_t i = std::size_t(index);
    std::string text;
    if (progressGiftClaimed[i]) {
        text = Tr("claimed");
    } else {
        for (const std::string& gift : giftItem[i])
            text += ClaimBonusRewardText({gift}, [](const std::string& n) { return Utilities::GetIcon(n); },
                                         [](int n) { return Utilities::AddCommas(n); }) +
                    "\n";
        text += engine::Localization::Instance().Format("beat_levels", {std::to_string(giftPos[i])});
    }
    GameObject* button = giftButtonList[i].Get();
    TooltipManager* tips = TooltipManager::Instance();
    if (!button || !tips) return;
    const engine::Vector2 c = button->rectTransform()->WorldRect().center();
    // Tooltips are placed in world units: a hundred canvas units each.
    tips->ShowTooltip("", text, c * 0.01f, TooltipArrow::BOTTOM, 200, 0.5f, 4, TooltipTheme::Black);
}

// Redraws the icons from the claimed flags; the fill is handled separately by InitWithData and
// OnWindowOpened.
void WLevelComplete::UpdateProgressBar() {
    for (std::size_t i = 0; i < giftIcons.size(); ++i)
        if (engine::Image* icon = giftIcons[i].Get())
            icon->sprite = engine::Sprite(progressGiftClaimed[i] ? "check_icon" : "giftbox");
}

void WLevelComplete::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    // Any tap on the window ends the tally: the player sees the final numbers.
    if (LevelCompleteTextAnim* t = tally.Get()) t->ForceStopAnim();
    // Accepts exactly "Gift 0" to "Gift 3"; the length test keeps a longer name such as "Gift 12"
    // from being read as gift 1. Returning here also keeps the tooltip just shown from being
    // hidden below.
    if (name.rfind("Gift ", 0) == 0 && name.size() == 6 && name[5] >= '0' && name[5] <= '3') {
        OnGiftButtonClick(name[5] - '0');
        return;
    }
    if (TooltipManager* t = TooltipManager::Instance()) t->HideTooltipImmediately();
    Core* core = Singleton<Core>::Instance();
    if (name == "decor" && core) core->LoadScene(SceneID::DecorScene, {}, {}, true, false);
    if (name == "next_level") HORoundLevel::PlayNextLevel();
}

}  // namespace Windows::HO
