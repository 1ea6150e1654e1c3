// The templates of the round's windows, in the look every window shares.
#include "core/save/ResetHooks.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "hidden_object/LevelCompleteTextAnim.h"
#include "hidden_object/windows/HOWindows.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// The name goes on the outer box, while the text is a child called "Text"; the child is returned,
// so a window handle points straight at what it writes. Auto sizing works between 12 and fontSize,
// so a longer translation shrinks towards 12 and a short one stops at the designed size.
engine::Text* Line(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize,
                   const std::string& key = "") {
    GameObject* box = DialogKit::UiObject(name, parent, size, at);
    engine::Text* t = DialogKit::Label(box, "Text", fontSize, DialogKit::kBrownText, key);
    t->autoSize = true;
    t->minSize = 12;
    t->maxSize = fontSize;
    return t;
}

// Builds the results window and stores in its handles the parts that WLevelComplete changes later.
// The object names are part of the contract: OnButtonClick compares them with "decor",
// "next_level" and "Gift 0" to "Gift 3", so renaming one here silently disconnects its button.
GameObject* BuildLevelComplete(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WLevelComplete", parent, {620, 430});
    auto* window = w.root->AddComponent<Windows::HO::WLevelComplete>();
    // The literal title is left blank; the LocalizedText added next carries the translation key.
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("level_complete");
    window->titleText = w.title;
    window->customerServedText = Line(w.background, "Customers Served", {250, 80}, {-140, 95}, 28);
    window->coinsEarnedText = Line(w.background, "Coins Earned", {250, 80}, {140, 95}, 28);
    window->tipsText = Line(w.background, "Tips", {540, 56}, {0, 20}, 20);
    // The served and coins lines count up once the window is open.
    auto* tally = w.background->AddComponent<LevelCompleteTextAnim>();
    tally->lineTexts = {window->customerServedText, window->coinsEarnedText};
    tally->coinsFrom = {140, -50};
    window->tally = tally;

    GameObject* bar = DialogKit::UiObject("Gift Bar", w.background, {460, 22}, {0, -50});
    auto* back = bar->AddComponent<engine::Image>(engine::Sprite("ui_bar_bg"));
    back->type = engine::Image::Type::Sliced;
    GameObject* fillObject = DialogKit::UiObject("Fill", bar, {460, 22});
    auto* fill = fillObject->AddComponent<engine::Image>(engine::Sprite("ho_gift_bar"));
    fill->type = engine::Image::Type::Filled;
    // Empty until InitWithData sets the level reached before this round, from which OnWindowOpened
    // animates.
    fill->fillAmount = 0;
    window->giftFill = fill;
    for (int i = 0; i < 4; ++i) {
        // The bar is 460 wide and centred on 0, so its left end is -230 and 50 rounds span its
        // width. The gift for 5 rounds lands at -184, for 10 at -138, for 25 at 0 and for 50 at
        // the right end, 230.
        const float x = -230 + 460.0f * float(Windows::HO::WLevelComplete::giftPos[i]) / 50.0f;
        // The digit after "Gift " is the index that OnButtonClick reads back, so the name must
        // keep a single space and a single digit.
        GameObject* gift = DialogKit::UiObject("Gift " + std::to_string(i), bar, {44, 44}, {x, 0});
        auto* icon = DialogKit::UiObject("Icon", gift, {44, 44})->AddComponent<engine::Image>(engine::Sprite("giftbox"));
        icon->preserveAspect = true;
        gift->AddComponent<engine::Button>();
        // Both arrays share their index with giftPos, giftItem and progressGiftClaimed.
        window->giftIcons[i] = icon;
        window->giftButtonList[i] = gift;
    }
    GameObject* actions = DialogKit::MakeActionButtons(w);
    DialogKit::MakeButton(actions, "decor", "decor", {-115, 0}, DialogKit::ButtonStyle::Blue);
    // Kept in a handle because InitWithData hides the button when the rules do not allow a next
    // level.
    window->NextLevelButton = DialogKit::MakeButton(actions, "next_level", "next_level", {115, 0})->gameObject();
    GameObject* dot = DialogKit::UiObject("Decor Dot", actions, {22, 22}, {-30, 26});
    // The house has something to buy: the same red badge as its hammer.
    dot->AddComponent<engine::Image>(engine::Sprite("notif_icon"));
    // Hidden at first; InitWithData shows it when Utilities::canBoughtDecor says so.
    dot->SetActive(false);
    window->decorDot = dot;
    return w.root;
}

