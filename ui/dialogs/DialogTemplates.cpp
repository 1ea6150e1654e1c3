/*
 * Builds the object trees of the generic windows in code and registers them as templates by path.
 * Each builder starts from DialogKit::BuildWindow, adds the window's own component to the root,
 * fills the panel, and finally hands the created texts, buttons and images to that component. The
 * names given to buttons matter, because the window's OnButtonClick compares against them. The
 * spinner and the reward list start hidden and are shown when a window needs them.
 */
#include "ui/dialogs/DialogTemplates.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/LoadingSpinnerController.h"
#include "ui/dialogs/WConfirmation.h"
#include "ui/dialogs/WGameInfo.h"
#include "ui/dialogs/WInfo.h"
#include "ui/dialogs/WRewardInfo.h"
#include "ui/tooltips/TooltipWidgetTemplate.h"

using DialogKit::UiObject;

namespace {

constexpr engine::Vector2 kInfoSize{540, 340};
constexpr engine::Vector2 kGameInfoSize{620, 330};

// The box carries the size and place; the text inside stretches to fill it and stays empty until
// the window writes its message.
engine::Text* Message(engine::GameObject* background, engine::Vector2 size, engine::Vector2 at) {
    engine::GameObject* box = UiObject("Message", background, size, at);
    engine::Text* text = DialogKit::Label(box, "Text", 26, DialogKit::kBrownText);
    text->lineSpacing = 1.1f;
    return text;
}

// Eight dots in a ring, fading round it, under "img_spinner".
engine::GameObject* BuildSpinner(engine::GameObject* parent, engine::Vector2 at) {
    engine::GameObject* holder = UiObject("Spinner", parent, {64, 64}, at);
    engine::GameObject* ring = UiObject("img_spinner", holder, {64, 64});
    // The ring's own image is invisible but needed: LoadingSpinnerController looks for an Image on
    // "img_spinner" and turns its transform, which carries the dots round as children.
    ring->AddComponent<engine::Image>()->color = engine::Color::Clear();
    for (int i = 0; i < 8; ++i) {
        // The dots stand 45 degrees apart on a circle of radius 24. Their alpha climbs from 60 for
        // the first to 60 + 7 * 24 = 228 for the last, which gives the fading tail.
        const float angle = static_cast<float>(i) * 3.14159265f / 4;
        engine::GameObject* dot = UiObject("Dot", ring, {14, 14}, {24 * std::cos(angle), 24 * std::sin(angle)});
        auto* image = dot->AddComponent<engine::Image>(engine::Sprite("ui_circle"));
        image->color = engine::Color::RGBA8(233, 162, 59, 60 + i * 24);
        image->raycastTarget = false;
    }
    holder->AddComponent<LoadingSpinnerController>();
    holder->SetActive(false);
    return holder;
}

// The reward list: one row ("Image", "Text", "Border") the window copies per
// reward. Hidden until the window is given rewards.
engine::GameObject* BuildRewardRow(engine::GameObject* background, WRewardInfo* reward) {
    // With rows 84 wide and gaps of 14, four rewards take 378 of the 440 units; a fifth would need
    // 476.
    engine::GameObject* list = UiObject("Rewards", background, {440, 92}, {0, -24});
    auto* layout = list->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Rows keep their own size and stay grouped in the middle instead of being spread over the
    // whole list.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    engine::GameObject* row = UiObject("Reward Item", list, {84, 88});
    auto* slot = row->AddComponent<engine::Image>(engine::Sprite("ui_slot"));
    slot->type = engine::Image::Type::Sliced;
    engine::GameObject* icon = UiObject("Image", row, {60, 60}, {0, 8});
    icon->AddComponent<engine::Image>()->preserveAspect = true;
    engine::GameObject* amount = UiObject("Text", row, {80, 28}, {0, -30});
    auto* amountText = amount->AddComponent<engine::Text>();
    amountText->font = engine::FontFace::Title;
    amountText->fontSize = 22;
    amountText->color = engine::Color::White();
    amountText->outline = {2, DialogKit::kTitleOutline};
    // The divider to the next reward.
    engine::GameObject* border = UiObject("Border", row, {3, 60}, {49, 0});
    // The divider's x of 49 is half the row (42) plus half the spacing (7), which puts it in the
    // middle of the gap to the next row.
    border->AddComponent<engine::Image>(engine::Sprite("ui_white"))->color = engine::Color::RGBA8(176, 136, 80, 140);
    reward->redeemItem = row;
    reward->redeemContainer = list;
    list->SetActive(false);
    return list;
}

}  // namespace

