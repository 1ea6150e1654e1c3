// The skip button and the skip window drawn headless, for looking at by eye;
// only with DWELLORY_LEVELING_SHOTS set to a folder to keep the pictures in.
#include <cstdlib>

#include "ScreenshotWorld.h"
#include "economy/LevelingTemplates.h"
#include "ui/WindowManager.h"

namespace {

class SkipScreenshots : public ScreenshotWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        OpenScene(SceneID::Match3Scene, "Match3Scene", [](engine::Canvas& canvas) {
            engine::GameObject* skip = engine::Resources::Instantiate("AllScene/SkipButton", canvas.gameObject());
            skip->rectTransform()->anchoredPosition = {400, -200};
        });
    }
    void TearDown() override {
        // The skip window sets the time scale to 0 while it is open. The scale is static, so it is
        // put back for the tests that follow.
        engine::Time::timeScale = 1;
        ScreenshotWorld::TearDown();
    }
};

TEST_F(SkipScreenshots, TheGaugeAndTheWindowInTwoLanguages) {
    const char* keep = std::getenv("DWELLORY_LEVELING_SHOTS");
    if (!keep) GTEST_SKIP() << "set DWELLORY_LEVELING_SHOTS to keep the pictures";
    // Three gems are fewer than the five a paid skip costs, so the gem pictures show a skip the
    // player can't afford.
    WriteSave([](PlayerData& r) { r.totalGems = 3; });
    eng->Scenes().LoadScene(static_cast<int>(SceneID::Match3Scene));
    // Fifteen of the thirty seconds the gauge needs, so the picture shows it about half full.
    Frames(60 * 15);
    Shot(keep, "skip_gauge.png");
    for (const char* language : {"EN", "DE"}) {
        engine::Localization::Instance().SetLanguage(language);
        // With 0 used the window offers a free skip; with 3 used the free ones are gone and it
        // asks for gems.
        for (int used : {0, 3}) {
            SaveManager::playerData()->skipMinigameCount = used;
            WindowManager::Instance()->ShowWindow("AllScene/WSkipMiniGame");
            Frames(60);
            Shot(keep, std::string(used ? "skip_gems_" : "skip_free_") + language + ".png");
            WindowManager::Instance()->CloseActiveWindow(false);
            // Lets the closed window go before the next one is shown, so the pictures don't
            // overlap.
            Frames(30);
        }
    }
}

}  // namespace
