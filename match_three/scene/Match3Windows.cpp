/*
 * Builds the results window and the booster information window in code and handles their clicks.
 * RegisterMatch3Templates files both builders under resource paths, so it has to run before either
 * template is asked for. The results builder stores handles to its texts and buttons in the window
 * component. The "InitWithData" message later brings the level's numbers, and handling it ends a
 * waiting dialogue, pays the coins and fills those texts.
 */
#include "match_three/scene/Match3Windows.h"

#include "core/utilities/Utilities.h"
#include "economy/DialogueManager.h"
#include "economy/LevelingManager.h"
#include "economy/TipsAndFactsManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "match_three/scene/Match3Payout.h"
#include "ui/WindowController.h"
#include "ui/dialogs/DialogKit.h"

namespace {

std::string Tr(const std::string& key) { return engine::Localization::Instance().Translate(key); }

// The default number text: whole amounts without a fraction.
std::string Amount(double v) {
    // The cast drops the fraction: 250.0 still compares equal and prints "250", while 12.5 becomes
    // 12, differs and prints "12.500000". The value must fit a long long, since the cast is
    // undefined outside its range.
    if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}

void PlayClick() { engine::SoundManager::Instance().PlaySound("button_click"); }

// Builds one slot and returns its text, so the caller can keep a handle and fill it later. The
// text box is 156 by 86 in a slot of 170 by 96, which leaves 14 units of width and 10 of height
// for the slot's edge.
engine::Text* StatLine(engine::GameObject* parent, const std::string& name, engine::Vector2 at) {
    engine::GameObject* box = DialogKit::UiObject(name, parent, {170, 96}, at);
    auto* slot = box->AddComponent<engine::Image>(engine::Sprite("ui_slot"));
    slot->type = engine::Image::Type::Sliced;
    // The slot is only a backdrop, so it must not catch touches.
    slot->raycastTarget = false;
    engine::GameObject* textBox = DialogKit::UiObject("Text Box", box, {156, 86});
    engine::Text* t = DialogKit::Label(textBox, "Text", 21, DialogKit::kBrownText);
    t->lineSpacing = 1.1f;
    return t;
}

engine::GameObject* BuildWLevelComplete(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WLevelComplete", parent, {600, 420});
    auto* window = w.root->AddComponent<Windows::M3::WLevelComplete>();
    DialogKit::SetFixedText(w.title, Tr("level_completed_match3_txt"));
    w.title->gameObject()->AddComponent<engine::LocalizedText>("level_completed_match3_txt");
    // The boxes are 170 wide and 190 apart, which leaves a gap of 20 between neighbours.
    window->stampsCollectedText = StatLine(w.background, "Stamps", {-190, 80});
    window->itemMatchedText = StatLine(w.background, "Matched", {0, 80});
    window->coinsEarnedText = StatLine(w.background, "Coins", {190, 80});
    engine::GameObject* tipBox = DialogKit::UiObject("Tip", w.background, {520, 80}, {0, -40});
    window->tipsText = DialogKit::Label(tipBox, "Text", 20, DialogKit::kBrownText);
    engine::GameObject* actions = DialogKit::MakeActionButtons(w);
    // The second argument is the name that OnButtonClick compares, so a rename here must be made
    // there too.
    engine::Button* decor = DialogKit::MakeButton(actions, "decor", "m3_back_to_house", {-130, 0},
                                                  DialogKit::ButtonStyle::Blue, {230, 66});
    engine::Button* next = DialogKit::MakeButton(actions, "next_level", "m3_next_level", {130, 0},
                                                 DialogKit::ButtonStyle::Green, {230, 66});
    engine::GameObject* dot = DialogKit::UiObject("Decor Dot", decor->gameObject(), {26, 26}, {104, 26});
    dot->AddComponent<engine::Image>(engine::Sprite("m3_dot"))->raycastTarget = false;
    // Stays hidden until InitWithData has asked whether a decor can be bought.
    dot->SetActive(false);
    engine::Button* bonus = DialogKit::MakeButton(w.background, "bonus", "m3_bonus", {0, -120});
    window->decorDot = dot;
    window->NextLevelButton = next->gameObject();
    window->bonusButton = bonus->gameObject();
    return w.root;
}

engine::GameObject* BuildWBoosterInfo(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WBoosterInfo", parent, {520, 320});
    w.root->AddComponent<WBoosterInfo>();
    DialogKit::SetFixedText(w.title, Tr("booster_info_title"));
    engine::GameObject* box = DialogKit::UiObject("Message", w.background, {440, 170}, {0, 20});
    DialogKit::Label(box, "Text", 22, DialogKit::kBrownText, "booster_info_text");
    DialogKit::MakeCloseButton(w);
    engine::GameObject* actions = DialogKit::MakeActionButtons(w);
    DialogKit::MakeButton(actions, "ok", "ok", {0, 0});
    return w.root;
}

// Finds the controller on the window's own object; without one the call does nothing.
void CloseOwnWindow(engine::Component* window) {
    if (auto* c = window->gameObject()->GetComponent<WindowController>()) c->CloseWindow(true);
}

}  // namespace

