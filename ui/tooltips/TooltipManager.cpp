/*
 * Shows one shared tooltip panel and a pool of short floating texts, both on the top layer canvas.
 * Awake publishes the manager for Instance and hooks it to reward grants; the objects are built
 * once, by Start or by the first show call if that comes sooner. A tooltip is filled, laid out,
 * measured, placed and then faded in and out by two tweens under one id. Floating texts each run
 * their own tween and share a counter that spaces out those given no position.
 */
#include "ui/TooltipManager.h"

#include <algorithm>

#include "core/utilities/RewardGrants.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/tooltips/GotSomethingTextPool.h"
#include "ui/tooltips/TooltipWidgetTemplate.h"

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr int kPoolSize = 20;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRise = 0.35f;
// Texts that start this high sink instead of rising off the top.
constexpr float kSinkAboveY = 2;
constexpr float kStackTopY = 0.5f;
constexpr float kStackStep = 0.3f;

engine::Handle<TooltipManager>& Current() {
    static engine::Handle<TooltipManager> current;
    return current;
}

void PlaceAtWorld(engine::RectTransform* rect, engine::Vector2 world) {
    rect->anchoredPosition = {world.x * kCanvasUnitsPerWorldUnit, world.y * kCanvasUnitsPerWorldUnit};
    rect->UpdateLocalPosition();
}

}  // namespace

TooltipManager::TooltipManager() = default;
TooltipManager::~TooltipManager() = default;

// Null until a manager has run Awake and again after its OnDestroy, so callers have to check.
TooltipManager* TooltipManager::Instance() { return Current().Get(); }

void TooltipManager::Awake() {
    Current() = engine::Handle<TooltipManager>(this);
    // What a reward grant announces rises in green, larger and longer than
    // the other floating texts.
    RewardGrants::SetGotSomethingDisplay([](const std::string& text, engine::Vector2 position) {
        // The manager is looked up at each call instead of being captured, so a grant announced
        // after it is gone shows nothing.
        if (TooltipManager* tooltips = Instance())
            tooltips->ShowGotSomethingText(text, position, engine::Color{0, 1, 0, 1}, 28, 4);
    });
}

void TooltipManager::Start() { EnsureBuilt(); }

void TooltipManager::OnDestroy() {
    // A newer manager may already have taken the slot in its own Awake, and its handle must
    // survive the end of this one.
    if (Current().Get() == this) Current().Reset();
}

void TooltipManager::EnsureBuilt() {
    if (built) return;
    engine::GameObject* canvas = topLayerCanvas.Get();
    // Without an assigned canvas one is searched by name, and failing that the manager's own
    // object serves as the root.
    if (!canvas) canvas = engine::GameObject::Find("Top Layer Canvas", true);
    Init(canvas ? canvas : gameObject());
}

void TooltipManager::Init(engine::GameObject* canvas) {
    if (built) return;
    // Set before the work below, so a second call, from Start or from a show method, cannot build
    // another pool and panel.
    built = true;
    topLayerCanvas = engine::Handle<engine::GameObject>(canvas ? canvas : gameObject());
    engine::GameObject* root = topLayerCanvas.Get();

    // The text template stays inactive beside its pool, as the copies' model.
    engine::GameObject* model = BuildGotSomethingText(root);
    model->transform()->SetAsFirstSibling();
    pool = std::make_unique<GotSomethingTextPool>(root, kPoolSize, BuildGotSomethingText);
    pool->poolObject()->transform()->SetAsFirstSibling();
    model->SetActive(false);

    // Registers the builders only when the key is unknown, so a template already registered under
    // it stays in use.
    if (!engine::Resources::HasTemplate("AllScene/Tooltip Widget")) RegisterTooltipTemplates();
    engine::GameObject* widget = engine::Resources::Instantiate("AllScene/Tooltip Widget", root);
    widget->SetParent(root, false);
    widget->transform()->SetAsFirstSibling();
    widget->SetActive(false);
    tooltipWidget = widget;
    tooltipRectTransform = widget->rectTransform();
    tooltipCG = widget->GetComponent<engine::CanvasGroup>();
    if (!tooltipCG) tooltipCG = widget->AddComponent<engine::CanvasGroup>();
    tooltipCG->alpha = 0;
    // The children are found by name, so these strings must match the ones in BuildTooltipWidget.
    // A child that is not found leaves its handle empty, and the later code skips that part.
    if (auto* arrow = widget->Find("Tooltip Arrow")) tooltipArrowRectTransform = arrow->rectTransform();
    if (auto* title = widget->Find("Tooltip Title Text")) tooltipTitle = title->GetComponent<engine::Text>();
    if (auto* desc = widget->Find("Tooltip Text")) {
        tooltipDescription = desc->GetComponent<engine::Text>();
        tooltipDescRectTransform = desc->rectTransform();
    }
}

