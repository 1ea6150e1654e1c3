/*
 * Builds the fake windows the tests open, by registering a function that the engine's resources
 * run when a window is instantiated. The options decide which components the root gets, so a test
 * can leave out the controller or the journal.
 */
#include "WindowFixture.h"

#include "ui/WindowControllerEscapeInterceptor.h"

void WindowTest::RegisterFakeWindow(const std::string& path, FakeWindowOptions options) {
    // The options are captured by value because the function runs later, when the parameter no
    // longer exists.
    engine::Resources::RegisterTemplate("Windows/" + path, [options](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("template", parent, true);
        root->rectTransform()->sizeDelta = {400, kWindowHeight};
        auto* panel = engine::GameObject::Create("Background", root, true);
        auto* slate = engine::GameObject::Create("Upper Slate", root, true);
        engine::GameObject::Create("Close Button", root, true);
        engine::GameObject::Create("ActionButtons", root, true);
        // Without a controller the children still exist, but the manager has nothing to put on its
        // stack.
        if (options.withController) {
            auto* c = root->AddComponent<WindowController>();
            c->background = engine::Handle<engine::Transform>(panel->transform());
            c->upperSlate = engine::Handle<engine::RectTransform>(slate->rectTransform());
        }
        if (options.withEscapeInterceptor) root->AddComponent<WindowControllerEscapeInterceptor>();
        if (options.withJournal) root->AddComponent<MessageJournal>();
        return root;
    });
}
