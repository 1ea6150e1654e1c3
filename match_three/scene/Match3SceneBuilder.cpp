/*
 * Assembles the match-three scene in code: sounds, camera, canvas, controller, level, board,
 * tutorial, side panel, banners and buttons. BuildMatch3Scene sets the order, and the helpers
 * above it each build one area under the parent they are given. Parts are joined by assigning
 * fields on the LevelManager, the controller and the tutorial manager, so those components must
 * exist before the helpers that use them run. Some links go by object name instead, so renaming an
 * object can break a lookup elsewhere.
 */
#include "match_three/scene/Match3SceneBuilder.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Settings.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/Counter_.h"
#include "match_three/scene/ProgressBarScript.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/M3TutorialManager.h"
#include "match_three/scene/Match3KitHud.h"
#include "match_three/scene/Match3SceneController.h"
#include "ui/dialogs/DialogKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using match_three::BoardView;

namespace {

constexpr Color kInk = Color::RGBA8(92, 58, 33);

// Sliced pictures stretch to their box with the borders kept, so they give up the aspect ratio;
// plain ones keep it. Raycasts are off in both cases, so these pictures never take a press.
engine::Image* Picture(GameObject* o, const std::string& sprite, bool sliced = false) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = !sliced;
    image->raycastTarget = false;
    if (sliced) image->type = engine::Image::Type::Sliced;
    return image;
}

// `size` and `at` belong to an outer box named "<name> Box"; the label inside it carries the plain
// name. Search for the right one of the two when looking a caption up.
engine::Text* Caption(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize,
                      const std::string& key, Color color = kInk) {
    GameObject* box = DialogKit::UiObject(name + " Box", parent, size, at);
    engine::Text* t = DialogKit::Label(box, name, fontSize, color, key, true);
    return t;
}

// Puts the text and its Counter_ on one object that bears the plain name, with no box around it as
// Caption has. No string is set here. The name matters: BuildMovesLabel looks for "Energy Limit".
engine::Text* Counter(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
    GameObject* o = DialogKit::UiObject(name, parent, size, at);
    auto* t = o->AddComponent<engine::Text>();
    t->font = engine::FontFace::Title;
    t->fontSize = fontSize;
    t->color = Color::White();
    t->outline = {3, DialogKit::kTitleOutline};
    t->wrap = false;
    o->AddComponent<match_three::Counter_>();
    return t;
}

// Builds the panel left of the board. Positions are relative to the parent: the panel is 250 wide
// around x = -372, so it runs from -497 to -247, just inside the left edge of the 1024-wide level
// at -512.
void BuildDisplay(GameObject* canvas, match_three::LevelManager* level) {
    GameObject* panel = DialogKit::UiObject("Level Panel", canvas, {250, 540}, {-372, -10});
    Picture(panel, "m3_panel", true);
    // The tutorial points at the moves and at the drop gauge by these names.
    GameObject* moves = DialogKit::UiObject("Total Moves Count Container", panel, {220, 100}, {0, 207});
    Caption(moves, "Moves Caption", {220, 34}, {0, 21}, 24, "m3_moves");
    Counter(moves, "Energy Limit", {200, 60}, {0, -21}, 46);
    Caption(panel, "Score Caption", {220, 30}, {0, 136}, 22, "m3_score");
    Counter(panel, "Score", {200, 40}, {0, 104}, 30);
    match_three::BuildMovesLabel(panel);

    // The goal: a stamp to bring down, the customer who wants it, its coins.
    GameObject* goal = DialogKit::UiObject("IngrObject", panel, {230, 190}, {0, -30});
    Caption(goal, "Goal Caption", {220, 30}, {0, 78}, 22, "m3_goal");
    // "IngrObject", "Ingr1" and "Container" form the path by which BuildMatch3Scene finds the
    // stamp's target; change the names or the nesting only together with that lookup.
    GameObject* slot = DialogKit::UiObject("Ingr1", goal, {220, 150}, {0, -14});
    Picture(slot, "m3_goal_slot", true);
    GameObject* container = DialogKit::UiObject("Container", slot, {70, 70}, {-58, 18});
    Picture(DialogKit::UiObject("Image", container, {64, 64}), "m3_ingredient_1");
    Picture(DialogKit::UiObject("Char", slot, {70, 70}, {52, 18}), "char_1");
    Counter(slot, "TargetIngr1", {90, 36}, {-58, -40}, 26);
    GameObject* coin = DialogKit::UiObject("CoinText", slot, {110, 36}, {52, -40});
    auto* coinText = coin->AddComponent<engine::Text>();
    coinText->font = engine::FontFace::Title;
    coinText->fontSize = 22;
    coinText->color = Color::RGBA8(255, 214, 64);
    coinText->outline = {2, DialogKit::kTitleOutline};
    coinText->wrap = false;
    // The level keeps the whole goal block, not its single counters.
    level->ingrObject = goal;

    // The drop gauge: how close the next stamp is, with two star marks.
    Caption(panel, "Drop Caption", {220, 28}, {0, -150}, 20, "m3_next_stamp");
    GameObject* gauge = DialogKit::UiObject("Drop Bar", panel, {200, 26}, {0, -186});
    Picture(gauge, "m3_gauge_back", true);
    GameObject* fill = DialogKit::UiObject("Fill", gauge, {196, 22});
    auto* fillImage = Picture(fill, "m3_gauge_fill");
    // Picture has just turned the aspect ratio on; a gauge has to cover its full 196 by 22 box, so
    // it is turned off again. The bar starts empty.
    fillImage->preserveAspect = false;
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillAmount = 0;
    fill->AddComponent<match_three::ProgressBarScript>();
    // The marks are named "Star 1" and "Star 2". They get no position here, so both start at the
    // same spot on the gauge.
    for (int i = 0; i < 2; ++i) {
        GameObject* mark = DialogKit::UiObject("Star " + std::to_string(i + 1), gauge, {26, 26});
        Picture(mark, "star_icon");
    }
}

