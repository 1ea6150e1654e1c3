// The skip button and the skip window drawn headless, for looking at by eye;
// only with DWELLORY_LEVELING_SHOTS set to a folder to keep the pictures in.
#include <cstdlib>
#include <filesystem>

#include "CoreTestFixture.h"
#include "economy/LevelingTemplates.h"
#include "engine/art/SpriteProvider.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "flow/start/SceneID.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogTemplates.h"

namespace {

class SkipScreenshots : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterDialogTemplates();
        RegisterGameTemplates();
        ASSERT_TRUE(backend.Open({.headless = true}));
        engine::SpriteProvider::Instance().LoadManifests();
        eng->Scenes().Register(static_cast<int>(SceneID::Match3Scene), "Match3Scene", [] {
            if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
            engine::Canvas* canvas = engine::Canvas::Create("Canvas", 0);
            engine::GameObject* skip = engine::Resources::Instantiate("AllScene/SkipButton", canvas->gameObject());
            skip->rectTransform()->anchoredPosition = {400, -200};
        });
    }
    void TearDown() override {
        backend.Close();
        engine::Time::timeScale = 1;
        CoreWorld::TearDown();
    }
    void Shot(const char* folder, const std::string& name) {
        EXPECT_TRUE(backend.SaveScreenshot((std::filesystem::path(folder) / name).string()));
    }
    engine::SdlBackend backend;
};

TEST_F(SkipScreenshots, TheGaugeAndTheWindowInTwoLanguages) {
    const char* keep = std::getenv("DWELLORY_LEVELING_SHOTS");
    if (!keep) GTEST_SKIP() << "set DWELLORY_LEVELING_SHOTS to keep the pictures";
    WriteSave([](PlayerData& r) { r.totalGems = 3; });
    eng->Scenes().LoadScene(static_cast<int>(SceneID::Match3Scene));
    Frames(60 * 15);
    Shot(keep, "skip_gauge.png");
    for (const char* language : {"EN", "DE"}) {
        engine::Localization::Instance().SetLanguage(language);
        for (int used : {0, 3}) {
            SaveManager::playerData()->skipMinigameCount = used;
            WindowManager::Instance()->ShowWindow("AllScene/WSkipMiniGame");
            Frames(60);
            Shot(keep, std::string(used ? "skip_gems_" : "skip_free_") + language + ".png");
            WindowManager::Instance()->CloseActiveWindow(false);
            Frames(30);
        }
    }
}

}  // namespace
