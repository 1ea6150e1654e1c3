// The house's sliding panels: a repeated request leaves a moving panel
// alone, a hidden panel stays hidden, and a click on a panel that still
// slides reaches nothing (no "button_clicked" for the tutorial).
#include <gtest/gtest.h>

#include "HouseEngine.h"

#include "decor/scene/DecorPanel.h"
#include "decor/scene/DecorSceneController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "flow/start/ManagerRegistry.h"
#include "ui/panels/PanelController.h"

namespace {

// Drives a real DecorPanel and PanelController on one canvas object, with the scene controller on
// the canvas itself. The test asks the scene to show or hide the panel, steps frames, and reads
// position, active state and the names collected in events.
class DecorPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = StartHouseEngine("House");
        // The registry is shared by the whole process and the new hook captures this, so the old
        // hook is kept and put back in TearDown. Left in place, it would write into a fixture that
        // is gone.
        saved = ManagerRegistry::Instance().raiseDialogueEvent;
        ManagerRegistry::Instance().raiseDialogueEvent = [this](Core&, const std::string& name) { events.push_back(name); };
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        scene = canvas->gameObject()->AddComponent<DecorSceneController>();
        engine::GameObject* o = engine::GameObject::Create("Play Button", canvas->gameObject(), true);
        // This is the resting place that the slide has to end on, which the first test checks once
        // the panel stops.
        o->rectTransform()->anchoredPosition = {400, -250};
        slide = o->AddComponent<PanelController>();
        slide->hideDirection = PanelDirection::DOWN;
        panel = o->AddComponent<DecorPanel>();
        panel->scene = scene;
        panel->slide = slide;
        panel->shown = false;
        scene->playPanel = o;
        // Names raised while the scene was being put together must not count, since the tests
        // compare the list as a whole.
        events.clear();
    }
    void TearDown() override {
        ManagerRegistry::Instance().raiseDialogueEvent = saved;
        eng.reset();
        engine::Log::SetEcho(true);
    }
    void Seconds(float s) {
        // Counts 60 frames to a second and drops a part frame, so 0.2 s runs 12 frames and 0.7 s
        // runs 42.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) eng->RunFrame();
    }
    engine::Vector2 At() const { return panel->gameObject()->rectTransform()->anchoredPosition; }

    std::unique_ptr<engine::Engine> eng;
    std::function<void(Core&, const std::string&)> saved;
    std::vector<std::string> events;
    DecorSceneController* scene = nullptr;
    PanelController* slide = nullptr;
    DecorPanel* panel = nullptr;
};

TEST_F(DecorPanelTest, ASlidingPanelIgnoresClicksAndRepeatedRequests) {
    scene->SetShown(scene->playPanel, true);
    Seconds(0.2f);
    ASSERT_TRUE(panel->Sliding());
    const engine::Vector2 midway = At();
    scene->SetShown(scene->playPanel, true);  // no jump back to the start
    EXPECT_EQ(At(), midway);
    panel->OnButtonClick("observe");
    // The message is built only when the check fails, that is when events holds something, so
    // front() is not called on an empty list.
    EXPECT_TRUE(events.empty()) << "a click while sliding raised " << events.front();
    EXPECT_FALSE(scene->observing);

    // Together with the first 0.2 s this makes 0.8 s, enough for the slide to end and clicks to
    // count again.
    Seconds(0.6f);
    EXPECT_FALSE(panel->Sliding());
    EXPECT_EQ(At(), engine::Vector2(400, -250));
    panel->OnButtonClick("observe");
    EXPECT_EQ(events, std::vector<std::string>{"button_clicked"});
    EXPECT_TRUE(scene->observing);
}

TEST_F(DecorPanelTest, AHiddenPanelStaysHiddenAndAShownOneSlidesOut) {
    // Switched off directly rather than through the scene, so no slide is under way when the hide
    // request comes.
    panel->gameObject()->SetActive(false);
    scene->SetShown(scene->playPanel, false);
    Seconds(0.1f);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "no slide out of a panel already out of sight";
    scene->SetShown(scene->playPanel, true);
    Seconds(0.7f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    scene->SetShown(scene->playPanel, false);
    Seconds(0.1f);
    EXPECT_TRUE(panel->Sliding());
    Seconds(0.6f);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "out of sight once the slide ends";
}

}  // namespace
