// The spin window drawn headless before and after a spin, for looking at by
// eye; only with DWELLORY_DAILY_SHOTS set to a folder to keep the pictures in.
#include <cstdlib>

#include "ScreenshotWorld.h"
#include "economy/windows/WSpinningWheel.h"
#include "ui/WindowManager.h"

namespace {

class SpinWheelScreenshots : public ScreenshotWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        OpenScene(SceneID::DecorScene, "DecorScene");
    }
    void TearDown() override {
        WSpinningWheel::random = nullptr;
        ScreenshotWorld::TearDown();
    }
};

TEST_F(SpinWheelScreenshots, BeforeAndAfterTheSpinInTwoLanguages) {
    const char* keep = std::getenv("DWELLORY_DAILY_SHOTS");
    if (!keep) GTEST_SKIP() << "set DWELLORY_DAILY_SHOTS to keep the pictures";
    eng->Scenes().LoadScene(static_cast<int>(SceneID::DecorScene));
    Frames(60 * 3);
    for (const char* language : {"EN", "DE"}) {
        engine::Localization::Instance().SetLanguage(language);
        SaveManager::playerData()->spinWheelturned = false;
        WSpinningWheel::random = [](int bound) { return bound == 1000 ? 450 : 0; };  // "300 Money"
        engine::GameObject* window = WindowManager::Instance()->ShowWindow("Decor/WSpinningWheel");
        Frames(60);
        Shot(keep, std::string("spin_before_") + language + ".png");
        window->GetComponent<WSpinningWheel>()->OnButtonClick("spin");
        Frames(60 * 8);
        Shot(keep, std::string("spin_after_") + language + ".png");
        WindowManager::Instance()->CloseActiveWindow(false);
        Frames(30);
    }
}

}  // namespace