// Tests the object, not its alpha, so this is already true at the start of the fade-in and stays
// true until the fade-out has completed.
bool TooltipManager::IsShowing() const { return tooltipWidget && tooltipWidget->activeInHierarchy(); }

// Colours the panel, the arrow and the description. The title is left out and keeps the colour its
// template gave it under both themes.
void TooltipManager::ApplyTheme(TooltipTheme theme) {
    const bool white = theme == TooltipTheme::White;
    const engine::Color panel = white ? engine::Color::White() : engine::Color::Black();
    if (auto* image = tooltipWidget->GetComponent<engine::Image>()) image->color = panel;
    if (tooltipArrowRectTransform)
        for (auto* image : tooltipArrowRectTransform->gameObject()->GetComponentsInChildren<engine::Image>(true))
            image->color = panel;
    if (tooltipDescription) tooltipDescription->color = white ? engine::Color::Black() : engine::Color::White();
}

void TooltipManager::KeepTooltipFadesAcrossScenes() {
    if (!services.globalTweens) return;
    const engine::TweenId id{std::string(kTweenId)};
    auto& ids = *services.globalTweens;
    // Added once only, since this runs for each tooltip and the shared list would otherwise grow
    // with every one.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void TooltipManager::ShowTooltip(const std::string& title, const std::string& desc, engine::Vector2 position,
                                 TooltipArrow tooltipArrow, float width, float tooltipOffset, float tooltipDuration,
                                 TooltipTheme theme) {
    EnsureBuilt();
    if (!tooltipWidget) return;
    engine::CanvasGroup* group = tooltipCG.Get();
    // The previous tooltip's delayed fade-out may still be waiting on this group; left running, it
    // would hide the new tooltip too early.
    engine::Tweens::KillTarget(engine::ObjectHandle(group));

    if (tooltipTitle) {
        tooltipTitle->SetText(title);
        // An empty text is switched off rather than left as a blank row in the panel.
        tooltipTitle->gameObject()->SetActive(!title.empty());
    }
    if (tooltipDescription) {
        tooltipDescription->SetText(desc);
        tooltipDescription->gameObject()->SetActive(!desc.empty());
    }
    tooltipRectTransform->SetSizeWithCurrentAnchors(true, width);
    // Activated before the layout passes, because the size they produce is read just below and
    // decides the placement.
    tooltipWidget->SetActive(true);

    // Twice: the texts wrap at the width the first pass gives them.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(tooltipRectTransform.Get());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(tooltipRectTransform.Get());
    const engine::Rect size = tooltipRectTransform->rect();

    ApplyTheme(theme);
    const TooltipPlacement placement = PlaceTooltip(tooltipArrow, position, {size.width, size.height}, tooltipOffset);
    // Keeps the resolved side, so this is not AUTO even when AUTO was asked for.
    shownArrow = placement.arrow;
    if (auto* arrow = tooltipArrowRectTransform.Get()) {
        // Equal anchors with a zero position pin the arrow exactly to that point of the panel,
        // whatever size the texts gave it.
        arrow->anchorMin = arrow->anchorMax = placement.arrowAnchor;
        arrow->anchoredPosition = {0, 0};
        arrow->localRotation = placement.arrowRotation;
        arrow->UpdateLocalPosition();
    }
    PlaceAtWorld(tooltipRectTransform.Get(),
                 {position.x + placement.panelOffset.x, position.y + placement.panelOffset.y});

    group->alpha = 0;
    engine::UiTweens::Fade(*group, 1, kFadeSeconds).SetId(std::string(kTweenId));
    engine::Handle<engine::GameObject> widget = tooltipWidget;
    // The delay counts from this call, not from the end of the fade-in. With a duration of 4 the
    // panel is opaque from 0.5 to 4 seconds and gone at 4.5.
    engine::UiTweens::Fade(*group, 0, kFadeSeconds)
        .SetDelay(tooltipDuration)
        .SetId(std::string(kTweenId))
        .OnComplete([widget] {
            // The callback holds a handle, as the widget may be destroyed before the fade ends.
            if (widget) widget->SetActive(false);
        });
    KeepTooltipFadesAcrossScenes();
}

