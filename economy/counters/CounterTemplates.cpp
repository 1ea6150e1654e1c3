/*
 * Builds the coins box, the gems box and the experience bar in code and registers the builders as
 * templates. Place and Label set up single objects, Box joins them into the shape that coins and
 * gems share, and BuildExperiencePanel lays out a tree of its own. The controllers search for
 * their number label by child name or path when enabled, so the object names and nesting matter,
 * and the tree is finished before the controller is added.
 */
#include "economy/counters/CounterTemplates.h"

#include "economy/counters/CounterPanels.h"
#include "economy/counters/ExperiencePanelController.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {

const engine::Color kCream{1.0f, 0.96f, 0.86f, 0.96f};
const engine::Color kBrown{0.36f, 0.22f, 0.12f, 1};
const engine::Color kOrange{0.98f, 0.6f, 0.16f, 1};

// Both anchors sit on one point, so the object keeps its size when the parent's changes. The
// position runs from that point to the object's centre.
engine::RectTransform* Place(GameObject* object, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size) {
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// The position is an offset from the middle of the parent. Wrapping is off, so a long number stays
// on one line.
engine::Text* Label(GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                    float fontSize) {
    GameObject* label = GameObject::Create(name, parent, true);
    Place(label, {0.5f, 0.5f}, position, size);
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = true;
    text->color = kBrown;
    text->wrap = false;
    return text;
}

// A cream box with an icon at the left and the number beside it, hanging
// from the top edge of the screen.
GameObject* Box(const char* name, const char* icon, float x, GameObject* parent) {
    GameObject* box = GameObject::Create(name, parent, true);
    // The centre is 40 below the top edge and the box is 60 high, which leaves a gap of 10 above
    // it.
    Place(box, {0.5f, 1}, {x, -40}, {220, 60});
    box->AddComponent<engine::CanvasGroup>();
    box->AddComponent<engine::Image>()->color = kCream;
    GameObject* picture = GameObject::Create("Icon", box, true);
    Place(picture, {0, 0.5f}, {34, 0}, {48, 48});
    picture->AddComponent<engine::Image>(engine::Sprite(icon))->preserveAspect = true;
    // BaseEnable looks for a child with exactly this name.
    Label(box, "Text", {24, 0}, {150, 50}, 30);
    return box;
}

}  // namespace

GameObject* BuildCoinsPanel(GameObject* parent) {
    GameObject* box = Box("Coins Panel", "money", 0, parent);
    box->AddComponent<CoinsPanelController>();
    return box;
}

GameObject* BuildGemsPanel(GameObject* parent) {
    // Boxes are 220 wide, so 240 from the coins box at 0 leaves 20 between the two.
    GameObject* box = Box("Gems Panel", "gem", 240, parent);
    box->AddComponent<GemsPanelController>();
    return box;
}

GameObject* BuildExperiencePanel(GameObject* parent) {
    GameObject* root = GameObject::Create("Experience Panel", parent, true);
    // Anchored to the top left corner: 300 wide and centred at 170, it begins 20 from the left
    // edge.
    Place(root, {0, 1}, {170, -40}, {300, 60});
    root->AddComponent<engine::CanvasGroup>();
    GameObject* panel = GameObject::Create("Panel", root, true);
    Place(panel, {0.5f, 0.5f}, {0, 0}, {300, 60});
    panel->AddComponent<engine::Image>()->color = kCream;
    GameObject* star = GameObject::Create("Icon", panel, true);
    Place(star, {0, 0.5f}, {30, 0}, {52, 52});
    star->AddComponent<engine::Image>(engine::Sprite("experience"))->preserveAspect = true;
    engine::Text* level = Label(star, "Level", {0, 0}, {40, 40}, 20);

    // OnEnable finds the number label under "Panel/Bar Bg/Prestige"; renaming or moving any of the
    // three breaks that search.
    GameObject* barBg = GameObject::Create("Bar Bg", panel, true);
    Place(barBg, {0.5f, 0.5f}, {28, 0}, {220, 30});
    barBg->AddComponent<engine::Image>()->color = {0.55f, 0.42f, 0.3f, 1};
    // A fill of 214 by 24 inside a back of 220 by 30 leaves a rim of 3 all round. It starts empty.
    auto bar = [&](const char* name, engine::Color color) {
        GameObject* fill = GameObject::Create(name, barBg, true);
        Place(fill, {0.5f, 0.5f}, {0, 0}, {214, 24});
        auto* image = fill->AddComponent<engine::Image>();
        image->color = color;
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Horizontal;
        image->fillAmount = 0;
        return image;
    };
    // Created in drawing order: the secondary fill lies under the main one, and the text over
    // both.
    engine::Image* secondary = bar("Secondary Fill", {1, 0.85f, 0.45f, 1});
    engine::Image* fill = bar("Fill", kOrange);
    engine::Text* prestige = Label(barBg, "Prestige", {0, 0}, {214, 28}, 18);

    GameObject* nameExp = GameObject::Create("Name Exp Panel", root, true);
    Place(nameExp, {0, 0.5f}, {ExperiencePanelController::kPanelHiddenX, -52}, {200, 36});
    nameExp->AddComponent<engine::Image>()->color = kCream;
    engine::Text* name = Label(nameExp, "Name", {0, 0}, {190, 32}, 20);

    // The parts are assigned by hand because the controller itself searches only for text.
    auto* widget = root->AddComponent<ExperiencePanelController>();
    widget->fillBar = fill;
    widget->secondaryFillBar = secondary;
    widget->levelText = level;
    widget->playerNameText = name;
    widget->text = prestige;
    widget->panelNameExp = nameExp;
    return root;
}

void RegisterCounterTemplates() {
    engine::Resources::RegisterTemplate("AllScene/Coins Panel", BuildCoinsPanel);
    engine::Resources::RegisterTemplate("AllScene/Gems Panel", BuildGemsPanel);
    engine::Resources::RegisterTemplate("AllScene/Experience Panel", BuildExperiencePanel);
}
