// The spin window drawn headless before and after a spin, for looking at by
// eye; only with DWELLORY_DAILY_SHOTS set to a folder to keep the pictures in.
#include <cstdlib>
#include <filesystem>

#include "CoreTestFixture.h"
#include "economy/windows/WSpinningWheel.h"
#include "engine/art/SpriteProvider.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "flow/start/SceneID.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogTemplates.h"

namespace {

class SpinWheelScreenshots : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterDialogTemplates();
        RegisterGameTemplates();
        ASSERT_TRUE(backend.Open({.headless = true}));
        engine::SpriteProvider::Instance().LoadManifests();
        eng->Scenes().Register(static_cast<int>(SceneID::DecorScene), "DecorScene", [] {
            if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
            engine::Canvas::Create("Canvas", 0);
        });
    }
    void TearDown() override {
        WSpinningWheel::random = nullptr;
        backend.Close();
        CoreWorld::TearDown();
    }
    void Shot(const char* folder, const std::string& name) {
        EXPECT_TRUE(backend.SaveScreenshot((std::filesystem::path(folder) / name).string()));
    }
    engine::SdlBackend backend;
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
