/*
 * Builds in code the object trees of the achievement window, the amulet offer and the achievement
 * teaser strip, and registers the two windows as templates. Each builder creates the tree, adds
 * the component that drives it and stores the parts it needs in that component's fields. Other
 * parts are found by object name: WAchievement::ShowRows looks up paths such as "bar/bar_fill",
 * and WBuyAmulet::InitWithData looks for "Text" under the buy button, so a renamed object is no
 * longer found there.
 */
#include "economy/windows/EconomyWindowTemplates.h"

#include "economy/AchievementTeaserController.h"
#include "economy/windows/WAchievement.h"
#include "economy/windows/RewardWindowTemplates.h"
#include "economy/windows/ScrollViewKit.h"
#include "economy/windows/WBuyAmulet.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/dialogs/DialogKit.h"

using DialogKit::UiObject;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kAchievementWindow{800, 500};
// The list is kRowWidth + 24 = 740 wide, and its side padding of 12 + 12 leaves exactly 716 for a
// row. Change the three together.
constexpr float kRowWidth = 716;
constexpr float kRowHeight = 92;
constexpr Color kInk = DialogKit::kBrownText;
constexpr Color kSoftInk = Color::RGBA8(138, 96, 62);

engine::Image* Picture(GameObject* o, const char* sprite, bool sliced = false) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    if (sliced) image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* FixedLabel(GameObject* box, const std::string& name, float size, Color color, bool title,
                         engine::TextAlignH align = engine::TextAlignH::Left) {
    engine::Text* text = DialogKit::Label(box, name, size, color, "", title);
    text->alignH = align;
    return text;
}

// A bar: the dark groove, the fill image ("bar_fill", filled from the left)
// and the per cent written over it ("PercentText").
GameObject* Bar(GameObject* parent, Vector2 size, Vector2 at, const char* fill) {
    GameObject* bar = UiObject("bar", parent, size, at);
    Picture(bar, "bar_background", true);
    GameObject* fillObject = UiObject("bar_fill", bar, {size.x - 6, size.y - 6});
    engine::Image* fillImage = Picture(fillObject, fill);
    // A Filled image keeps its full size, and fillAmount, from 0 to 1, decides how much of it is
    // drawn. ShowRows therefore has only one number to write.
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    GameObject* percent = UiObject("PercentText", bar, size);
    engine::Text* text = FixedLabel(percent, "Text", size.y * 0.62f, Color::White(), true, engine::TextAlignH::Center);
    text->outline = {2, DialogKit::kTitleOutline};
    text->SetText("0%");
    return bar;
}

// Makes the first row, which ShowRows also clones for the further achievements, so a change here
// reaches them all. Positions count from the row's centre: its edges are at -358 and 358.
GameObject* AchievementRow(GameObject* content) {
    GameObject* row = UiObject("AchievementItem", content, {kRowWidth, kRowHeight});
    auto* element = row->AddComponent<engine::LayoutElement>();
    // The minimum equals the preferred height, so the layout group cannot squeeze the rows when
    // there are many.
    element->preferredHeight = element->minHeight = kRowHeight;
    element->preferredWidth = kRowWidth;
    Picture(row, "achievement_card", true);
    const float left = -kRowWidth / 2;

    GameObject* bg = UiObject("BG", row, {74, 74}, {left + 50, 0});
    Picture(bg, "achievement_badge")->preserveAspect = true;
    GameObject* icon = UiObject("AchievementImageItem", bg, {50, 50});
    Picture(icon, "trophy")->preserveAspect = true;

    // Title and info share the middle; long German and Dutch words shrink.
    GameObject* title = UiObject("AchievementTitle", row, {330, 34}, {left + 100 + 165, 18});
    FixedLabel(title, "Text", 24, kInk, true)->wrap = false;
    GameObject* info = UiObject("AchievementInfo", row, {330, 40}, {left + 100 + 165, -20});
    engine::Text* infoText = FixedLabel(info, "Text", 18, kSoftInk, false);
    infoText->minSize = 11;

    // The bar covers 108 to 308 and the check mark 310 to 350, with 2 between them and 8 left to
    // the row's edge. The title ends at 72.
    Bar(row, {200, 30}, {kRowWidth / 2 - 150, 0}, "yellow_fill");
    GameObject* check = UiObject("check_icon", row, {40, 40}, {kRowWidth / 2 - 28, 0});
    Picture(check, "check_icon")->preserveAspect = true;
    // Hidden until ShowRows finds a fill of 1 or more.
    check->SetActive(false);
    return row;
}

}  // namespace

GameObject* BuildWAchievement(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WAchievement", parent, kAchievementWindow);
    w.title->gameObject()->AddComponent<engine::LocalizedText>("achievements_title");
    auto* window = w.root->AddComponent<WAchievement>();

    const ScrollViewParts list = MakeScrollView(w.background, {kRowWidth + 24, kAchievementWindow.y - 92}, {0, -10});
    list.scroll->horizontal = false;
    GameObject* content = list.content;
    auto* rect = content->rectTransform();
    // Anchors and pivot at the top hold the content's upper edge in place, so it grows downwards
    // as rows are added.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {12, 12, 6, 6};
    layout->spacing = 8;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Makes the content as high as its rows, which gives the scroll view its range. Four rows need
    // 6 + 4 * 92 + 3 * 8 + 6 = 404 and fit into the 408 high view; five need 504 and scroll.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    window->firstItemInList = AchievementRow(content);
    window->contentList = content->transform();
    DialogKit::MakeCloseButton(w);
    return w.root;
}