// Both banners are built hidden and handed to the level. For the first, the level also gets the
// text object, which has no string yet; the second has a fixed caption, so the object alone is
// enough.
void BuildBanners(GameObject* canvas, match_three::LevelManager* level) {
    GameObject* banner = DialogKit::UiObject("PreCompleteBanner", canvas, {620, 120}, {0, 20});
    Picture(banner, "m3_banner", true);
    GameObject* textBox = DialogKit::UiObject("Text", banner, {580, 100});
    auto* t = textBox->AddComponent<engine::Text>();
    t->font = engine::FontFace::Title;
    t->fontSize = 40;
    t->color = Color::White();
    t->outline = {4, DialogKit::kTitleOutline};
    banner->SetActive(false);
    level->preCompleteBanner = banner;
    level->bannerText = t;

    // Centred on x = 110, the same as the board, whereas the other banner is centred on the whole
    // canvas.
    GameObject* noMoves = DialogKit::UiObject("NoMoreMatches", canvas, {560, 100}, {110, 20});
    Picture(noMoves, "m3_banner", true);
    GameObject* noMovesBox = DialogKit::UiObject("Text Box", noMoves, {520, 90});
    DialogKit::Label(noMovesBox, "Text", 34, Color::White(), "no_more_matches", true)->outline = {3, DialogKit::kTitleOutline};
    noMoves->SetActive(false);
    level->noMatchesBanner = noMoves;
}

// Needs a finished LevelManager, because the booster bar adds to its list and the hint gauge
// subscribes to its events.
void BuildButtons(GameObject* canvas, match_three::LevelManager* level, match_three::Match3SceneController* controller) {
    GameObject* pause = DialogKit::UiObject("pause", canvas, {60, 60}, {462, 196});
    auto* image = pause->AddComponent<engine::Image>(engine::Sprite("m3_pause"));
    image->preserveAspect = true;
    // No click handler is attached here, neither to this button nor to the cheat buttons below.
    pause->AddComponent<engine::Button>();
    match_three::BuildBoostBar(canvas, level);
    match_three::BuildHintGauge(canvas, level);
    match_three::BuildLevelDebugger(canvas);
    // Read once while the scene is built: changing the setting later neither adds nor removes the
    // buttons of a scene that is already open.
    if (!Settings::cheatActivate) return;
    // Above the board (the boosters fill the column on the right), beside
    // the level debugger of development builds.
    GameObject* cheats = DialogKit::UiObject("Cheats", canvas, {320, 50}, {258, 268});
    // The three buttons do not exist yet at this point, so the component cannot look them up while
    // it is being created.
    cheats->AddComponent<match_three::Match3CheatButtons>()->controller = controller;
    // Three buttons of 100 at a pitch of 108 leave gaps of 8 and take 316 of the 320 units. The
    // row starts at x = 98, clear of the level debugger, which ends at 75.
    DialogKit::MakeButton(cheats, "skip_level", "m3_cheat_win", {-108, 0}, DialogKit::ButtonStyle::Grey, {100, 44});
    DialogKit::MakeButton(cheats, "increase_move", "m3_cheat_more", {0, 0}, DialogKit::ButtonStyle::Grey, {100, 44});
    DialogKit::MakeButton(cheats, "decrease_move", "m3_cheat_less", {108, 0}, DialogKit::ButtonStyle::Grey, {100, 44});
}

}  // namespace

