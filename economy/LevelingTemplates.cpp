/*
 * Builds the skip window and the skip button as object trees in code, and registers each builder
 * under the path by which it is requested. A builder creates the visible parts first or alongside
 * its controller component, then hands the controller the parts it drives. The root object is
 * returned, so the caller holds the whole tree.
 */
#include "economy/LevelingTemplates.h"

#include "economy/SkipController.h"
#include "economy/WSkipMiniGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;

// WSkipMiniGame is attached to the root before its text and button exist, so both are handed over
// only at the end. The "no" button is not passed to it.
GameObject* BuildWSkipMiniGame(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WSkipMiniGame", parent, {540, 340});
    auto* window = w.root->AddComponent<WSkipMiniGame>();
    w.title->gameObject()->AddComponent<engine::LocalizedText>("skip_level_title");
    GameObject* box = DialogKit::UiObject("Message", w.background, {470, 150}, {0, 45});
    engine::Text* desc = DialogKit::Label(box, "Text", 26, DialogKit::kBrownText);
    desc->lineSpacing = 1.1f;
    DialogKit::MakeCloseButton(w);
    GameObject* actions = DialogKit::MakeActionButtons(w);
    DialogKit::MakeButton(actions, "no", "no", {-115, 0}, DialogKit::ButtonStyle::Grey);
    engine::Button* yes = DialogKit::MakeButton(actions, "yes", "yes", {115, 0}, DialogKit::ButtonStyle::Green, {210, 66});
    window->descText = desc;
    window->yesButton = yes;
    return w.root;
}

GameObject* BuildSkipButton(GameObject* parent) {
    GameObject* root = DialogKit::UiObject("SkipButton", parent, {120, 120});
    auto* back = root->AddComponent<engine::Image>(engine::Sprite("skip_gauge_back"));
    back->preserveAspect = true;
    GameObject* gauge = DialogKit::UiObject("Fill", root, {120, 120});
    auto* fill = gauge->AddComponent<engine::Image>(engine::Sprite("skip_gauge_fill"));
    // A vertically filled image shows the share of its height given by fillAmount, so 0.5 draws
    // half the sprite. SkipController writes that value as its gauge moves.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    fill->fillAmount = 0;
    GameObject* icon = DialogKit::UiObject("Icon", root, {64, 64});
    icon->AddComponent<engine::Image>(engine::Sprite("skip_icon"));
    GameObject* label = DialogKit::UiObject("Label", root, {140, 36}, {0, -78});
    DialogKit::Label(label, "Text", 22, engine::Color::White(), "skip");
    // Button and SkipController must sit on the same object, and Button comes first, because
    // SkipController::Awake looks the button up on its own object.
    root->AddComponent<engine::Button>();
    auto* skip = root->AddComponent<SkipController>();
    skip->fill = fill;
    return root;
}

void RegisterLevelingTemplates() {
    engine::Resources::RegisterTemplate("Windows/AllScene/WSkipMiniGame", BuildWSkipMiniGame);
    engine::Resources::RegisterTemplate("AllScene/SkipButton", BuildSkipButton);
}
