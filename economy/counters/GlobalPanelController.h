#pragma once
// The on-screen number of a counter. It never changes a value: it shows the
// stored value of its counter and, told that the value changed, counts its
// number to it with a short tween (id: its text element). The end of a tween
// is where the counter's postponed binding work happens; a temporary widget
// (made by a counter over an open window) leaves a second after its last
// tween.
#include <string>

#include "economy/GlobalPanelType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/Text.h"

class GlobalPanelBase;

class GlobalPanelController : public engine::Component {
public:
    static constexpr const char* kTypeName = "GlobalPanelController";
    // A number tween never lasts longer than this, whatever the difference.
    static constexpr double kMaxTweenSeconds = 1.0;
    // A temporary widget stays this long after its last tween.
    static constexpr float kTemporaryLingerSeconds = 1.0f;

    engine::Handle<engine::Text> text;
    engine::Handle<GlobalPanelBase> globalPanelBase;
    GlobalPanelType type = GlobalPanelType::Money;
    bool isAboveBlackBG = false;
    bool isTemporaryWidget = false;
    unsigned objTweenedToThisWidget = 0;
    bool useFloatingPoint = false;
    bool needUpdateAfterTween = false;
    bool timeScaleDependent = false;
    double valueDisplayed = 0;
    bool updateValueOnStart = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    virtual void UpdateValue();
    virtual void UpdateValueToActualTotalValue();
    virtual void OnUpdateValue();
    virtual void OnCompleteUpdateValue();
    virtual void TweenIconComplete() {}

    bool tweeningValue() const;
    double GetTotalValue() const;
    void CheckToSetPanelToNullImmediate();
    void CheckToSetNewPanelmmediate();

    // The id of this widget's number tween (its text element).
    engine::TweenId TextTweenId() const;
    // Core.globalTweens, listing and unlisting this widget's tween id.
    void ListGlobalTween();
    void UnlistGlobalTween();

    // The number as the widget writes it.
    std::string NumberText() const;

protected:
    // The counter this widget kind follows on the central object.
    virtual GlobalPanelBase* OwnCounter() const { return nullptr; }
    void BaseEnable();
    void StartNumberTween(double target, float seconds, bool unscaled);
    // Raises OnDisplayUpdated on its counter when other widgets listen.
    void HandOverOnDisable(int token);
    int displayToken = -1;
};

template <class T>
class GlobalPanelControllerOf : public engine::ComponentOf<T, GlobalPanelController> {};

// A placed widget that follows only its counter's calls (the play scenes'
// coin boxes).
class PlainPanelController : public GlobalPanelControllerOf<PlainPanelController> {
public:
    static constexpr const char* kTypeName = "PlainPanelController";
};
