/*
 * Turns button names and key presses on the title screen into windows, web links or the envelope
 * animation. Awake fills the sprite table before Start first draws the view, and UpdateView runs
 * again when the language changes or the name window reports a change. Play takes one of three
 * routes, chosen from the player record. The cheat click works apart from this, on a counter it
 * shares with WCredits.
 */
#include "game/title/TitleSceneController.h"

#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "game/title/EnvelopeController.h"
#include "flow/start/LanguageChoice.h"
#include "core/player/PlayerName.h"
#include "game/title/TitleActions.h"
#include "game/title/WChangeName.h"
#include "game/title/WCredits.h"
#include "decor/scene/DecorSceneController.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/services/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/text/RichText.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"

namespace {
std::string Tr(std::string_view key) { return engine::Localization::Instance().Translate(key); }
}  // namespace

// Clearing first means the table holds nothing but the sheet's current sprites. UpdateView looks
// flags up in it by name, so it has to be filled before Start.
void TitleSceneController::Awake() {
    if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
    titleAtlas.clear();
    const engine::SpriteAtlas sheet = engine::SpriteAtlas::FromManifest(TitleSheet);
    for (const std::string& name : sheet.Names()) titleAtlas[name] = sheet.GetSprite(name);
}

void TitleSceneController::OnEnable() {
    languageToken = engine::Localization::Instance().onLanguageChanged.Subscribe(
        [this](const std::string&) { UpdateView(); });
}

// The callback holds a bare `this`, so it must not stay subscribed once the controller is gone.
// Keep this paired with OnEnable.
void TitleSceneController::OnDisable() {
    engine::Localization::Instance().onLanguageChanged.Unsubscribe(languageToken);
    languageToken = 0;
}

void TitleSceneController::Start() {
    if (Core* core = Singleton<Core>::Instance()) core->isLoadingScene = false;
    DecorSceneController::showMainMenu = true;
    UpdateView();
}

void TitleSceneController::UpdateView() {
    const PlayerData& record = TitleRecord();
    const std::string name = record.playerName.value_or("");
    if (engine::Text* welcome = playerNameTMP.Get()) {
        // The name is the player's own text inside rich text.
        welcome->SetText(Tr("welcome_txt1") + " " + (name.empty() ? Tr("welcome_txt2") : engine::EscapeRichText(name) + "!"));
    }
    if (engine::GameObject* button = languageButton.Get()) {
        if (engine::GameObject* flag = button->Find("Image"))
            if (auto* image = flag->GetComponent<engine::Image>()) {
                // A flag missing from the sheet leaves the old picture in place. Using find
                // matters, since operator[] would add an empty sprite under the unknown name.
                auto sprite = titleAtlas.find("flag-" + LanguageCodeOf(record.currentLanguage));
                if (sprite != titleAtlas.end()) image->sprite = sprite->second;
            }
    }
}

void TitleSceneController::Update() {
    Core* core = Singleton<Core>::Instance();
    if (core && core->_blockInput) return;
    WindowManager* windows = WindowManager::Instance();
    // Back asks about quitting just when no window is active; with one open, the key is left alone
    // here. The tooltip is hidden first so that it doesn't linger beside the new window.
    if (engine::Input::GetBackKeyDown() && windows && !windows->currentActiveWindow()) {
        if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideTooltipImmediately();
        ShowTitleWindow("Title/WConfirmExit");
    } else if (engine::Input::GetKeyDown("return") && windows) {
        engine::GameObject* top = windows->currentActiveWindow();
        // The window is recognised by its object name, which must match the one given in
        // BuildWChangeName.
        if (top && top->name == "WChangeName") top->BroadcastMessage("CompleteEnterName", {}, false);
    }
}

void TitleSceneController::OnButtonClicked(const std::string& btnName) {
    PlayButtonClick();
    if (btnName == "play") {
        OnPlay();
    } else if (btnName == "change_name") {
        OpenChangeName();
    } else if (btnName == "setting") {
        ShowTitleWindow("AllScene/WSettings");
    } else if (btnName == "language") {
        ShowTitleWindow("Title/WChangeLanguage");
    } else if (btnName == "achievement") {
        ShowTitleWindow("AllScene/WAchievement");
    } else if (btnName == "credit") {
        ShowTitleWindow("Title/WCredits");
    } else if (btnName == "facebook") {
        engine::Application::Current().OpenURL(TitleLinks::SocialPage);
    } else if (btnName == "more_game") {
        AskMoreGames();
    }
}

void TitleSceneController::OnPlay() {
    const PlayerData& record = TitleRecord();
    // The order matters: a player who has not yet been offered a name gets that window first, even
    // with levels played. After that, level 0 starts the envelope, and any other level asks
    // whether to continue or begin anew.
    if (!record.nameChangeOffered) {
        OpenChangeName();
    } else if (record.currentLevelPlayed == 0) {
        if (EnvelopeController* envelope = envelopeController.Get()) envelope->PlayEnvelopeAnimation();
    } else {
        ShowTitleWindow("Title/WStartConfirmation");
    }
}

void TitleSceneController::OpenChangeName() {
    engine::GameObject* window = ShowTitleWindow("Title/WChangeName");
    WChangeName* nameWindow = window ? window->GetComponent<WChangeName>() : nullptr;
    tmpWindow = nameWindow;
    if (!nameWindow) return;
    // The window keeps a handle instead of `this`, so a late name change after the controller is
    // destroyed does nothing.
    engine::Handle<TitleSceneController> self(this);
    nameWindow->OnChangeNameHandler = [self] {
        if (TitleSceneController* title = self.Get()) title->UpdateView();
    };
}

void TitleSceneController::AskMoreGames() {
    ShowInfoWindow(Tr("more_games_message"), Tr("more_games_title"), Tr("yes_exit"), [] {
        CloseTopWindow();
        engine::Application::Current().OpenURL(TitleLinks::MoreGamesPage);
    });
}

void TitleSceneController::OnCheatButtonClick() {
    int& count = WCredits::cheatCount;
    // The count moves here only once it is above 2. From 3, three clicks take it to 4, 5 and 6;
    // the third switches the cheat on and turns the logo. Later clicks stop at this line, so that
    // happens once per climb.
    if (count > 5) return;
    if (count > 2) ++count;
    engine::Log::Info("WCredits.cheat: " + std::to_string(count));
    if (count <= 5) return;
    Settings::cheatActivate = true;
    if (engine::GameObject* logo = gameTitle.Get()) {
        engine::Transform* t = logo->transform();
        engine::Tweens::To<float>([t] { return t->localRotation; }, [t](float r) { t->localRotation = r; }, 360.0f,
                                  1.0f)
            .SetTarget(logo);
    }
}
