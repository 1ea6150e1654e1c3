/*
 * Plays the opening of the intro letter and starts the first level from it. PlayEnvelopeAnimation
 * shows the envelope and grows it in; when that tween completes, OnEnvelopeOpen brings out the
 * letter, whose play button leads to PlayCobweb. Close hides both, which leaves them ready for
 * another opening.
 */
#include "game/title/EnvelopeController.h"

#include "game/title/TitleActions.h"
#include "economy/LevelingManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"

void EnvelopeController::PlayEnvelopeAnimation() {
    PlayTitleSound("paper_turn");
    gameObject()->SetActive(true);
    const engine::Localization& texts = engine::Localization::Instance();
    // Both texts are translated at every opening, so they follow the language chosen by then. A
    // missing label is skipped.
    if (engine::Text* t = letterText.Get()) t->SetText(texts.Translate("letter_txt"));
    if (engine::Text* t = playButtonText.Get()) t->SetText(texts.Translate("play_txt"));

    // The opening: the envelope grows in, then the letter rises out of it.
    engine::Transform* t = transform();
    t->localScale = {0.3f, 0.3f, 1};
    engine::Handle<EnvelopeController> self(this);
    engine::Tweens::To<float>([t] { return t->localScale.x; }, [t](float s) { t->localScale = {s, s, 1}; }, 1.0f,
                              OpeningSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(gameObject())
        .SetUpdate(true)
        .OnComplete([self] {
            if (EnvelopeController* envelope = self.Get()) envelope->OnEnvelopeOpen();
        });
}

void EnvelopeController::OnEnvelopeOpen() {
    engine::Canvas* canvas = letter.Get();
    if (!canvas) return;
    // The title canvas has order 0, so 3 lifts the letter above it and the envelope.
    canvas->sortingOrder = 3;
    canvas->gameObject()->SetActive(true);
    canvas->transform()->SetAsLastSibling();
}

void EnvelopeController::PlayCobweb() {
    PlayButtonClick();
    PlayerData& record = TitleRecord();
    // The list of shown dialogues may be absent or empty, so both are checked. Only entry 0 is
    // cleared, and this happens before the level starts.
    if (record.dialogueShowed && !record.dialogueShowed->empty()) (*record.dialogueShowed)[0] = false;
    LevelingManager::PlayNextLevel();
    // The scene change takes the letter away; should the load be refused,
    // the title answers again.
    Close();
}

void EnvelopeController::Close() {
    if (engine::Canvas* canvas = letter.Get()) canvas->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}
