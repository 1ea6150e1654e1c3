/*
 * Builds the interactive parts of the level display as trees of UI objects and wires them to the
 * LevelManager. The builders take a parent object and run once while the scene is put together;
 * after that, control passes through event callbacks. The booster and gauge callbacks keep engine
 * handles, not raw pointers, and test them on every call, so an event that arrives after a target
 * is gone does nothing. The hint gauge closes a loop: board events fill it, a press asks the level
 * for a hint, and a shown hint empties it. The layout buttons find the level through
 * LevelManager::THIS when they are pressed.
 */
#include "match_three/scene/Match3KitHud.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_three/kit/BoardLayout.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/BoostIcon.h"
#include "match_three/scene/HandTutorial.h"
#include "match_three/scene/HintRefillManager.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/M3TutorialManager.h"
#include "match_three/scene/MovesLabel.h"
#include "ui/dialogs/DialogKit.h"

namespace match_three {

namespace {

using engine::Color;
using engine::GameObject;

// Decoration only: with raycasts off, a press on the icon, dot or lock goes through to the button
// image behind it. The image is returned so that a caller can adjust it further.
engine::Image* Picture(GameObject* o, const std::string& sprite) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// One row of the booster table. `at` is the place on the canvas; `stock` becomes the text of the
// count and decides whether the lock is shown.
struct BoostSlot {
    const char* name;
    const char* sprite;
    BoostType type;
    engine::Vector2 at;
    int stock;
};

// Hand and shuffle keep their places; extra moves and extra time share one
// (each shows only on its kind of level).
constexpr float kLeft = 404, kRight = 468;
// Columns are 64 apart and rows 68 (120, 52, -16, -84), so the 62-unit buttons keep gaps of 2 and
// 6. Two entries may share a place only if BuildBoostBar gives them LimitKindOnly with different
// limits, as it does for extra moves and extra time.
constexpr BoostSlot kSlots[] = {
    {"Boost Hand", "m3_hand", BoostType::Hand, {kLeft, 120}, 3},
    {"Boost Shuffle", "m3_shuffle", BoostType::Random_color, {kRight, 120}, 3},
    {"Boost Extra Moves", "m3kit_extra_moves", BoostType::ExtraMoves, {kLeft, 52}, 1},
    {"Boost Extra Time", "m3kit_extra_time", BoostType::ExtraTime, {kLeft, 52}, 1},
    {"Boost Bomb", "m3kit_bomb", BoostType::Bomb, {kRight, 52}, 0},
    {"Boost Colour Pick", "m3kit_colour_pick", BoostType::Colorful_bomb_select, {kLeft, -16}, 0},
    {"Boost Colour Bomb", "m3kit_colour_bomb", BoostType::Colorful_bomb, {kRight, -16}, 0},
    {"Boost Packages", "m3kit_packages", BoostType::Packages, {kLeft, -84}, 0},
    {"Boost Stripes", "m3kit_stripes", BoostType::Stripes, {kRight, -84}, 0},
};

}  // namespace

// Turns each row of kSlots into a button with its ring, icon, count and lock. It appends to the
// level's InGameBoosts without clearing the list, so a second call for the same level would add
// every booster again.
void BuildBoostBar(GameObject* canvas, LevelManager* level) {
    for (const BoostSlot& slot : kSlots) {
        GameObject* o = DialogKit::UiObject(slot.name, canvas, {62, 62}, slot.at);
        // Made directly and not through Picture, which would turn raycasts off: this is the image
        // that takes the press for the Button added below.
        o->AddComponent<engine::Image>(engine::Sprite("m3_boost_back"));
        GameObject* ring = DialogKit::UiObject("Active", o, {66, 66});
        Picture(ring, "m3kit_active_ring");
        ring->SetActive(false);
        Picture(DialogKit::UiObject("Icon", o, {42, 42}), slot.sprite);
        auto* icon = o->AddComponent<BoostIcon>();
        icon->type = slot.type;
        GameObject* count = DialogKit::UiObject("Count", o, {26, 26}, {22, -22});
        Picture(count, "m3_dot");
        auto* t = DialogKit::Label(count, "Text", 14, Color::White(), "", true);
        t->SetText(std::to_string(slot.stock));
        icon->boostCount = t;
        GameObject* lock = DialogKit::UiObject("Lock", o, {30, 30}, {-20, 20});
        Picture(lock, "m3kit_lock");
        // A stock of 0 shows the lock and 1 or more hides it, so the bomb starts locked while the
        // hand, with 3, does not.
        lock->SetActive(slot.stock < 1);
        // These two limits keep the pair that shares the place {kLeft, 52} from showing together.
        if (slot.type == BoostType::ExtraMoves) o->AddComponent<LimitKindOnly>()->shownOn = LIMIT::MOVES;
        if (slot.type == BoostType::ExtraTime) o->AddComponent<LimitKindOnly>()->shownOn = LIMIT::TIME;
        engine::Handle<BoostIcon> handle(icon);
        o->AddComponent<engine::Button>()->onClick.Subscribe([handle] {
            if (BoostIcon* i = handle.Get()) i->ActivateBoost();
        });
        // The list follows the order of kSlots, so reordering the table also reorders
        // InGameBoosts.
        level->InGameBoosts.push_back(handle);
    }
}

// Fills by 1 for each destroyed piece up to kPiecesToFill, so 30 pieces make one hint. The glow,
// the button and the fill picture all hang on the one HintRefillManager, which sits on the bulb.
void BuildHintGauge(GameObject* canvas, LevelManager* level) {
    constexpr int kPiecesToFill = 30;
    GameObject* root = DialogKit::UiObject("Hint Gauge", canvas, {132, 150}, {436, -200});
    GameObject* glow = DialogKit::UiObject("Glow", root, {84, 84}, {0, 34});
    Picture(glow, "m3kit_glow");
    glow->SetActive(false);
    GameObject* bulb = DialogKit::UiObject("Hint Button", root, {64, 64}, {0, 34});
    bulb->AddComponent<engine::Image>(engine::Sprite("m3_boost_back"));
    Picture(DialogKit::UiObject("Icon", bulb, {42, 42}), "m3kit_bulb");
    auto* button = bulb->AddComponent<engine::Button>();
    // Starts disabled to match the empty gauge; the gauge is given a handle to this button below.
    button->interactable = false;

    GameObject* bar = DialogKit::UiObject("Bar", root, {120, 18}, {-0.0f, -14});
    auto* back = bar->AddComponent<engine::Image>(engine::Sprite("m3_gauge_back"));
    back->raycastTarget = false;
    GameObject* fillObject = DialogKit::UiObject("Fill", bar, {116, 14});
    auto* fill = fillObject->AddComponent<engine::Image>(engine::Sprite("m3kit_gauge_fill"));
    fill->raycastTarget = false;
    // With the Filled type, fillAmount sets how much of the picture is drawn: 0 shows nothing, 1
    // the whole bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillAmount = 0;
    GameObject* captionBox = DialogKit::UiObject("Caption Box", root, {132, 28}, {0, -44});
    DialogKit::Label(captionBox, "Caption", 18, DialogKit::kBrownText, "m3kit_hint_gauge", true)->wrap = false;

    auto* gauge = bulb->AddComponent<HintRefillManager>();
    gauge->type = HintRefillType::M3NormalChip;
    gauge->fill = engine::Handle<engine::Image>(fill);
    gauge->button = engine::Handle<engine::Button>(button);
    gauge->SetMaxValue(kPiecesToFill);

    engine::Handle<HintRefillManager> g(gauge);
    engine::Handle<GameObject> glowHandle(glow);
    // The glow follows the gauge's two events, and it was hidden above because the gauge starts
    // empty.
    gauge->TimerFullEvent.Subscribe([glowHandle] {
        if (GameObject* o = glowHandle.Get()) o->SetActive(true);
    });
    gauge->TimerEmptyEvent.Subscribe([glowHandle] {
        if (GameObject* o = glowHandle.Get()) o->SetActive(false);
    });
    // Counts pieces as their events are played, whatever destroyed them; other kinds of board
    // event are ignored.
    level->BoardEventPlayed.Subscribe([g](const BoardEvent& e) {
        if (e.kind != BoardEventKind::PieceDestroyed) return;
        if (HintRefillManager* m = g.Get()) m->AddValue(HintRefillType::M3NormalChip, 1);
    });
    // Checks IsFull itself and does not rely on the button being disabled. If the search ends with
    // no hint shown, the gauge stays full and the player can press again.
    button->onClick.Subscribe([g] {
        LevelManager* lm = LevelManager::THIS.Get();
        HintRefillManager* m = g.Get();
        if (!lm || !m || !m->IsFull()) return;
        lm->ForcedSearch();
        // Spent only when a hint could be shown (not while the board moves).
        if (lm->ShownHint()) m->SetValue(0);
    });
}

// Adds nothing when Find yields no "Energy Limit", so the counter has to be built before this is
// called.
void BuildMovesLabel(GameObject* panel) {
    GameObject* energy = panel->Find("Energy Limit");
    if (!energy) return;
    GameObject* icon = DialogKit::UiObject("Limit Icon", panel, {40, 40},
                                           energy->rectTransform()->anchoredPosition + engine::Vector2{-78, 0});
    Picture(icon, "m3kit_moves_icon");
    icon->AddComponent<MovesLabel>()->sprites = {engine::Sprite("m3kit_moves_icon"), engine::Sprite("m3kit_time_icon")};
}

// Only the Image is disabled, not the object, so HandTutorial sits on an active object while the
// hand is out of sight.
void BuildTutorialHand(GameObject* field, M3TutorialManager* tutorial) {
    GameObject* hand = DialogKit::UiObject("Tutorial Hand", field, {56, 56});
    Picture(hand, "m3kit_hand")->SetEnabled(false);
    auto* h = hand->AddComponent<HandTutorial>();
    h->tutorialManager = engine::Handle<M3TutorialManager>(tutorial);
}

namespace {

std::string LayoutFolder() {
    // Creates the folder on demand, so saving and loading can both use it first. The error_code
    // overload does not throw; the path is returned whether or not the folder could be made.
    const std::filesystem::path folder =
        std::filesystem::path(engine::Application::Current().PersistentDataPath()) / "LevelDebugger";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

// Only on a settled board: a layout taken or painted mid-cascade is no layout.
LevelManager* SettledLevel() {
    LevelManager* level = LevelManager::THIS.Get();
    if (!level || level->gameStatus() != GameState::Playing || level->GetBoard().dragBlocked) return nullptr;
    // A level without a view passes this test, since nothing is being animated then.
    if (BoardView* v = level->view.Get(); v && v->Busy()) return nullptr;
    return level;
}

// Does nothing on an unsettled board, and logs only when SaveMap reports success.
void SaveLayout() {
    LevelManager* level = SettledLevel();
    if (!level) return;
    const Board& b = level->GetBoard();
    const std::string folder = LayoutFolder();
    if (LevelDebugger::SaveMap(folder, LayoutOf(b), b.maxCols, b.maxRows))
        engine::Log::Info("[LevelDebugger] Saved the layout of level " + std::to_string(level->levelNumber) + " to " +
                          folder);
}

// The order matters: the board is repainted first, then the controller's pending events go to the
// view, and only then does the search for runs start, on the new colours.
void LoadLayout() {
    LevelManager* level = SettledLevel();
    if (!level) return;
    Board& b = level->GetBoard();
    const int changed = ApplyLayout(b, LevelDebugger::LoadMap(LayoutFolder(), b.maxCols));
    if (BoardView* v = level->view.Get()) v->Play(level->Controller().TakeEvents());
    engine::Log::Info("[LevelDebugger] Loaded the layout: " + std::to_string(changed) + " pieces recoloured");
    // A painted layout may hold runs; they clear as after a booster.
    level->FindMatchDelay();
}

}  // namespace

// Outside development builds this is an empty call, so BuildButtons can call it without a
// condition of its own. The cast keeps the unused parameter from raising a warning.
void BuildLevelDebugger(GameObject* canvas) {
#ifdef DWELLORY_DEVELOPMENT
    GameObject* bar = DialogKit::UiObject("LevelDebugger", canvas, {310, 44}, {-80, 268});
    DialogKit::MakeButton(bar, "Save Layout", "m3kit_save_layout", {-78, 0}, DialogKit::ButtonStyle::Grey, {150, 42})
        ->onClick.Subscribe(SaveLayout);
    DialogKit::MakeButton(bar, "Load Layout", "m3kit_load_layout", {78, 0}, DialogKit::ButtonStyle::Grey, {150, 42})
        ->onClick.Subscribe(LoadLayout);
#else
    (void)canvas;
#endif
}

}  // namespace match_three
