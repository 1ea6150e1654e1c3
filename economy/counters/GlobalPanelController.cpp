/*
 * Moves a widget's shown number toward its counter's total. OnEnable subscribes to
 * OnDisplayUpdated and fills the label, UpdateValue starts or skips a number tween, and
 * OnCompleteUpdateValue carries out panel changes the counter has put off and, for a temporary
 * widget, schedules its removal. The number tween and the removal share the id from TextTweenId,
 * so a new count also cancels a pending removal. Core's globalTweens holds the ids of temporary
 * widgets that are still busy. The callbacks keep a Handle and check it, since the widget may be
 * gone when they run.
 */
#include "economy/counters/GlobalPanelController.h"

#include <algorithm>
#include <cmath>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/GlobalPanelBase.h"
#include "economy/counters/CounterMath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "flow/start/Core.h"

namespace {
// The number counts 20 a second, so small changes tick visibly.
constexpr double kUnitsPerSecond = 20;

std::vector<engine::TweenId>* GlobalTweens() {
    Core* core = Singleton<Core>::Instance();
    return core ? &core->globalTweens : nullptr;
}
}  // namespace

// The id is worked out at each call, from the label or, without one, the widget. Changing text
// during a tween would make Kill and UnlistGlobalTween miss the old id.
engine::TweenId GlobalPanelController::TextTweenId() const {
    return engine::TweenId(text ? text.Id() : GetHandleId());
}

void GlobalPanelController::ListGlobalTween() {
    if (auto* list = GlobalTweens()) list->push_back(TextTweenId());
}

void GlobalPanelController::UnlistGlobalTween() {
    auto* list = GlobalTweens();
    if (!list) return;
    if (auto it = std::find(list->begin(), list->end(), TextTweenId()); it != list->end()) list->erase(it);
}

bool GlobalPanelController::tweeningValue() const { return engine::Tweens::IsTweening(TextTweenId()); }

// A counter that is not global supplies its own totalValue; a global one, or none, leaves the
// answer to RecordValue.
double GlobalPanelController::GetTotalValue() const {
    if (GlobalPanelBase* counter = globalPanelBase.Get(); counter && !counter->isGlobal) return counter->totalValue;
    return GlobalPanelBase::RecordValue(type);
}

std::string GlobalPanelController::NumberText() const {
    if (useFloatingPoint) return Utilities::AddCommas(valueDisplayed);
    // The fraction is cut and the int range kept: 12.9 shows as 12, and 3000000000 as 2147483647.
    return Utilities::AddCommas(CounterMath::SaturateInt(valueDisplayed));
}

// The count runs in float, which holds every whole number only up to 16777216, so OnComplete
// writes the double target back.
void GlobalPanelController::StartNumberTween(double target, float seconds, bool unscaled) {
    engine::Handle<GlobalPanelController> self(this);
    engine::Tweens::To<float>(
        [self] { return self ? static_cast<float>(self->valueDisplayed) : 0.0f; },
        [self](float v) {
            if (GlobalPanelController* w = self.Get()) {
                w->valueDisplayed = v;
                w->OnUpdateValue();
            }
        },
        static_cast<float>(target), seconds)
        .SetEase(engine::Ease::OutSine)
        .SetId(TextTweenId())
        .SetTarget(engine::ObjectHandle(this))
        .SetUpdate(unscaled)
        .OnComplete([self, target] {
            if (GlobalPanelController* w = self.Get()) {
                // The float tween may land a hair off a large total.
                w->valueDisplayed = target;
                w->OnUpdateValue();
                w->OnCompleteUpdateValue();
            }
        });
}

void GlobalPanelController::UpdateValue() {
    // If a tween was stopped, a temporary widget's id is still in globalTweens and must not be
    // added a second time.
    const bool stopped = engine::Tweens::Kill(TextTweenId()) > 0;
    const double target = GetTotalValue();
    const double difference = std::abs(target - valueDisplayed);
    // Up to 20 units run at 20 a second, so a change of 5 takes 0.25 seconds; a larger one gets
    // the fixed kMaxTweenSeconds.
    const double seconds = difference > kUnitsPerSecond ? kMaxTweenSeconds : difference / kUnitsPerSecond;
    if (seconds <= 0) {
        valueDisplayed = target;
        OnUpdateValue();
        OnCompleteUpdateValue();
    } else {
        StartNumberTween(target, static_cast<float>(seconds), !timeScaleDependent);
    }
    if (isTemporaryWidget && !stopped && seconds > 0) ListGlobalTween();
}

