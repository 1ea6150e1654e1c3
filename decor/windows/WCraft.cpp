/*
 * Builds the craft window and fills its list with the recipes of the current room. BuildWCraft
 * makes the fixed parts once and stores the list content and the "none" text on the WCraft
 * component. Start then picks the room and ShowRecipes creates one row per recipe through
 * RecipeRow. The column heads and the rows are laid out separately from the same numbers, so a
 * change to a column's width or place has to be made in both.
 */
#include "decor/windows/WCraft.h"

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "decor/windows/CraftRecipes.h"
#include "economy/windows/ScrollViewKit.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kWindowSize{860, 470};
constexpr float kRowWidth = 780;
constexpr float kRowHeight = 74;
constexpr const char* kNoBreakSpace = "\u00a0";
constexpr engine::Color kSoftInk = engine::Color::RGBA8(122, 88, 60);

// Makes one cell of a row, centred at `at` relative to the row's middle. The text starts out blank
// and the caller fills it in.
engine::Text* RowText(GameObject* row, const std::string& name, Vector2 size, Vector2 at, float fontSize,
                      engine::Color color, bool title) {
    GameObject* holder = DialogKit::UiObject(name, row, size, at);
    engine::Text* text = DialogKit::Label(holder, "Text", fontSize, color, "", title);
    text->alignV = engine::TextAlignV::Middle;
    text->minSize = 12;
    return text;
}

std::string MaterialsLine(const CraftRecipe& recipe, const engine::Localization& loc) {
    std::string line;
    for (const CraftMaterial& material : recipe.materials) {
        if (!line.empty()) line += "   ";
        // A material and its amount stay on one line: the breaks fall between
        // materials only.
        std::string piece = loc.Translate(material.key) + " \u00d7" + std::to_string(material.amount);
        // The search can resume at the same position, because the replacement contains no plain
        // space. "Nut and Bolt ×5" becomes one unbreakable piece, and the three plain spaces put
        // between pieces are where the line may wrap.
        for (std::size_t at = piece.find(' '); at != std::string::npos; at = piece.find(' ', at))
            piece.replace(at, 1, kNoBreakSpace);
        line += piece;
    }
    return line;
}

void RecipeRow(GameObject* list, const CraftRecipe& recipe, const engine::Localization& loc) {
    GameObject* row = DialogKit::UiObject("Recipe", list, {kRowWidth, kRowHeight});
    auto* element = row->AddComponent<engine::LayoutElement>();
    // Minimum and preferred height are equal, so the layout group has no room to squeeze a row
    // when the list gets long.
    element->preferredHeight = element->minHeight = kRowHeight;
    element->preferredWidth = kRowWidth;
    row->AddComponent<engine::Image>(engine::Sprite("ui_slot"))->type = engine::Image::Type::Sliced;
    // Cells are placed by their centres, counted from the row's middle, so the left edge is -390.
    // The name is centred at -390 + 16 + 95 = -279 and spans -374 to -184, the materials span -170
    // to 260 and the reward spans 264 to 374.
    const float left = -kRowWidth / 2;
    std::string name = loc.Translate(recipe.categoryKey);
    if (!recipe.number.empty()) name += " " + recipe.number;
    DialogKit::SetFixedText(RowText(row, "Name", {190, 60}, {left + 16 + 95, 0}, 22, DialogKit::kBrownText, true), name);
    engine::Text* materials = RowText(row, "Materials", {430, 64}, {left + 220 + 215, 0}, 18, kSoftInk, false);
    materials->wrap = true;
    DialogKit::SetFixedText(materials, MaterialsLine(recipe, loc));
    engine::Text* reward = RowText(row, "Reward", {110, 60}, {kRowWidth / 2 - 16 - 55, 0}, 24, DialogKit::kBrownText, true);
    reward->alignH = engine::TextAlignH::Right;
    // The texts in a row are already translated or formatted, so they are set as fixed text and
    // not as keys.
    DialogKit::SetFixedText(reward, Utilities::GetIcon(recipe.rewardIcon) + Utilities::AddCommas(recipe.rewardAmount));
}

