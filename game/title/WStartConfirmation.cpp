/*
 * Shows the player's level and coins and offers two ways on: a reset followed by the next level,
 * or the decor scene with the record as it is. Both buttons are bound in Start to the names that
 * OnButtonClicked tells apart.
 */
#include "game/title/WStartConfirmation.h"

#include "flow/start/Core.h"
#include "game/title/NewGame.h"
#include "game/title/TitleActions.h"
#include "core/utilities/Utilities.h"
#include "economy/LevelingManager.h"

void WStartConfirmation::Start() {
    const PlayerData& record = TitleRecord();
    if (engine::Text* t = levelCompleteText.Get()) t->SetText(Utilities::AddCommas(record.currentLevelPlayed));
    if (engine::Text* t = coinsOwnedText.Get()) t->SetText(Utilities::AddCommas(static_cast<int>(record.totalCoins)));
    engine::Handle<WStartConfirmation> self(this);
    // A missing button is skipped; the name is a string literal, so the listener can keep the
    // pointer.
    auto bind = [self](engine::Button* button, const char* name) {
        if (!button) return;
        button->onClick.Subscribe([self, name] {
            if (WStartConfirmation* window = self.Get()) window->OnButtonClicked(name);
        });
    };
    bind(newGameBtn.Get(), "new_game");
    bind(continueBtn.Get(), "continue");
}

void WStartConfirmation::OnButtonClicked(const std::string& name) {
    PlayButtonClick();
    if (name == "new_game") {
        // The reset must come before PlayNextLevel, or the level would start from the old
        // progress.
        ResetToNewGameKeepingSettings();
        LevelingManager::PlayNextLevel();
    } else if (name == "continue") {
        if (Core* core = Singleton<Core>::Instance()) core->LoadScene(SceneID::DecorScene, {}, {}, true, false);
    }
}