// The title gets no LocalizedText, unlike the achievement window's, because InitWithData writes
// the name of the offered amulet into it. The magnifier is a starting picture and stays if the
// atlas lacks the offer's sprite.
GameObject* BuildWBuyAmulet(GameObject* parent) {
    const Vector2 size{540, 420};
    DialogKit::WindowParts w = DialogKit::BuildWindow("WBuyAmulet", parent, size);
    auto* window = w.root->AddComponent<WBuyAmulet>();
    window->titleText = w.title;

    GameObject* badge = UiObject("Icon Holder", w.background, {150, 150}, {0, 80});
    Picture(badge, "achievement_badge")->preserveAspect = true;
    GameObject* icon = UiObject("Icon", badge, {104, 104});
    window->icon = Picture(icon, "magnifier");
    window->icon->preserveAspect = true;
    // Sits over the badge's lower right corner: the badge reaches 75 from its centre, this box
    // from 12 to 92 across and from -30 to -74 down.
    GameObject* amount = UiObject("Amount", badge, {80, 44}, {52, -52});
    engine::Text* amountText = FixedLabel(amount, "Text", 32, Color::White(), true, engine::TextAlignH::Center);
    amountText->outline = {3, DialogKit::kTitleOutline};
    window->amountText = amountText;

    GameObject* desc = UiObject("Description", w.background, {size.x - 80, 90}, {0, -52});
    engine::Text* descText = FixedLabel(desc, "Text", 24, kInk, false, engine::TextAlignH::Center);
    descText->minSize = 14;
    window->descText = descText;

    GameObject* actions = DialogKit::MakeActionButtons(w);
    // The name is the same string that WBuyAmulet::OnButtonClicked compares to start the purchase.
    GameObject* buy = UiObject("buy", actions, {220, 66});
    Picture(buy, "blue_button", true);
    window->buyBtn = buy->AddComponent<engine::Button>();
    GameObject* label = UiObject("Text", buy, {196, 56});
    engine::Text* price = FixedLabel(label, "Text", 30, Color::White(), true, engine::TextAlignH::Center);
    price->outline = {2, Color(0, 0, 0, 0.4f)};
    DialogKit::MakeCloseButton(w);
    return w.root;
}

GameObject* BuildAchievementTeaserStrip(GameObject* parent) {
    const Vector2 slotSize{380, 84};
    GameObject* strip = GameObject::Create("AchievementTeaser", parent, true);
    auto* rt = strip->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    // Room for two slots: 2 * 84 + 30 = 198 high. A third slot would be centred at -131, below the
    // lower edge at -99, so more slots need a taller strip.
    rt->sizeDelta = {slotSize.x + 20, 2 * slotSize.y + 30};
    rt->anchoredPosition = {-10, -70};
    rt->UpdateLocalPosition();
    auto* controller = strip->AddComponent<AchievementTeaserController>();
    // 420 is more than the strip's width of 400 plus its margin of 10 to the parent's right edge.
    controller->slideDistance = slotSize.x + 40;
    // Slots are stacked from the top with 10 between them: slot 0 is centred at 99 - 42 = 57, slot
    // 1 at 57 - 94 = -37. They enter itemList in the same order.
    for (int i = 0; i < controller->slots.SlotCount(); ++i) {
        GameObject* slot = UiObject("AchievementTeaserItem", strip, slotSize,
                                    {0, rt->sizeDelta.y / 2 - slotSize.y / 2 - float(i) * (slotSize.y + 10)});
        Picture(slot, "achievement_card", true);
        auto* item = slot->AddComponent<AchievementTeaserItem>();
        GameObject* badge = UiObject("Badge", slot, {66, 66}, {-slotSize.x / 2 + 42, 0});
        Picture(badge, "achievement_badge")->preserveAspect = true;
        GameObject* icon = UiObject("Icon", badge, {44, 44});
        item->achievementIcon = Picture(icon, "trophy");
        item->achievementIcon->preserveAspect = true;
        GameObject* name = UiObject("Name", slot, {280, 32}, {34, 18});
        item->achivementName = FixedLabel(name, "Text", 22, kInk, true);
        item->achivementName->wrap = false;

        GameObject* bar = UiObject("Progress", slot, {280, 28}, {34, -18});
        Picture(bar, "bar_background", true);
        // The slider stretches the fill from the left edge to its value.
        GameObject* fill = UiObject("Fill", bar, {-6, -6});
        item->fillImage = Picture(fill, "yellow_fill");
        // Sliced, not Filled as in Bar: here the slider changes the fill's rectangle itself. The
        // size of -6 keeps it 3 short of its anchors on each side.
        item->fillImage->type = engine::Image::Type::Sliced;
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->interactable = false;
        slider->fillRect = fill->rectTransform();
        item->progress = slider;
        GameObject* percent = UiObject("Percent", bar, {274, 28});
        item->progressText = FixedLabel(percent, "Text", 18, kInk, true, engine::TextAlignH::Center);
        item->isStarting = false;
        controller->itemList.push_back(item);
        // Because the slots are inactive, the search for graphics below has to pass true;
        // otherwise their images would be left out and could take taps once shown.
        slot->SetActive(false);
    }
    controller->restX = 0;
    // The strip passes taps through: it may cover a window's close button
    // while it shows.
    for (engine::Graphic* graphic : strip->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
    return strip;
}

// One call covers both sets, as it also registers the reward windows. The teaser strip gets no
// path here and is made by calling its builder.
void RegisterEconomyWindowTemplates() {
    engine::Resources::RegisterTemplate("Windows/AllScene/WAchievement", BuildWAchievement);
    engine::Resources::RegisterTemplate("Windows/AllScene/WBuyAmulet", BuildWBuyAmulet);
    RegisterRewardWindowTemplates();
}
