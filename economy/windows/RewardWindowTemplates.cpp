/*
 * Builds the object trees of the stamp card, the bonus claim, the hint shop with its list entry,
 * and the helper offer, and registers each builder under its template path. A builder sets layout,
 * sprites and translation keys, adds the window's component and hands it the parts it works with
 * through its fields. The shop and its entries are separate templates: BuildWShop leaves the list
 * empty, and BuildShopItem makes one entry sized to fit that list.
 */
#include "economy/windows/RewardWindowTemplates.h"

#include <array>

#include "economy/windows/ScrollViewKit.h"
#include "economy/windows/WClaimBonus.h"
#include "economy/windows/WHelper.h"
#include "economy/windows/WShop.h"
#include "economy/windows/WStamp.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/dialogs/DialogKit.h"

using DialogKit::UiObject;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color kInk = DialogKit::kBrownText;

engine::Image* Picture(GameObject* o, const char* sprite, bool sliced = false) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    if (sliced) image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* Body(GameObject* parent, const std::string& key, float size, Color color = kInk, bool title = false) {
    engine::Text* text = DialogKit::Label(parent, "Text", size, color, key, title);
    // Lets a long translation shrink to half the wanted size: a text of size 24 may go down to 12.
    text->minSize = size * 0.5f;
    return text;
}

// A centred line of text in a box of its own, as the windows' descriptions
// and reward lines are.
engine::Text* CenteredBody(GameObject* parent, const std::string& name, Vector2 box, Vector2 at, const std::string& key,
                           float size, bool title = false) {
    engine::Text* text = Body(UiObject(name, parent, box, at), key, size, kInk, title);
    text->alignH = engine::TextAlignH::Center;
    return text;
}

// For windows whose title is a fixed key. WBuyAmulet, whose title depends on the offer, writes it
// at run time instead.
void Title(const DialogKit::WindowParts& w, const char* key) {
    w.title->gameObject()->AddComponent<engine::LocalizedText>(key);
}

}  // namespace

GameObject* BuildWStamp(GameObject* parent) {
    const Vector2 size{660, 440};
    DialogKit::WindowParts w = DialogKit::BuildWindow("WStamp", parent, size);
    Title(w, "stamp_title");
    auto* window = w.root->AddComponent<WStamp>();

    CenteredBody(w.background, "Info", {size.x - 110, 64}, {0, 128}, "stamp_info", 24)->wrap = true;

    GameObject* card = UiObject("Card", w.background, {580, 170}, {0, 10});
    Picture(card, "stamp_card", true);
    // The empty places sit apart from the stamps: the container holds only
    // "Logo1" to "Logo5".
    GameObject* places = UiObject("Places", card, {560, 150});
    // Created after Places, so that the logos are drawn over the empty places. Both boxes share
    // size and centre, which lets one position serve a place and its logo.
    GameObject* stamps = UiObject("Stamps", card, {560, 150});
    // The order ties sprite to number: entry 0 becomes "Logo1". Another stamp means changing the
    // array, the loop bound and the spacing together.
    constexpr std::array<const char*, 5> logos{"stamp_logo_1", "stamp_logo_2", "stamp_logo_3", "stamp_logo_4",
                                               "stamp_logo_5"};
    for (int i = 0; i < 5; ++i) {
        // Five columns 112 apart, centred on 0: -224, -112, 0, 112, 224. Places are 96 wide, so 16
        // remain between neighbours, and the outer ones end at 272, inside the box's 280.
        const Vector2 at{-224.0f + 112.0f * float(i), 0};
        Picture(UiObject("Place" + std::to_string(i + 1), places, {96, 96}, at), "stamp_place")->preserveAspect = true;
        // A logo of 92 in a place of 96 leaves a rim of 2 around the stamp.
        GameObject* logo = UiObject("Logo" + std::to_string(i + 1), stamps, {92, 92}, at);
        Picture(logo, logos[size_t(i)])->preserveAspect = true;
    }
    window->stampContainer = stamps->transform();

    CenteredBody(w.background, "Reward", {size.x - 90, 46}, {0, -104}, "stamp_reward", 26, true);

    GameObject* actions = DialogKit::MakeActionButtons(w);
    // Only one of the two shows at a time: both in the middle.
    window->redeemButton = DialogKit::MakeButton(actions, "redeem", "stamp_redeem", {0, 0});
    window->doubleButton = DialogKit::MakeButton(actions, "double", "stamp_double", {0, 0}, DialogKit::ButtonStyle::Blue);
    window->closeButton = DialogKit::MakeCloseButton(w);
    return w.root;
}

