// Taps on a closing window: its buttons take none, so the confirm action of a
// double-tapped confirmation runs once.
#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "ui/WConfirmationData.h"

namespace {
// A confirmation window as small as can be: one "confirm" button.
class FakeConfirmation : public engine::ComponentOf<FakeConfirmation>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "FakeConfirmation";
    FakeConfirmation() = default;
    FakeConfirmation(const FakeConfirmation&) = delete;
    WConfirmationData data;
    void Awake() override {
        // The cast throws std::bad_any_cast for another type, so this window must be opened with a
        // WConfirmationData.
        RegisterMessage("InitWithData", [this](const std::any& a) { data = std::any_cast<WConfirmationData>(a); });
    }
    // The name is that of the pressed button's object. The action is handed to the close instead
    // of being called here, which is why it runs only after the animation.
    void OnButtonClick(const std::string& name) override {
        if (name == "confirm") WindowManager::Instance()->CloseActiveWindow(true, data.confirmAction);
    }
};
}  // namespace

TEST_F(WindowTest, ADoubleTapOnConfirmRunsTheActionOnce) {
    engine::Resources::RegisterTemplate("Windows/AllScene/WConfirmation", [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("template", parent, true);
        root->AddComponent<WindowController>();
        root->AddComponent<FakeConfirmation>();
        // The object must be called "confirm", because OnButtonClick compares that name.
        engine::GameObject::Create("confirm", root, true)->AddComponent<engine::Button>();
        return root;
    });
    int confirmed = 0;
    auto* w = manager->ShowWindow("AllScene/WConfirmation",
                                  WConfirmationData("t", "d", "yes", "no", [&] { ++confirmed; }, nullptr));
    Seconds(0.4f);
    auto* button = w->Find("confirm")->GetComponent<engine::Button>();

    // The first tap is accepted and starts the close animation.
    EXPECT_TRUE(button->Press());
    // One frame is a sixtieth of a second, so the second tap falls inside the close animation.
    Frames(1);
    EXPECT_FALSE(button->Press()) << "a closing window takes no taps";
    EXPECT_EQ(confirmed, 0) << "the action waits for the close animation";
    // 18 frames take the close past its end; only now may the counter have moved, and only by one.
    Seconds(0.3f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
}

// Closing makes a window refuse taps. One that is kept and shown again must have that undone, or
// its buttons would stay dead.
TEST_F(WindowTest, AWindowKeptAfterClosingTakesTapsAgainWhenShownAgain) {
    engine::Resources::RegisterTemplate("Windows/AllScene/WKept", [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("template", parent, true);
        root->AddComponent<WindowController>();
        engine::GameObject::Create("ok", root, true)->AddComponent<engine::Button>();
        return root;
    });
    auto* w = manager->ShowWindow("AllScene/WKept");
    Seconds(0.4f);
    // The second argument, false, keeps the window: it is only deactivated, so w and its
    // controller can still be used below.
    ControllerOf(w)->CloseWindow(true, false, {});
    Seconds(0.3f);
    // Stops the test if the window is still active, since showing it again would then prove
    // nothing.
    ASSERT_FALSE(w->activeSelf());
    ControllerOf(w)->ShowWindow();
    Seconds(0.4f);
    EXPECT_TRUE(w->Find("ok")->GetComponent<engine::Button>()->Press());
}