GameObject* BuildWCraft(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WCraft", parent, kWindowSize);
    auto* window = w.root->AddComponent<WCraft>();
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("craft_title");
    DialogKit::MakeCloseButton(w);

    GameObject* info = DialogKit::UiObject("Info", w.background, {kRowWidth, 40}, {0, kWindowSize.y / 2 - 78});
    engine::Text* infoText = DialogKit::Label(info, "Text", 21, kSoftInk, "craft_info");
    infoText->alignH = engine::TextAlignH::Center;
    infoText->alignV = engine::TextAlignV::Middle;
    infoText->minSize = 12;

    // Column heads over the list.
    GameObject* heads = DialogKit::UiObject("Heads", w.background, {kRowWidth, 28}, {0, kWindowSize.y / 2 - 114});
    const float left = -kRowWidth / 2;
    // The key serves both as the object's name and as the translation key of the head. Widths and
    // centres repeat those in RecipeRow.
    for (auto [key, width, x] : {std::tuple{"craft_head_item", 190.0f, left + 16 + 95},
                                 std::tuple{"craft_head_materials", 430.0f, left + 220 + 215},
                                 std::tuple{"craft_head_reward", 110.0f, kRowWidth / 2 - 16 - 55}}) {
        GameObject* head = DialogKit::UiObject(key, heads, {width, 28}, {x, 0});
        engine::Text* text = DialogKit::Label(head, "Text", 17, kSoftInk, key);
        text->alignV = engine::TextAlignV::Middle;
        text->minSize = 11;
        // Comparing through string_view compares the characters; two plain char pointers would
        // compare addresses.
        if (std::string_view(key) == "craft_head_reward") text->alignH = engine::TextAlignH::Right;
    }

    // The view is 24 wider than a row, which matches the 12 of padding on either side. It is 290
    // high: three rows need 242 with spacing and padding, four need 322, so scrolling starts with
    // the fourth.
    const ScrollViewParts list = MakeScrollView(w.background, {kRowWidth + 24, kWindowSize.y - 180}, {0, -56});
    list.scroll->horizontal = false;
    auto* rect = list.content->rectTransform();
    // The content hangs from the top edge of the view and spans its width. With the pivot at the
    // top, it grows downwards as the size fitter adds height, and the first row stays in place.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    auto* layout = list.content->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {12, 12, 4, 4};
    layout->spacing = 6;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    // Without this, a short list would have its spare height shared out among the rows.
    layout->childForceExpandHeight = false;
    list.content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    window->recipeList = list.content;

    GameObject* empty = DialogKit::UiObject("Empty", w.background, {kRowWidth - 80, 80}, {0, -40});
    engine::Text* emptyText = DialogKit::Label(empty, "Text", 24, DialogKit::kBrownText, "craft_none");
    emptyText->alignH = engine::TextAlignH::Center;
    emptyText->alignV = engine::TextAlignV::Middle;
    emptyText->wrap = true;
    // Hidden until ShowRecipes finds that the room has no recipes.
    empty->SetActive(false);
    window->emptyText = empty;
    return w.root;
}

}  // namespace

void WCraft::Start() {
    const PlayerData* record = SaveManager::playerData();
    // Without a save record the window falls back to room 0.
    ShowRecipes(record ? record->currentRoom : 0);
}

void WCraft::ShowRecipes(int room) {
    GameObject* list = recipeList.Get();
    if (!list) return;
    engine::Transform* content = list->transform();
    // Old rows go first, so calling this again for another room replaces the list instead of
    // adding to it.
    for (int i = 0; i < content->childCount(); ++i) GameObject::Destroy(content->GetChild(i)->gameObject());
    const std::vector<CraftRecipe> recipes = CraftRecipesOfRoom(room);
    const engine::Localization& loc = engine::Localization::Instance();
    for (const CraftRecipe& recipe : recipes) RecipeRow(list, recipe, loc);
    if (GameObject* empty = emptyText.Get()) empty->SetActive(recipes.empty());
}

void WCraft::OnButtonClick(const std::string& buttonName) {
    // The click sound plays for whichever button was pressed, before the name is looked at.
    engine::SoundManager::Instance().PlaySound("button_click");
    if (buttonName == "close")
        if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
}

// Must run before the window is requested by this path, since it is what links the path to its
// builder.
void RegisterCraftTemplate() { engine::Resources::RegisterTemplate("Windows/Decor/WCraft", BuildWCraft); }
