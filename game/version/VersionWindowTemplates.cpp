// The templates of the update, update-reward and rate windows.
#include "game/version/VersionManager.h"
#include "game/version/WReviewApp.h"
#include "game/version/WUpdate.h"
#include "game/version/WUpdateReward.h"
#include "game/version/WindowParts.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"

namespace {

using WindowParts::Label;
using WindowParts::Node;

// The corner button closes the window through its controller.
void CloseOnClick(engine::GameObject* button, engine::GameObject* window) {
    // Window() adds the WindowController to the root before it returns, so the lookup finds it
    // here. The click handler outlives this call, so it holds a handle and tests it instead of
    // keeping a bare pointer to the controller.
    engine::Handle<WindowController> controller(window->GetComponent<WindowController>());
    button->GetComponent<engine::Button>()->onClick.Subscribe([controller] {
        if (auto* c = controller.Get()) c->CloseWindow();
    });
}

// Fills the two fields WUpdate::Start works on: the description text it translates and the close
// button it hides below the minimum version.
engine::GameObject* BuildUpdate(engine::GameObject* parent) {
    auto frame = WindowParts::Window(parent, "WUpdate", {580, 340}, "update_title", true);
    auto* window = frame.root->AddComponent<WUpdate>();
    // The empty key keeps Label from adding a LocalizedText; WUpdate::Start writes this text
    // itself from DescKey.
    auto* desc = Label(frame.background, "descText", "", 26, {500, 150}, {0, 30});
    window->descText = desc;
    window->closeButton = frame.closeButton;
    // WUpdate::OnButtonClick answers "update" alone, so without this subscription the class would
    // do nothing on a click of the corner button.
    CloseOnClick(frame.closeButton, frame.root);
    WindowParts::TextButton(frame.actionButtons, "update", "update_button", {0, 0});
    return frame.root;
}

engine::GameObject* BuildUpdateReward(engine::GameObject* parent) {
    // With closable false, frame.closeButton stays null and the window gets no corner button; "ok"
    // is the button that ends it.
    auto frame = WindowParts::Window(parent, "WUpdateReward", {540, 380}, "update_reward_title", false);
    auto* window = frame.root->AddComponent<WUpdateReward>();
    Label(frame.background, "Description", "update_reward_desc", 24, {480, 70}, {0, 90});
    auto* row = Node("Rewards", frame.background, {480, 130}, {0, -10});
    // Items get no position of their own in the row; the layout group places them, including the
    // copies made later.
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // One item is enough here, as WUpdateReward::Start instantiates it again for each further
    // reward. It finds the children by the names "Image" and "Count", so these must stay as they
    // are.
    auto* item = Node("Reward", row, {112, 124});
    auto* slot = item->AddComponent<engine::Image>(engine::Sprite("ui_slot"));
    slot->type = engine::Image::Type::Sliced;
    auto* image = Node("Image", item, {80, 80}, {0, 14});
    image->AddComponent<engine::Image>()->preserveAspect = true;
    auto* count = Label(item, "Count", "", 26, {100, 36}, {0, -42});
    count->font = engine::FontFace::Title;
    window->firstRewardItem = item;
    WindowParts::TextButton(frame.actionButtons, "ok", "update_reward_ok", {0, 0});
    return frame.root;
}

// No CloseOnClick is needed here, because WReviewApp::OnButtonClick handles "close" itself.
engine::GameObject* BuildReviewApp(engine::GameObject* parent) {
    auto frame = WindowParts::Window(parent, "WReviewApp", {620, 380}, "review_title", true);
    auto* window = frame.root->AddComponent<WReviewApp>();
    Label(frame.background, "Description", "review_desc", 24, {540, 100}, {0, 80});
    auto* row = Node("Stars", frame.background, {520, 96}, {0, -20});
    for (int i = 0; i < 5; ++i) {
        // The offset (i - 2) * 100 centres the five buttons on the row: -200, -100, 0, 100 and
        // 200.
        auto* button = Node("star_" + std::to_string(i + 1), row, {88, 88}, {(i - 2) * 100.0f, 0});
        button->AddComponent<engine::Image>(engine::Sprite("star_empty"));
        button->AddComponent<engine::Button>();
        // The lit star lies over the empty one as its child. It must not take raycasts, or it
        // would cover the button beneath, and it must stay a direct child, since WReviewApp::Start
        // reaches the button through parent().
        auto* lit = Node("Star", button, {88, 88});
        lit->AddComponent<engine::Image>(engine::Sprite("star"))->raycastTarget = false;
        window->stars.emplace_back(lit);
    }
    WindowParts::TextButton(frame.actionButtons, "rate", "review_rate", {0, 0});
    return frame.root;
}

}  // namespace

// Paths that already have a template are skipped, so a repeated call changes nothing and a
// template registered earlier under the same path is kept.
void VersionManager::RegisterWindowTemplates() {
    struct Entry {
        const char* path;
        engine::GameObject* (*build)(engine::GameObject*);
    };
    for (const Entry& e : {Entry{"Windows/AllScene/WUpdate", BuildUpdate},
                           Entry{"Windows/AllScene/WUpdateReward", BuildUpdateReward},
                           Entry{"Windows/Decor/WReviewApp", BuildReviewApp}})
        if (!engine::Resources::HasTemplate(e.path)) engine::Resources::RegisterTemplate(e.path, e.build);
}
