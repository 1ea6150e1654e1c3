/*
 * Builds the daily bonus window, its day card and the spinning wheel window in code, and registers
 * the three builders under their template paths. Each builder creates its objects under the given
 * parent and returns the top one; the two window builders also attach the window component and set
 * its references. Parts that depend on the player's state start hidden and are left for the window
 * code to show. The card and the bonus window share the size constants below, so the row, the glow
 * and the dividers line up.
 */
#include "economy/windows/DailyWindowTemplates.h"

#include "economy/windows/WDailyBonus.h"
#include "economy/windows/WSpinningWheel.h"
#include "economy/windows/WheelSpinner.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/dialogs/DialogKit.h"

using DialogKit::UiObject;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kWindow{860, 440};
constexpr Vector2 kCard{146, 196};
// Distance between the centres of neighbouring cards: 146 of card and a gap of 12. Five steps make
// a row of 790, which fits the 860 wide window.
constexpr float kCardStep = 158;

engine::Image* Picture(GameObject* o, const char* sprite, bool sliced = false) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    if (sliced) image->type = engine::Image::Type::Sliced;
    return image;
}

// Wrapping is off, so the text stays on one line. The text is returned so that callers can set an
// outline or their own minSize.
engine::Text* Centered(GameObject* box, float size, Color color, bool title) {
    engine::Text* text = DialogKit::Label(box, "Text", size, color, "", title);
    text->alignH = engine::TextAlignH::Center;
    text->wrap = false;
    return text;
}

}  // namespace

GameObject* BuildDailyBonusItem(GameObject* parent) {
    GameObject* item = UiObject("Bonus", parent, kCard);
    auto* element = item->AddComponent<engine::LayoutElement>();
    // Equal minimum and preferred sizes keep the layout group in BuildWDailyBonus from squeezing
    // the card.
    element->preferredWidth = element->minWidth = kCard.x;
    element->preferredHeight = element->minHeight = kCard.y;
    // The background is 40 shorter than the card and raised by 20, so it covers -58 to 98 in
    // height. The day label below it covers -97 to -63 and stays clear of it.
    GameObject* bg = UiObject("Bg", item, {kCard.x, kCard.y - 40}, {0, 20});
    Picture(bg, "daily_card", true);
    GameObject* coin = UiObject("Coin", bg, {70, 70}, {0, 22});
    Picture(coin, "daily_coins")->preserveAspect = true;
    GameObject* amount = UiObject("Amount", bg, {kCard.x - 12, 40}, {0, -42});
    engine::Text* amountText = Centered(amount, 30, Color::White(), true);
    amountText->outline = {3, DialogKit::kTitleOutline};
    amountText->minSize = 16;
    // The check mark sits on the background's upper right corner, its edges 2 beyond the
    // background's at the right and at the top. It is looked up by the path "Bg/Image", so its
    // name must stay.
    GameObject* check = UiObject("Image", bg, {56, 56}, {kCard.x / 2 - 26, kCard.y / 2 - 46});
    Picture(check, "check_icon")->preserveAspect = true;
    check->SetActive(false);
    GameObject* day = UiObject("Day", item, {kCard.x + 6, 34}, {0, -kCard.y / 2 + 18});
    engine::Text* dayText = Centered(day, 22, DialogKit::kBrownText, true);
    dayText->minSize = 12;
    // Half a step from the card's middle is 79, the centre of the 12 wide gap to the next card,
    // whose near edge is at 85.
    GameObject* divider = UiObject("Divider", item, {4, kCard.y - 60}, {kCardStep / 2, 10});
    Picture(divider, "daily_divider");
    return item;
}