// Both fades carry kTweenId, so one Kill stops them. The panel is then switched off here, without
// relying on the fade-out's callback. Calling this before anything is built does no harm, as empty
// handles are skipped.
void TooltipManager::HideTooltipImmediately() {
    engine::Tweens::Kill(std::string(kTweenId));
    if (tooltipWidget) tooltipWidget->SetActive(false);
    if (tooltipCG) tooltipCG->alpha = 0;
}

void TooltipManager::ShowGotSomethingText(const std::string& text, engine::Vector2 position, engine::Color color,
                                          int fontSize, float showDuration) {
    EnsureBuilt();
    if (!pool) return;
    engine::GameObject* shown = pool->Take({position.x * kCanvasUnitsPerWorldUnit,
                                            position.y * kCanvasUnitsPerWorldUnit, 0});
    if (!shown) return;
    // Exactly (0, 0) means that no position was chosen: the text joins a column that steps down by
    // the number of texts in flight, at y = 0.5, 0.2, -0.1 and so on. Texts with a position of
    // their own count towards that number too.
    if (position.x == 0 && position.y == 0)
        position = {0, kStackTopY - kStackStep * static_cast<float>(totalGotSomethingTextVisible)};
    auto* rect = shown->rectTransform();
    PlaceAtWorld(rect, position);

    if (auto* label = shown->GetComponent<engine::Text>()) {
        label->fontSize = static_cast<float>(fontSize);
        label->SetText(text);
        // A fully clear colour stands for "none given" and becomes white, since the text would
        // otherwise be invisible.
        label->color = color == engine::Color::Clear() ? engine::Color::White() : color;
    }
    shown->SetActive(true);

    // World units become canvas units here, as the tween moves anchoredPosition. A start at y =
    // 0.5 rises to 85, one at y = 3 sinks to 265.
    const float endY = (position.y <= kSinkAboveY ? position.y + kRise : position.y - kRise) * kCanvasUnitsPerWorldUnit;
    engine::Handle<engine::RectTransform> moving(rect);
    engine::Handle<engine::GameObject> object(shown);
    engine::Handle<TooltipManager> self(this);
    engine::Tweens::To<float>(
        [moving] { return moving ? moving->anchoredPosition.y : 0.0f; },
        [moving](float y) {
            if (!moving) return;
            moving->anchoredPosition.y = y;
            moving->UpdateLocalPosition();
        },
        endY, showDuration)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true)
        .SetId(std::string("global"))
        .OnComplete([object, self] {
            if (object) object->SetActive(false);
            // Undoes the increment below when the text's run ends; the check keeps the count from
            // going negative, which would push the column upwards.
            if (self && self->totalGotSomethingTextVisible > 0) --self->totalGotSomethingTextVisible;
        });
    ++totalGotSomethingTextVisible;
}