GameObject* BuildWClaimBonus(GameObject* parent) {
    const Vector2 size{560, 420};
    DialogKit::WindowParts w = DialogKit::BuildWindow("WClaimBonus", parent, size);
    Title(w, "claimbonus_title");
    auto* window = w.root->AddComponent<WClaimBonus>();

    // From top to bottom the gift covers 160 to 40, the description 31 to -39 and the reward line
    // -45 to -95. The gaps are only 9 and 6, so a taller box needs its neighbours moved.
    Picture(UiObject("Gift", w.background, {120, 120}, {0, 100}), "giftbox")->preserveAspect = true;
    window->descText = CenteredBody(w.background, "Description", {size.x - 80, 70}, {0, -4}, "", 24);
    window->rewardText = CenteredBody(w.background, "Reward", {size.x - 80, 50}, {0, -70}, "", 30, true);

    GameObject* actions = DialogKit::MakeActionButtons(w);
    // Both buttons lie on the same point, as on the stamp card, so only one of them can be active
    // at a time.
    window->actionButton = DialogKit::MakeButton(actions, "claim", "claimbonus_claim", {0, 0});
    window->bonusButton = DialogKit::MakeButton(actions, "bonus", "claimbonus_bonus", {0, 0}, DialogKit::ButtonStyle::Blue);
    window->closeButton = DialogKit::MakeCloseButton(w);
    return w.root;
}

// Makes one entry of the hint shop's list. Its height of 250 fits there: the view is 280 high, and
// 14 + 14 of padding leave 252.
GameObject* BuildShopItem(GameObject* parent) {
    const Vector2 size{200, 250};
    GameObject* entry = UiObject("Item Shop", parent, size);
    auto* element = entry->AddComponent<engine::LayoutElement>();
    // The minimum width keeps the horizontal layout from squeezing entries when many stand side by
    // side. The height gets no minimum, as entries add up only sideways.
    element->preferredWidth = element->minWidth = size.x;
    element->preferredHeight = size.y;
    Picture(entry, "achievement_card", true);
    auto* item = entry->AddComponent<ShopItemController>();
    // The entry's own "Text" (cleared when it starts).
    GameObject* own = UiObject("Text", entry, {size.x - 20, 30}, {0, size.y / 2 - 22});
    auto* ownText = own->AddComponent<engine::Text>();
    ownText->color = kInk;
    GameObject* badge = UiObject("Badge", entry, {130, 130}, {0, 40});
    Picture(badge, "achievement_badge")->preserveAspect = true;
    GameObject* icon = UiObject("Icon", badge, {110, 110});
    item->iconImage = Picture(icon, "magnifier");
    item->iconImage->preserveAspect = true;

    GameObject* buy = UiObject("buy", entry, {170, 62}, {0, -80});
    Picture(buy, "red_button", true);
    item->buyButton = buy->AddComponent<engine::Button>();
    GameObject* label = UiObject("Text", buy, {150, 52});
    engine::Text* price = DialogKit::Label(label, "Text", 28, Color::White(), "", true);
    price->alignH = engine::TextAlignH::Center;
    price->outline = {2, Color(0, 0, 0, 0.4f)};

    // Lies in the top right corner, 6 from both edges: its centre is 28 in and half its size is
    // 22.
    GameObject* tip = UiObject("tooltip", entry, {44, 44}, {size.x / 2 - 28, size.y / 2 - 28});
    Picture(tip, "info_icon")->preserveAspect = true;
    item->tooltipButton = tip->AddComponent<engine::Button>();
    return entry;
}

