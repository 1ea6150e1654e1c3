/*
 * Slides a panel between the positions from SlideStops by tweening its anchored position, with its
 * raycasts off while it moves. TweenIn and TweenOut both end any running slide, refresh the
 * button's visibility and give StartSlide a completion that restores raycasts and settles the
 * state flags. A global panel is also entered in the shared WidgetServices tween list for the
 * length of the slide.
 */
#include "ui/panels/PanelController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "ui/widgets/WidgetServices.h"

namespace {
// The seventh tutorial event unlocks the map; the spin wheel comes after ten levels.
constexpr int kMapDialogueIndex = 6;
// Compared with ">", so a value of 10 is the first to show the wheel.
constexpr int kSpinwheelAfterLevel = 9;
}  // namespace

void PanelController::Awake() { EnsureCreated(); }

void PanelController::EnsureCreated() {
    // The design position may be read only once, before a slide has moved the panel; a later
    // reading would take a shifted place as the origin of every stop.
    if (created) return;
    created = true;
    v2Dir = GetDirectionFromPanelDirection(hideDirection);
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    rectTransform = gameObject()->rectTransform();
    if (rectTransform) initialPosition = rectTransform->anchoredPosition;
}

engine::Vector2 PanelController::GetDirectionFromPanelDirection(PanelDirection) const {
    return PanelDirectionVector(hideDirection);
}

PanelSlideStops PanelController::Stops() {
    // A panel built in code gets its direction after creation.
    v2Dir = GetDirectionFromPanelDirection(hideDirection);
    return SlideStops(initialPosition, v2Dir, static_cast<float>(hideDistance), startInside);
}

void PanelController::KillSlide() {
    if (rectTransform) engine::Tweens::KillTarget(engine::ObjectHandle(rectTransform.Get()));
    UnlistGlobal();
}

void PanelController::ListGlobal() {
    // The listedGlobal flag keeps the panel to one entry, which is why UnlistGlobal can stop at
    // its first match.
    if (!isGlobal || listedGlobal || !rectTransform) return;
    if (auto* list = WidgetServices::GlobalTweens()) {
        list->emplace_back(std::in_place_type<engine::HandleId>, rectTransform.Id());
        listedGlobal = true;
    }
}

void PanelController::UnlistGlobal() {
    if (!listedGlobal) return;
    listedGlobal = false;
    auto* list = WidgetServices::GlobalTweens();
    if (!list) return;
    const engine::HandleId id = rectTransform.Id();
    auto listed = [id](const engine::TweenId& entry) {
        // The list holds a variant, so entries of another kind give null here and are passed over.
        const auto* handle = std::get_if<engine::HandleId>(&entry);
        return handle && *handle == id;
    };
    if (auto it = std::find_if(list->begin(), list->end(), listed); it != list->end()) list->erase(it);
}

void PanelController::SetBlocksRaycasts(bool value) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = value;
}

void PanelController::StartSlide(engine::Vector2 to, engine::Ease ease, Action onComplete) {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) {
        // Nothing to move: finish at once so callers waiting on the slide go on.
        if (onComplete) onComplete();
        return;
    }
    engine::UiTweens::AnchorPos(*rect, to, kSlideSeconds)
        .SetEase(ease)
        .SetId(rectTransform)
        .SetUpdate(!timeScaleDependent)
        .OnComplete(std::move(onComplete));
    ListGlobal();
}

void PanelController::TweenIn(Action onComplete) {
    isTweening = true;
    KillSlide();
    gameObject()->SetActive(true);
    // Covers a call that arrives before Awake has run.
    EnsureCreated();
    UpdateButtons();
    const PanelSlideStops stops = Stops();
    // Jumps to the hidden stop even if an earlier slide was cut off halfway, so a slide in covers
    // the full distance.
    if (rectTransform) rectTransform->anchoredPosition = stops.inFrom;
    SetBlocksRaycasts(false);
    StartSlide(stops.inTo, engine::Ease::OutSine, [this, onComplete] {
        SetBlocksRaycasts(true);
        UnlistGlobal();
        const std::string& name = gameObject()->name;
        if (name == "Play Button Panel" || name == "Menu Button Panel") WidgetServices::RaiseDialogueEvent("panel_in");
        if (onComplete) onComplete();
        isTweening = false;
        tweenedIn = true;
    });
}

void PanelController::TweenOut(Action onComplete) {
    isTweening = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    EnsureCreated();
    UpdateButtons();
    KillSlide();
    SetBlocksRaycasts(false);
    // Nothing jumps first here: the slide leaves from wherever the panel stands, so a slide in
    // that is interrupted turns back from that point.
    StartSlide(Stops().outTo, engine::Ease::InSine, [this, onComplete] {
        // Despite its name, this flag acts at the end of the slide out.
        if (disableOnTweenIn) gameObject()->SetActive(false);
        SetBlocksRaycasts(true);
        UnlistGlobal();
        if (gameObject()->name == "Shop Button Panel") WidgetServices::RaiseDialogueEvent("panel_out");
        // The flags are settled before the callback, so a callback that starts a new slide does
        // not have its state overwritten.
        isTweening = false;
        tweenedIn = false;
        if (onComplete) onComplete();
    });
}

// Runs after the panel was activated, so it can hide a button that is still locked; panels with
// other names keep their state.
void PanelController::UpdateButtons() {
    const std::string& name = gameObject()->name;
    if (name == "Map Button Panel")
        gameObject()->SetActive(WidgetServices::DialogueShowed(kMapDialogueIndex));
    else if (name == "Spinwheel Button Panel")
        gameObject()->SetActive(WidgetServices::CurrentLevelPlayed() > kSpinwheelAfterLevel);
}

void PanelController::OnDestroy() {
    if (engine::Engine::isQuitting) return;
    // The slide's completion captures this, so it must not outlive the panel.
    KillSlide();
}