namespace Windows::M3 {

void WLevelComplete::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& a) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored instead of throwing.
        if (const auto* d = std::any_cast<M3LevelCompleteData>(&a)) InitWithData(*d);
    });
}

// Each call pays the reward, so the message should come once per finished level.
void WLevelComplete::InitWithData(const M3LevelCompleteData& d) {
    data = d;
    // A moneyEarned of 120 makes both fields 240. The doubled sum goes to PayCoins, while the
    // coins line below shows the plain 120.
    totalReward = offerBonus = d.moneyEarned * 2;
    Core* core = Singleton<Core>::Instance();
    // The level is over, so an event still waiting for something of it (the
    // tutorial's last line waits for the first stamp, which a quick win never
    // brings) ends too: while it waited, saving stayed off and the next round
    // would be held behind it.
    if (DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
        dialogue && (core->blockInput || dialogue->IsShowing()))
        dialogue->EndDialogue();
    // Paid before any label is touched and without waiting for a button, so the reward doesn't
    // depend on how the player leaves the window.
    match_three::PayCoins(totalReward);
    std::string tip;
    if (TipsAndFactsManager* tips = core ? core->tipsAndFactsManager.Get() : nullptr)
        tip = tips->GetTips(TipsState::GameComplete);
    // The tip is empty when there is no tips manager or it returned nothing; the translated
    // default then takes its place.
    if (engine::Text* t = tipsText.Get()) t->SetText(tip.empty() ? Tr("m3_results_tip") : tip);
    // Asked after the payout, so the answer reflects the state the reward leaves behind.
    if (engine::GameObject* dot = decorDot.Get()) dot->SetActive(Utilities::canBoughtDecor());
    if (engine::Text* t = stampsCollectedText.Get()) t->SetText(Tr("stamp_collect") + "\n" + std::to_string(d.stampsCollected));
    if (engine::Text* t = itemMatchedText.Get()) t->SetText(Tr("item_matched") + "\n" + std::to_string(d.itemsMatched));
    if (engine::Text* t = coinsEarnedText.Get()) t->SetText(Tr("coin_earn") + "\n" + Amount(d.moneyEarned));
    // No rewarded advertisement is ever ready: the bonus button stays away.
    if (engine::GameObject* b = bonusButton.Get()) b->SetActive(false);
}

void WLevelComplete::OnButtonClick(const std::string& name) {
    PlayClick();
    if (name == "decor") {
        Core* core = Singleton<Core>::Instance();
        if (core && core->dialogueManager) {
            // Raised before LoadScene is called, so the event goes out ahead of the scene change.
            if (auto* d = core->dialogueManager.Get()) d->DialogueEvent.Raise("back_to_decor");
        }
        if (core) core->LoadScene(SceneID::DecorScene, {}, {}, true, false);
    } else if (name == "next_level") {
        LevelingManager::PlayNextLevel();
    } else if (name == "bonus") {
        if (engine::GameObject* b = bonusButton.Get()) b->SetActive(false);
    }
}

void WLevelComplete::OnLevelCompleteAnimationCompleted() {
    if (Core* core = Singleton<Core>::Instance())
        if (auto* d = core->dialogueManager.Get()) d->DialogueEvent.Raise("on_level_complete_animation_complete");
}

}  // namespace Windows::M3

// Both names close the window; any other name only plays the click.
void WBoosterInfo::OnButtonClick(const std::string& name) {
    PlayClick();
    if (name == "ok" || name == "close") CloseOwnWindow(this);
}

// The controller asks ShowWindow for "M3/WBoosterInfo", while the template is filed as
// "Windows/M3/WBoosterInfo", so a rename has to touch both places.
void RegisterMatch3Templates() {
    engine::Resources::RegisterTemplate("Windows/M3/WLevelComplete", BuildWLevelComplete);
    engine::Resources::RegisterTemplate("Windows/M3/WBoosterInfo", BuildWBoosterInfo);
}
