#pragma once
// Base of the coin, gem, experience and storage counters: the one place where
// those values change. Add and Subtract change the stored value (the player
// record, or totalValue for a play scene's own counter), ask for the
// debounced save and, when animated, show a floating text and fly icons from
// a pool to the counter's on-screen widget (economy/counters/).
#include <array>
#include <deque>
#include <memory>
#include <string>

#include "economy/GlobalPanelType.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

class GlobalPanelController;

class GlobalPanelBase : public engine::Component {
public:
    GlobalPanelBase() = default;
    GlobalPanelBase(const GlobalPanelBase& other);
    ~GlobalPanelBase() override;

    GlobalPanelType type = GlobalPanelType::Money;
    engine::Handle<engine::GameObject> panel;
    std::unique_ptr<engine::ObjectPool> imagePool;
    engine::Handle<engine::GameObject> iconTemplate;  // made by Init, under the templates container
    bool isGlobal = true;
    double totalValue = 0;
    std::deque<engine::Handle<engine::GameObject>> tweenedImages;

    // Indexed by GlobalPanelType: the icon template and pool name, the widget
    // template under "AllScene/", the icon sprite ("CUSTOM": customIconName).
    // Empty for the kinds that have no counter on screen.
    static const std::array<const char*, kGlobalPanelTypeCount> objectPoolingNames;
    static const std::array<const char*, kGlobalPanelTypeCount> prefabNames;
    static const std::array<const char*, kGlobalPanelTypeCount> iconNames;

    engine::EventChannel<> OnDisplayUpdated{"GlobalPanelBase.OnDisplayUpdated"};
    engine::EventChannel<> OnValueUpdated{"GlobalPanelBase.OnValueUpdated"};
    std::string customIconName;
    engine::Handle<engine::GameObject> newPanelToSet;
    engine::Handle<engine::GameObject> fallbackPanel;
    bool setToNull = false;

    // Builds the icon template under Core.templatesContainer and its pool.
    void Init();

    virtual void Add(double amount, bool useAnimation, engine::Vector2 fromPosition);
    virtual void Subtract(double amount, bool useAnimation);
    virtual int GetMaxValue() const { return 2147483647; }

    void SetPanel(engine::GameObject* newPanel, bool force, bool setFallbackPanelIfForce);
    void SetPanelToNull(bool force);
    // One flying icon has landed.
    void TweenObjComplete();

    // The value the widgets show: the record's field, or totalValue.
    double StoredValue() const;
    // What the record holds for a kind of counter (0 for the kinds it has no
    // field for).
    static double RecordValue(GlobalPanelType kind);
    GlobalPanelController* PanelWidget() const;

protected:
    // Notes the creation and sets the counter kind.
    void Created(const char* typeName, GlobalPanelType kind);
    // Log prefix, "[CoinsManager]".
    std::string LogPrefix() const;

private:
    GlobalPanelController* TargetWidget(bool& madeTemporary);
    // Where a temporary counter stands, in canvas pixels from the top-left corner.
    static constexpr float kTemporaryLeft = 4;
    static constexpr float kTemporaryTop = 24;
    static constexpr float kTemporaryRow = 70;
    GlobalPanelController* MakeTemporaryWidget();
    void StopWidgetTween(GlobalPanelController* widget);
    void ApplyToStore(double amount);
    void SubtractFromStore(double amount);
    void FlyIcons(GlobalPanelController& target, double amount, engine::Vector2 from);
    std::string AmountText(const GlobalPanelController* widget, double amount) const;
    std::string IconTag() const;
};

template <class T>
class GlobalPanelOf : public engine::ComponentOf<T, GlobalPanelBase> {
public:
    void Awake() override { this->Created(T::kTypeName, T::kPanelType); }
};
