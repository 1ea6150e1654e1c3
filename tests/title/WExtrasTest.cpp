// The extras window: its first four buttons name the four modes in the log,
// a fifth is left alone, and a name it does not know logs nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/title/WExtras.h"

namespace {

// Runs the window on a bare engine with one empty scene and records each log message, since the
// log is where a mode press shows its effect.
class WExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = std::make_unique<engine::Engine>(nullptr, engine::Engine::Options{true});
        eng->Scenes().Register(0, "Title", [] {});
        eng->Scenes().LoadScene(0);
        eng->RunFrame();
        // Added after the first frame, so messages from the engine's start do not reach the list.
        token = engine::Log::AddListener([this](const engine::LogMessage& m) { logged.push_back(m.text); });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it goes first; a message logged while
        // the engine shuts down must not reach it. The echo is switched back on last because the
        // log outlives the test.
        engine::Log::RemoveListener(token);
        eng.reset();
        engine::Log::SetEcho(true);
    }
    std::unique_ptr<engine::Engine> eng;
    int token = 0;
    std::vector<std::string> logged;
};

TEST_F(WExtrasTest, TheFirstFourButtonsLogTheirModes) {
    engine::GameObject* window = engine::GameObject::Create("WExtras");
    engine::GameObject* content = engine::GameObject::Create("content", window);
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 5; ++i)
        buttons.push_back(engine::GameObject::Create("Mode" + std::to_string(i), content, true)
                              ->AddComponent<engine::Button>());
    // The content is assigned before the next frame, because Start reads it when it wires the
    // buttons.
    auto* extras = window->AddComponent<WExtras>();
    extras->content = content;
    eng->RunFrame();  // Start wires the buttons

    const std::vector<std::string> expected = {"CLASSIC", "MEMORY", "SURVIVAL", "MEMORY FLASH"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Cleared before each press, so the comparison also fails if a button logs twice or logs a
        // second mode.
        logged.clear();
        buttons[i]->Press();
        EXPECT_EQ(logged, std::vector<std::string>{expected[i]}) << i;
    }
    // One clear serves both calls: neither the fifth button nor the unknown name may add a
    // message.
    logged.clear();
    buttons[4]->Press();
    extras->OnButtonClicked("arcade");
    EXPECT_TRUE(logged.empty());
}

// A mode belongs to the child's position, not to a running count of buttons: the label takes place
// 0 without a button, so the button at place 1 must still log MEMORY. The second component has no
// content and must get through the same frame.
TEST_F(WExtrasTest, FewerButtonsOrNoContentAreNoFault) {
    engine::GameObject* window = engine::GameObject::Create("WExtras");
    engine::GameObject* content = engine::GameObject::Create("content", window);
    engine::GameObject::Create("Label", content, true);  // no button on the first child
    auto* modes = engine::GameObject::Create("Memory", content, true)->AddComponent<engine::Button>();
    auto* extras = window->AddComponent<WExtras>();
    extras->content = content;
    window->AddComponent<WExtras>();  // a second copy without content
    eng->RunFrame();
    logged.clear();
    modes->Press();
    EXPECT_EQ(logged, std::vector<std::string>{"MEMORY"}) << "the second child stays the memory mode";
}

}  // namespace