GameObject* BuildWShop(GameObject* parent) {
    const Vector2 size{760, 500};
    DialogKit::WindowParts w = DialogKit::BuildWindow("WShop", parent, size);
    Title(w, "hintshop_title");
    auto* window = w.root->AddComponent<WShop>();

    // What the player owns, above the list.
    GameObject* owned = UiObject("Owned", w.background, {size.x - 80, 64}, {0, 160});
    Picture(owned, "achievement_card", true);
    GameObject* ownedLabel = UiObject("Label", owned, {220, 50}, {-240, 0});
    Body(ownedLabel, "hintshop_owned", 24, kInk, true)->alignH = engine::TextAlignH::Left;
    // Each name serves as the sprite and as the prefix of the object names. The order must match
    // the three assignments after the loop, or a count would stand beside the wrong amulet.
    const std::array<const char*, 3> amulets{"magnifier", "binoculars", "magnet"};
    std::array<engine::Text*, 3> counts{};
    for (int i = 0; i < 3; ++i) {
        // Icons are centred at -50, 90 and 230. A count's box begins where its icon ends, 23 right
        // of that centre, and the last one ends at 323, inside the strip's 340.
        const float x = -50.0f + 140.0f * float(i);
        Picture(UiObject(std::string(amulets[size_t(i)]) + " Icon", owned, {46, 46}, {x, 0}), amulets[size_t(i)])
            ->preserveAspect = true;
        GameObject* count = UiObject(std::string(amulets[size_t(i)]) + " Count", owned, {70, 46}, {x + 58, 0});
        counts[size_t(i)] = DialogKit::Label(count, "Text", 28, kInk, "", true);
        counts[size_t(i)]->alignH = engine::TextAlignH::Left;
    }
    window->magnifierText = counts[0];
    window->binocularsText = counts[1];
    window->magnetText = counts[2];

    // The list reaches from 100 down to -180, which leaves 28 below the strip of owned amulets,
    // whose lower edge is at 128.
    const ScrollViewParts list = MakeScrollView(w.background, {size.x - 60, 280}, {0, -40});
    list.scroll->vertical = false;
    GameObject* content = list.content;
    auto* rect = content->rectTransform();
    // Tied to the viewport's left edge and stretched over its height; the pivot on the left makes
    // the content grow to the right.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->pivot = {0, 0.5f};
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding = {20, 20, 14, 14};
    layout->spacing = 30;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Makes the content as wide as its entries. Three need 20 + 3 * 200 + 2 * 30 + 20 = 700,
    // exactly the view's width; a fourth brings it to 930 and the list scrolls.
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    window->content = content->transform();
    window->scrollView = list.scroll;
    DialogKit::MakeCloseButton(w);
    return w.root;
}

GameObject* BuildWHelper(GameObject* parent) {
    const Vector2 size{540, 400};
    DialogKit::WindowParts w = DialogKit::BuildWindow("WHelper", parent, size);
    Title(w, "helper_title");
    auto* window = w.root->AddComponent<WHelper>();
    GameObject* picture = UiObject("Picture", w.background, {100, 100}, {0, 90});
    window->itemImage = Picture(picture, "clapper_board");
    window->itemImage->preserveAspect = true;
    window->descText = CenteredBody(w.background, "Description", {size.x - 80, 100}, {0, -30}, "", 24);
    GameObject* actions = DialogKit::MakeActionButtons(w);
    // This button is not stored in a field, unlike those of the stamp card, so "yes" is the name
    // to keep when the layout changes.
    DialogKit::MakeButton(actions, "yes", "helper_yes", {0, 0}, DialogKit::ButtonStyle::Green, {240, 66});
    DialogKit::MakeCloseButton(w);
    return w.root;
}

// The paths are lookup keys, so a changed path must also change where the window is requested. The
// shop entry takes its path from WShop, so that one is written in a single place.
void RegisterRewardWindowTemplates() {
    engine::Resources::RegisterTemplate("Windows/Decor/WStamp", BuildWStamp);
    engine::Resources::RegisterTemplate("Windows/AllScene/WClaimBonus", BuildWClaimBonus);
    engine::Resources::RegisterTemplate("Windows/Decor/WShop", BuildWShop);
    engine::Resources::RegisterTemplate(WShop::kEntryTemplate, BuildShopItem);
    engine::Resources::RegisterTemplate("Windows/AllScene/WHelper", BuildWHelper);
}