// The root carries both WInfo and WRewardInfo, which share one title and one message text. WInfo
// receives the taps too and passes them on when the window was opened with a plain text.
engine::GameObject* BuildWInfo(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WInfo", parent, kInfoSize);
    auto* info = w.root->AddComponent<WInfo>();
    auto* reward = w.root->AddComponent<WRewardInfo>();

    engine::Text* message = Message(w.background, {kInfoSize.x - 70, 150}, {0, 45});
    BuildRewardRow(w.background, reward);
    engine::GameObject* spinner = BuildSpinner(w.background, {0, -40});

    engine::Button* close = DialogKit::MakeCloseButton(w);
    engine::GameObject* actions = DialogKit::MakeActionButtons(w);
    engine::Button* ok = DialogKit::MakeButton(actions, "ok", "ok", {0, 0});

    // goTitle is the text object alone, so hiding an empty title leaves the ribbon in place.
    info->goTitle = w.title->gameObject();
    info->txtTitle = w.title;
    info->txtMessage = message;
    info->spinner = spinner->GetComponent<LoadingSpinnerController>();
    // The corner cross serves as the negative button, so hiding the negative button removes the
    // cross.
    info->negativeButton = close;
    info->positiveButton = ok;
    reward->titleText = w.title;
    reward->messageText = message;
    return w.root;
}

// Three buttons report to WConfirmation: "confirm", "decline" and the corner "close", which runs
// neither action.
engine::GameObject* BuildWConfirmation(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WConfirmation", parent, kInfoSize);
    auto* confirmation = w.root->AddComponent<WConfirmation>();
    engine::Text* desc = Message(w.background, {kInfoSize.x - 70, 170}, {0, 30});
    DialogKit::MakeCloseButton(w);
    engine::GameObject* actions = DialogKit::MakeActionButtons(w);
    // Both buttons are 190 wide, so centres at -115 and 115 leave a gap of 40 between them.
    engine::Button* decline = DialogKit::MakeButton(actions, "decline", "no", {-115, 0}, DialogKit::ButtonStyle::Red);
    engine::Button* confirm = DialogKit::MakeButton(actions, "confirm", "yes", {115, 0});
    confirmation->titleText = w.title;
    confirmation->desc = desc;
    confirmation->confirmTMP = DialogKit::ButtonLabel(confirm);
    confirmation->declineTMP = DialogKit::ButtonLabel(decline);
    return w.root;
}

// This window gets no close button; it offers only the two action buttons, either of which is
// hidden when its text is empty.
engine::GameObject* BuildWGameInfo(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WGameInfo", parent, kGameInfoSize);
    auto* gameInfo = w.root->AddComponent<WGameInfo>();
    // No title: the character speaks for itself.
    w.upperSlate->SetActive(false);

    engine::GameObject* frame = UiObject("Character Frame", w.background, {170, 190}, {-205, 45});
    auto* frameImage = frame->AddComponent<engine::Image>(engine::Sprite("ui_slot"));
    frameImage->type = engine::Image::Type::Sliced;
    engine::GameObject* picture = UiObject("Character", frame, {150, 170});
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;

    // The text box spans x from -90 to 270, clear of the character frame, which ends at -205 + 85
    // = -120.
    engine::Text* text = Message(w.background, {360, 180}, {90, 50});
    text->alignH = engine::TextAlignH::Left;

    engine::GameObject* actions = DialogKit::MakeActionButtons(w);
    // No translation key is given, since the labels come from WGameInfoData when the window is
    // opened.
    engine::Button* button1 = DialogKit::MakeButton(actions, "button1", "", {-110, 0});
    engine::Button* button2 = DialogKit::MakeButton(actions, "button2", "", {110, 0}, DialogKit::ButtonStyle::Blue);

    gameInfo->character = image;
    gameInfo->textTMP = text;
    gameInfo->button1Button = button1;
    gameInfo->button2Button = button2;
    return w.root;
}

// These are full template paths. CreateAndShowMessageDialog asks for the WInfo one by the same
// string, so a renamed path must change in both places.
void RegisterDialogTemplates() {
    engine::Resources::RegisterTemplate("Windows/AllScene/WInfo", BuildWInfo);
    engine::Resources::RegisterTemplate("Windows/AllScene/WConfirmation", BuildWConfirmation);
    engine::Resources::RegisterTemplate("Windows/AllScene/WGameInfo", BuildWGameInfo);
    RegisterTooltipTemplates();
}