void BuildMatch3Scene() {
    // The combo clicks rise with each step of a cascade.
    engine::SoundManager& sounds = engine::SoundManager::Instance();
    // The sound manager is a shared instance that may already hold the group, for example when the
    // scene is built a second time, so it is registered only when missing.
    if (!sounds.Group("click"))
        sounds.RegisterGroup("click", {"click_1", "click_2", "click_3", "click_4", "click_5", "click_6", "click_7"});

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();

    engine::Canvas* canvas = engine::Canvas::Create("Canvas", 0);
    GameObject* root = canvas->gameObject();
    // The controller first: its creation runs start-up.
    root->tag = "GameController";
    auto* controller = root->AddComponent<match_three::Match3SceneController>();

    // Picture keeps the aspect ratio by default; the background has to cover the whole 1024 by 600
    // area, so it is turned off.
    Picture(DialogKit::UiObject("Background", root, {1024, 600}), "m3_background")->preserveAspect = false;

    GameObject* levelObject = DialogKit::UiObject("Level", root, {1024, 600});
    auto* level = levelObject->AddComponent<match_three::LevelManager>();

    // Room for eight cells each way. The frame around it is 24 larger, which leaves a border of 12
    // on every side of the board.
    const float side = 8 * BoardView::kCell;
    GameObject* field = DialogKit::UiObject("GameField", levelObject, {side + 24, side + 24}, {110, -22});
    Picture(field, "m3_board_back", true);
    GameObject* board = DialogKit::UiObject("Board", field, {side, side});
    auto* view = board->AddComponent<BoardView>();
    level->view = view;
    level->gameField = field;

    // The tutorial's dark veil sits between the squares and the pieces.
    GameObject* veil = DialogKit::UiObject("Tutorial", board, {side, side});
    veil->AddComponent<engine::Image>(engine::Sprite("ui_white"))->color = Color(0, 0, 0, 0.55f);
    veil->SetSiblingIndex(1);
    // Hidden until the tutorial needs it. That is why the manager below is added to the level
    // object and not to the veil, which starts inactive.
    veil->SetActive(false);
    auto* tutorial = levelObject->AddComponent<match_three::M3TutorialManager>();
    tutorial->tutorial = veil;
    // The level and the controller both point at the same manager; the automation command for the
    // tutorial move reads it through the level.
    level->tutorial = tutorial;
    controller->m3TutManager = tutorial;
    match_three::BuildTutorialHand(field, tutorial);

    // Must come before the lookup below, which searches for objects this call creates.
    BuildDisplay(levelObject, level);
    // The stamp flies from the board to the goal's picture.
    if (GameObject* stamp = levelObject->Find("Level Panel/IngrObject/Ingr1/Container")) {
        const auto centre = [](GameObject* o) { return o->rectTransform()->WorldRect().center(); };
        // Stored relative to the board's centre and worked out once, so moving the panel or the
        // board later would leave it stale. Adding up the offsets used here at a canvas scale of
        // 1, the container is at (-430, -36) and the board at (110, -22), which gives (-540, -14).
        view->goalPoint = centre(stamp) - centre(board);
    }
    // The banners and buttons hang on the canvas root, not on the level object, so they are not
    // children of "Level" and a lookup from there does not find them.
    BuildBanners(root, level);
    BuildButtons(root, level, controller);
}