// Builds the memorise window with an empty object area and a single "start" button, the name
// WMemorize::OnButtonClick waits for.
GameObject* BuildMemorize(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WMemorize", parent, {620, 430});
    auto* window = w.root->AddComponent<Windows::HO::WMemorize>();
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("memorize_title");
    // Left without children here: the list differs from round to round, so InitWithData adds one
    // child per listed name.
    window->containerTf = DialogKit::UiObject("Objects", w.background, {580, 260}, {0, 40});
    // Above the button row with a gap, under the objects.
    window->memorizeTimerText = Line(w.background, "Timer", {540, 34}, {0, -94}, 22);
    GameObject* actions = DialogKit::MakeActionButtons(w);
    DialogKit::MakeButton(actions, "start", "memorize_start", {0, 0});
    return w.root;
}

// Makes a settings button with an "On" mark inside it and hands the mark back through onMark. The
// mark is a child of the button, so hiding it to show "off" leaves the button itself in place to
// be tapped again. At -82 with a width of 34 it spans -99 to -65, inside the left edge of the 210
// wide button at -105.
GameObject* Toggle(GameObject* parent, const std::string& name, const std::string& icon, const std::string& key,
                   Vector2 at, engine::Handle<GameObject>& onMark) {
    engine::Button* b = DialogKit::MakeButton(parent, name, key, at, DialogKit::ButtonStyle::Blue, {210, 60});
    GameObject* mark = DialogKit::UiObject("On", b->gameObject(), {34, 34}, {-82, 0});
    mark->AddComponent<engine::Image>(engine::Sprite(icon))->preserveAspect = true;
    onMark = mark;
    return b->gameObject();
}

// Builds the pause window. The names "music", "sound", "relax", "decor" and "resume" are the ones
// WPauseGame::OnButtonClick tests; the marks start as built and Start sets them from the player
// record.
GameObject* BuildPause(GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WPauseGame", parent, {560, 400});
    auto* window = w.root->AddComponent<Windows::HO::WPauseGame>();
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("pause_title");
    Toggle(w.background, "music", "ho_music", "pause_music", {-120, 80}, window->musicIcon);
    Toggle(w.background, "sound", "ho_sound", "pause_sound", {120, 80}, window->soundIcon);
    Toggle(w.background, "relax", "ho_relax", "pause_relax", {0, 5}, window->relaxIcon);
    window->tipsText = Line(w.background, "Tips", {480, 36}, {0, -55}, 18);
    GameObject* actions = DialogKit::MakeActionButtons(w);
    // The handle lets Start replace the label with the main menu text when no level has been
    // played yet.
    window->decorButton = DialogKit::MakeButton(actions, "decor", "decor", {-115, 0}, DialogKit::ButtonStyle::Red)->gameObject();
    DialogKit::MakeButton(actions, "resume", "resume", {115, 0});
    return w.root;
}

}  // namespace

// Must run before one of these windows is opened, since the paths registered here are how the
// templates are found. The reset hook points at a static method, so a new game can clear the gift
// progress with no results window open.
void RegisterHOWindowTemplates() {
    // A new game starts the gift bar over.
    resetLevelProgressBonusHook = &Windows::HO::WLevelComplete::ResetProgressBonus;
    engine::Resources::RegisterTemplate("Windows/HO/WLevelComplete", BuildLevelComplete);
    engine::Resources::RegisterTemplate("Windows/HO/WMemorize", BuildMemorize);
    // Registered under AllScene rather than HO because the match-three scene opens the pause
    // window as well.
    engine::Resources::RegisterTemplate("Windows/AllScene/WPauseGame", BuildPause);
}