void GlobalPanelController::OnCompleteUpdateValue() {
    // The flag is cleared and the label refreshed first, so the widget shows the current total
    // while it lingers.
    if (needUpdateAfterTween) {
        needUpdateAfterTween = false;
        UpdateValueToActualTotalValue();
    }
    if (isTemporaryWidget) {
        UnlistGlobalTween();
        // Above 0 the widget stays and only the panel checks at the end run; at 0 its removal is
        // scheduled and listed as busy.
        if (objTweenedToThisWidget == 0) {
            engine::Handle<GlobalPanelController> self(this);
            engine::Tweens::DelayedCall(
                kTemporaryLingerSeconds,
                [self] {
                    GlobalPanelController* w = self.Get();
                    if (!w) return;
                    // Deferred panel changes go first, as they can give the counter another panel.
                    // The last test then clears the panel only if it is still this widget.
                    w->CheckToSetPanelToNullImmediate();
                    w->CheckToSetNewPanelmmediate();
                    w->UnlistGlobalTween();
                    GlobalPanelBase* counter = w->globalPanelBase.Get();
                    engine::GameObject::Destroy(w->gameObject());
                    // Forced: this very call runs under the widget's tween id, and the
                    // widget is going, so nothing is left to wait for.
                    if (counter && counter->panel.Get() == w->gameObject()) counter->SetPanelToNull(true);
                },
                !timeScaleDependent)
                .SetId(TextTweenId())
                .SetTarget(engine::ObjectHandle(this));
            ListGlobalTween();
            return;
        }
    }
    CheckToSetPanelToNullImmediate();
    CheckToSetNewPanelmmediate();
}

void GlobalPanelController::CheckToSetPanelToNullImmediate() {
    GlobalPanelBase* counter = globalPanelBase.Get();
    if (counter && counter->setToNull) {
        counter->setToNull = false;
        counter->SetPanelToNull(true);
    }
}

void GlobalPanelController::CheckToSetNewPanelmmediate() {
    GlobalPanelBase* counter = globalPanelBase.Get();
    if (counter && counter->newPanelToSet) {
        counter->SetPanel(counter->newPanelToSet.Get(), true, true);
        counter->newPanelToSet = {};
    }
}

void GlobalPanelController::UpdateValueToActualTotalValue() {
    valueDisplayed = GetTotalValue();
    OnUpdateValue();
}

void GlobalPanelController::OnUpdateValue() {
    if (engine::Text* label = text.Get()) label->SetText(NumberText());
}

// Both OnEnable versions end here. A label already set is kept, and without a record the first
// refresh is left to Start.
void GlobalPanelController::BaseEnable() {
    if (!text) {
        if (engine::Transform* child = transform()->Find("Text"))
            text = child->gameObject()->GetComponent<engine::Text>();
    }
    if (SaveManager::playerData()) UpdateValueToActualTotalValue();
    else updateValueOnStart = true;
}

void GlobalPanelController::OnEnable() {
    if (GlobalPanelBase* counter = OwnCounter()) {
        engine::Handle<GlobalPanelController> self(this);
        displayToken = counter->OnDisplayUpdated.Subscribe([self] {
            if (GlobalPanelController* w = self.Get()) {
                w->UpdateValueToActualTotalValue();
                w->OnCompleteUpdateValue();
            }
        });
    }
    BaseEnable();
}

// Unsubscribing before the Raise means that only the remaining widgets refresh, not the one being
// disabled. A negative token means there is no subscription to end.
void GlobalPanelController::HandOverOnDisable(int token) {
    GlobalPanelBase* counter = OwnCounter();
    if (!counter || token < 0) return;
    counter->OnDisplayUpdated.Unsubscribe(token);
    if (counter->OnDisplayUpdated.Count() > 0) counter->OnDisplayUpdated.Raise();
}

void GlobalPanelController::OnDisable() {
    if (Core::isQuitting) return;
    HandOverOnDisable(displayToken);
    // -1 marks the subscription as ended, so another disable does not raise the event again.
    displayToken = -1;
}

void GlobalPanelController::Start() {
    if (updateValueOnStart) {
        UpdateValueToActualTotalValue();
        updateValueOnStart = false;
    }
}

void GlobalPanelController::OnDestroy() {
    if (Core::isQuitting) return;
    // Stops a running count or a pending removal, which share this id.
    engine::Tweens::Kill(TextTweenId());
}