GameObject* BuildWDailyBonus(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WDailyBonus", parent, kWindow);
    w.title->gameObject()->AddComponent<engine::LocalizedText>("daily_bonus_title");
    auto* window = w.root->AddComponent<WDailyBonus>();

    GameObject* info = UiObject("Info", w.background, {kWindow.x - 80, 36}, {0, kWindow.y / 2 - 74});
    engine::Text* infoText = DialogKit::Label(info, "Text", 22, DialogKit::kBrownText, "daily_bonus_info");
    infoText->alignH = engine::TextAlignH::Center;
    infoText->minSize = 13;

    // Today's card sits first; the glow turns behind it.
    const float firstX = -2 * kCardStep;
    GameObject* glow = UiObject("Highlight", w.background, {190, 190}, {firstX, 12});
    Picture(glow, "daily_glow")->raycastTarget = false;
    glow->SetActive(false);
    window->highlight = glow;

    GameObject* row = UiObject("Items", w.background, {5 * kCardStep, kCard.y}, {0, 4});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // The gap is derived from the step, so changing kCardStep or kCard moves cards, glow and
    // dividers together.
    layout->spacing = kCardStep - kCard.x;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // With forced expansion on, the group would spread the spare width among the cards, and the
    // first one would no longer lie over the glow.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The container is left empty here. Cards made by BuildDailyBonusItem carry the LayoutElement
    // that this group reads to place them.
    window->dailyBonusItemContainer = row->transform();

    GameObject* actions = DialogKit::MakeActionButtons(w);
    window->claimButton = DialogKit::MakeButton(actions, "claim", "daily_claim", {0, 0})->gameObject();
    window->closeButton = DialogKit::MakeButton(actions, "close", "daily_close", {0, 0}, DialogKit::ButtonStyle::Blue)->gameObject();
    // Claim is the one button visible at the start; close and bonus wait until they are activated.
    window->closeButton->SetActive(false);
    window->bonusButton = DialogKit::MakeButton(actions, "bonus", "daily_ad_bonus", {0, 0}, DialogKit::ButtonStyle::Blue)->gameObject();
    window->bonusButton->SetActive(false);
    return w.root;
}

GameObject* BuildWSpinningWheel(GameObject* parent) {
    const Vector2 size{620, 560};
    DialogKit::WindowParts w = DialogKit::BuildWindow("WSpinningWheel", parent, size);
    w.title->gameObject()->AddComponent<engine::LocalizedText>("spinwheel_title");
    auto* window = w.root->AddComponent<WSpinningWheel>();

    const float wheelSize = 360;
    // Labels and hub are children of the wheel and turn with it, while the pointer is a child of
    // the background and stays still.
    GameObject* wheel = UiObject("Wheel", w.background, {wheelSize, wheelSize}, {0, 30});
    Picture(wheel, "spin_wheel");
    window->wheel = wheel->AddComponent<WheelSpinner>();
    // The label template: a box from the hub out towards the rim, turned
    // with its slot by the window.
    GameObject* label = UiObject("Prize Template", wheel, {wheelSize, 30});
    GameObject* labelText = UiObject("Text", label, {118, 26}, {wheelSize / 4 + 20, 0});
    engine::Text* text = Centered(labelText, 18, DialogKit::kBrownText, true);
    text->minSize = 10;
    label->SetActive(false);
    window->prizeText = label;
    GameObject* hub = UiObject("Hub", wheel, {64, 64});
    Picture(hub, "spin_hub")->preserveAspect = true;
    // The pointer's centre is at 202 and its left edge at 174, so it reaches 6 over the rim of the
    // wheel.
    GameObject* pointer = UiObject("Pointer", w.background, {56, 56}, {wheelSize / 2 + 22, 30});
    Picture(pointer, "spin_pointer")->preserveAspect = true;

    // The centre is at -280 + 104 = -176 and the top edge at -161, which leaves 11 below the
    // wheel's lowest point at -150.
    GameObject* timeLeft = UiObject("TimeLeft", w.background, {size.x - 60, 30}, {0, -size.y / 2 + 104});
    Centered(timeLeft, 20, DialogKit::kBrownText, false)->minSize = 12;
    timeLeft->SetActive(false);
    window->timeLeftText = timeLeft;

    GameObject* actions = DialogKit::MakeActionButtons(w);
    window->spinButton = DialogKit::MakeButton(actions, "spin", "spinwheel_spin", {0, 0});
    window->closeButton = DialogKit::MakeCloseButton(w);
    return w.root;
}

// The paths are the keys by which the templates are found, so changing one here means changing it
// wherever that template is requested.
void RegisterDailyWindowTemplates() {
    engine::Resources::RegisterTemplate("Windows/Decor/WSpinningWheel", BuildWSpinningWheel);
    engine::Resources::RegisterTemplate("Windows/AllScene/WDailyBonus", BuildWDailyBonus);
    engine::Resources::RegisterTemplate("AllScene/Bonus", BuildDailyBonusItem);
}
