/*
 * Runs the loading curtain from closing to opening. Core::LoadScene activates the object, sets
 * loadingAnimationDone and calls playAnimIn; Update sees the closing animation end and fires that
 * callback, which starts the load. setClickAnyWhereToContinue then swaps the status text for the
 * tap prompt, and OnPointerClick sets mouseClicked, which Core's loading routine waits for and
 * clears. playAnimOut starts the opening, and Update switches the object off at its end.
 */
#include "flow/scene/LoadingController.h"

#include "flow/start/Core.h"
#include "flow/start/SceneID.h"
#include "flow/start/StartJournal.h"
#include "core/utilities/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::Text* TextOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

std::string Translate(std::string_view key) { return engine::Localization::Instance().Translate(key); }


bool ShowsNoContent(int scene) {
    return scene == static_cast<int>(SceneID::DecorScene) || scene == static_cast<int>(SceneID::TitleScene);
}

}  // namespace

void LoadingController::Awake() {
    // Starts out as an open curtain: Update can report the first closing, and acts on the end of
    // an opening only after a closing has finished.
    isDoneTweenIn = false;
    isDoneTweenOut = true;
    // Start-up's order check notes when the curtain comes to life.
    StartJournal::Record(kTypeName);
    BuildFrame();
}

void LoadingController::ShowContentFor(int scene) {
    if (engine::GameObject* c = content.Get()) c->SetActive(!ShowsNoContent(scene));
}

void LoadingController::PlayState(const char* state) {
    engine::Animator* anim = animator.Get();
    if (!anim) return;
    // Update turns the animator off once the curtain is down, so it has to be on again before the
    // opening can play.
    if (!anim->enabled()) anim->SetEnabled(true);
    anim->Play(state);
}

void LoadingController::playAnimIn(int scene) {
    BuildLook();
    ShowContentFor(scene);
    PlayState(kClosingState);
    engine::SoundManager::Instance().PlaySound("rollup_shade");
    if (engine::Text* status = TextOf(loadingText)) {
        // A prompt fade left from an earlier load would go on changing the alpha and then put
        // "tap_to_continue" over this text.
        engine::Tweens::KillTarget(loadingText.Get());
        status->color.a = 1;
        status->SetText(Translate("loading_txt"));
    }
    // Lets setClickAnyWhereToContinue work once more for this load.
    isSetToContinue = false;
}

void LoadingController::playAnimOut(int scene) {
    BuildLook();
    ShowContentFor(scene);
    engine::SoundManager::Instance().PlaySound("rollup_shade");
    PlayState(kOpeningState);
}

void LoadingController::Update() {
    engine::Animator* anim = animator.Get();
    // Normalized time above 1 means the state has played through once; until then there is nothing
    // to do.
    if (!anim || !anim->enabled() || anim->NormalizedTime() <= 1) return;
    if (anim->IsInState(kClosingState) && !isDoneTweenIn) {
        isDoneTweenIn = true;
        isDoneTweenOut = false;
        anim->SetEnabled(false);  // the curtain stays down
        // One load, one start: a curtain closed again later must not start
        // the old load a second time.
        auto done = std::move(loadingAnimationDone);
        // A moved-from std::function has an unspecified value, hence the explicit null; doing it
        // before the call also keeps a callback that done itself may set.
        loadingAnimationDone = nullptr;
        if (done) engine::Invoke("[LoadingController] loadingAnimationDone", done);
    } else if (anim->IsInState(kOpeningState) && !isDoneTweenOut) {
        isDoneTweenIn = false;
        isDoneTweenOut = true;
        gameObject()->SetActive(false);
        if (engine::GameObject* c = content.Get()) c->SetActive(false);
    }
}

void LoadingController::setClickAnyWhereToContinue() {
    // Core's loading routine may call this every frame once progress reaches 0.9; without the
    // guard the fade would restart each time.
    if (isSetToContinue) return;
    isSetToContinue = true;
    BuildLook();
    engine::Text* status = TextOf(loadingText);
    if (!status) return;
    engine::Handle<engine::Text> text = status;
    engine::Tweens::KillTarget(loadingText.Get());
    engine::UiTweens::Fade(*status, 0, 0.3f)
        .SetUpdate(true)
        .SetTarget(loadingText.Get())
        .OnComplete([text, target = loadingText] {
            // The text may be destroyed during the 0.3 second fade, so it is reached through a
            // handle and checked.
            engine::Text* t = text.Get();
            if (!t) return;
            t->SetText(Translate("tap_to_continue"));
            engine::UiTweens::Fade(*t, 1, 0.3f).SetUpdate(true).SetTarget(target.Get());
        });
}

void LoadingController::OnPointerClick(engine::PointerEventData&) {
    engine::SoundManager::Instance().PlaySound("button_click");
    // Outside a load a click only makes the sound. The flag stays set until the loading routine
    // clears it, so a tap made before its wait begins ends that wait at once.
    if (Core* core = Singleton<Core>::Instance(); core && core->isLoadingScene) mouseClicked = true;
}

void LoadingController::setText(const std::string& scene, int level, const engine::Sprite& image,
                                const std::string& /*gameMode*/) {
    BuildLook();
    const bool match3 = scene == "Match 3";
    if (engine::GameObject* picture = sceneImage.Get()) {
        if (auto* img = picture->GetComponent<engine::Image>()) {
            img->sprite = image;
            img->SetNativeSize();
            // Match-three pictures keep their native size; others are fitted to 1024 by 450.
            if (!match3) Utilities::FitImageIntoRect(*img, 1024, 450);
        }
    }
    if (engine::GameObject* m3 = M3Image.Get()) m3->SetActive(match3);
    if (engine::Text* title = TextOf(sceneText)) title->SetText(Translate(Utilities::TitleCaseToSnakeCase(scene)));

    // Without a source the mode counts as "Story": level 12 gives the translated level word with
    // 12 on the next line, and level 0 gives "Opening". An "Event" at level 0 still reads "Event".
    const std::string mode = levelModeSource ? levelModeSource() : "Story";
    std::string line;
    if (mode == "Event") line = "Event";
    else if (mode == "Minigame") line = match3 ? "Blueprint" : "Minigame";
    else line = Translate("level_txt") + "\n" + std::to_string(level);
    if (level == 0 && mode == "Story") line = "Opening";
    if (engine::Text* levelLine = TextOf(levelText)) levelLine->SetText(line);
}
