/*
 * Changes the stored value of a counter and then brings its on-screen widget into line. Add and
 * Subtract first choose a widget, making a temporary one when none is bound or a window is open
 * over it, then write the store and start the visuals. For a grant, icons fly to the widget, and
 * each landing calls TweenObjComplete, which refreshes the number; tweenedImages is the queue that
 * ties launches to landings. A counter with isGlobal off keeps its value in totalValue and leaves
 * the player record alone.
 */
#include "economy/GlobalPanelBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/counters/CounterMath.h"
#include "economy/counters/ExperienceLevels.h"
#include "economy/counters/GlobalPanelController.h"
#include "economy/counters/RoomEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "flow/start/Core.h"
#include "flow/start/StartJournal.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/panels/PanelController.h"

using engine::GameObject;

// An empty entry here makes Init throw and keeps FlyIcons from trying to build a pool.
const std::array<const char*, kGlobalPanelTypeCount> GlobalPanelBase::objectPoolingNames = {
    "Coin Image", "Experience Image", "Gem Image", "", "", "", "", ""};
const std::array<const char*, kGlobalPanelTypeCount> GlobalPanelBase::prefabNames = {
    "Coins Panel", "Experience Panel", "Gems Panel", "", "", "", "", ""};
const std::array<const char*, kGlobalPanelTypeCount> GlobalPanelBase::iconNames = {
    "money", "experience", "gem", "", "", "", "CUSTOM", ""};

namespace {

// Amounts this close to zero, on either side, are dropped by Add and Subtract. The float literal
// widened to double is slightly above 0.001, so an amount of exactly 0.001 is dropped too.
constexpr double kIgnoredAmount = static_cast<double>(0.001f);
constexpr float kIconFlightSeconds = 0.8f;
constexpr float kIconPixels = 96;
// As the floating texts: 1 world unit is 100 canvas units.
constexpr float kCanvasUnitsPerWorldUnit = 100;
// Shared by the icon flights and the delayed charge display, so both can be addressed as one
// group.
constexpr const char* kGlobalTweenId = "global";

int Index(GlobalPanelType type) { return static_cast<int>(type); }

bool Ignored(double amount) { return amount >= -kIgnoredAmount && amount <= kIgnoredAmount; }

Core* TheCore() { return Singleton<Core>::Instance(); }

bool AnyWindowOpen() {
    WindowManager* windows = WindowManager::Instance();
    return windows && windows->currentActiveWindow() != nullptr;
}

void RequestSave() { SaveManager::SaveGame(true, false, false); }

// Packs the handle into one number, generation in the high 32 bits and index in the low:
// generation 2 with index 5 gives 8589934597. FlyIcons stores this text as an icon's name and
// TweenObjComplete compares it, so an icon remembers which widget it was sent to.
std::string InstanceName(const GameObject* object) {
    const engine::HandleId id = object ? object->GetHandleId() : engine::HandleId{};
    return std::to_string((static_cast<uint64_t>(id.generation) << 32) | id.index);
}

}  // namespace

// Written by hand because the pool is held by a unique_ptr, which cannot be copied. A copy takes
// the kind, mode, value and custom icon name; panel bindings, pool, icon queue and event channels
// start fresh.
GlobalPanelBase::GlobalPanelBase(const GlobalPanelBase& other)
    : engine::Component(other), type(other.type), isGlobal(other.isGlobal), totalValue(other.totalValue),
      customIconName(other.customIconName) {}

GlobalPanelBase::~GlobalPanelBase() {
    // A second start-up makes new counters; their templates replace these.
    if (!engine::Engine::isQuitting)
        if (GameObject* icon = iconTemplate.Get()) GameObject::Destroy(icon);
}

void GlobalPanelBase::Created(const char* typeName, GlobalPanelType kind) {
    type = kind;
    StartJournal::Record(typeName);
}

std::string GlobalPanelBase::LogPrefix() const { return "[" + std::string(TypeName()) + "] "; }

GlobalPanelController* GlobalPanelBase::PanelWidget() const {
    GameObject* bound = panel.Get();
    return bound ? bound->GetComponent<GlobalPanelController>() : nullptr;
}

double GlobalPanelBase::RecordValue(GlobalPanelType kind) {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return 0;
    switch (kind) {
        case GlobalPanelType::Money: return record->totalCoins;
        case GlobalPanelType::Gem: return record->totalGems;
        case GlobalPanelType::Energy: return record->energy;
        case GlobalPanelType::Experience: return RoomValue(record->experience, record->currentRoom);
        default: return 0;
    }
}

double GlobalPanelBase::StoredValue() const { return isGlobal ? RecordValue(type) : totalValue; }

// May run again: the old icon template is destroyed and the pool replaced. The container and the
// pool name are checked first, so a failure there throws before anything has changed.
void GlobalPanelBase::Init() {
    StartJournal::Record("GlobalPanelBase.Init");
    Core* core = TheCore();
    engine::Transform* container = core ? core->templatesContainer.Get() : nullptr;
    if (!container) throw std::logic_error(LogPrefix() + "Init needs Core.templatesContainer");
    const std::string poolingName = objectPoolingNames[Index(type)];
    if (poolingName.empty()) throw std::logic_error(LogPrefix() + "no icon for this kind of counter");
    if (GameObject* previous = iconTemplate.Get()) GameObject::Destroy(previous);
    // The icons are images on the top-layer canvas: sprites in the world are
    // drawn below every canvas, and the icons must fly over open windows.
    GameObject* icon = GameObject::Create(poolingName, container->gameObject(), true);
    iconTemplate = icon;
    icon->rectTransform()->sizeDelta = {kIconPixels, kIconPixels};
    auto* image = icon->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    const std::string iconName = iconNames[Index(type)];
    // A "CUSTOM" kind has no fixed sprite; FlyIcons sets it for each flight from customIconName.
    if (iconName != "CUSTOM") image->sprite = core->iconsAtlas.at(iconName);
    icon->transform()->localScale = {0.5f, 0.5f, 0};
    GameObject* canvas = core->topLayerCanvas.Get();
    imagePool = std::make_unique<engine::ObjectPool>(*icon, poolingName + " Pool", 1, true, canvas);
    icon->SetActive(false);
    // Icons queued from the old pool must not be released into the new one.
    tweenedImages.clear();
}

void GlobalPanelBase::StopWidgetTween(GlobalPanelController* widget) {
    if (!widget) return;
    // The widget is unlisted only when a running number tween was really killed.
    if (engine::Tweens::Kill(widget->TextTweenId()) > 0) widget->UnlistGlobalTween();
}

GlobalPanelController* GlobalPanelBase::MakeTemporaryWidget() {
    Core* core = TheCore();
    GameObject* canvas = core ? core->topLayerCanvas.Get() : nullptr;
    const std::string prefab = prefabNames[Index(type)];
    const std::string path = "AllScene/" + prefab;
    if (!canvas || prefab.empty() || !engine::Resources::HasTemplate(path)) return nullptr;
    GameObject* made = engine::Resources::Instantiate(path, canvas);
    made->transform()->SetAsFirstSibling();
    // Window ribbons hang from the top middle; the copy waits in the top-left
    // corner instead, one row per counter, so it never hides a title.
    if (auto* rect = made->rectTransform()) {
        rect->anchorMin = rect->anchorMax = {0, 1};
        // Half the size is added so that a centred rect keeps its edges at the margins. In slot 1,
        // a 200 by 60 widget lands at x = 4 + 100 = 104 and y = -24 - 30 - 70 = -124.
        rect->anchoredPosition = {kTemporaryLeft + rect->sizeDelta.x / 2,
                                  -kTemporaryTop - rect->sizeDelta.y / 2 - kTemporaryRow * float(Index(type))};
    }
    // Forced, with fallback: a permanent panel bound until now is remembered, so SetPanelToNull
    // can bring it back later.
    SetPanel(made, true, true);
    auto* slide = made->AddComponent<PanelController>();
    slide->isGlobal = true;
    slide->TweenIn();
    auto* widget = made->GetComponent<GlobalPanelController>();
    if (!widget) return nullptr;
    widget->globalPanelBase = this;
    widget->isAboveBlackBG = true;
    widget->isTemporaryWidget = true;
    return widget;
}

// Picks the widget an animation should play on. The bound one serves if it stands above the dark
// background or no window is open; its running number tween is stopped first. Otherwise a
// temporary one is made, and null comes back if that fails, in which case the callers fall back to
// updating the bound widget directly.
GlobalPanelController* GlobalPanelBase::TargetWidget(bool& madeTemporary) {
    madeTemporary = false;
    GlobalPanelController* bound = PanelWidget();
    if (!bound || (!bound->isAboveBlackBG && AnyWindowOpen())) {
        GlobalPanelController* temporary = MakeTemporaryWidget();
        madeTemporary = temporary != nullptr;
        return temporary;
    }
    bound->globalPanelBase = this;
    StopWidgetTween(bound);
    return bound;
}

std::string GlobalPanelBase::AmountText(const GlobalPanelController* widget, double amount) const {
    if (widget && widget->useFloatingPoint) return Utilities::AddCommas(amount);
    return Utilities::AddCommas(CounterMath::SaturateInt(amount));
}

std::string GlobalPanelBase::IconTag() const {
    const std::string icon = iconNames[Index(type)];
    return Utilities::GetIcon(icon == "CUSTOM" ? customIconName : icon);
}

// Writes a grant to totalValue or to the record. The save is requested only after a record field
// was written; the early returns skip it.
void GlobalPanelBase::ApplyToStore(double amount) {
    if (!isGlobal) {
        totalValue = CounterMath::AddFinite(totalValue, amount);
        return;
    }
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    switch (type) {
        case GlobalPanelType::Money: record->totalCoins = CounterMath::AddFinite(record->totalCoins, amount); break;
        case GlobalPanelType::Gem: record->totalGems = CounterMath::AddToInt(record->totalGems, amount); break;
        case GlobalPanelType::Experience: {
            const int room = record->currentRoom;
            int32_t* experience = RoomEntry(record->experience, room);
            const int32_t* level = RoomEntry(record->playerLevel, room);
            // A room without both entries gets no experience: the grant is logged and dropped.
            if (!experience || !level) {
                engine::Log::Warning(LogPrefix() + "no experience entry for room " + std::to_string(room));
                return;
            }
            // The amount is truncated and held within 2^32 either way, enough to carry an int32
            // from one end of its range to the other while staying far from 64-bit overflow.
            // CappedGain then decides how much of it the room's level admits.
            const int64_t gain = ExperienceLevels::CappedGain(room, *level, *experience,
                                                              std::clamp<int64_t>(CounterMath::Truncate(amount), -(int64_t{1} << 32), int64_t{1} << 32));
            *experience = CounterMath::SaturateInt(static_cast<int64_t>(*experience) + gain);
            break;
        }
        default: return;  // Energy and the others take no grants
    }
    RequestSave();
}

// Charges have no case for Experience, so that value is left as it stands.
void GlobalPanelBase::SubtractFromStore(double amount) {
    if (!isGlobal) {
        // A charge above the balance empties it instead of going negative: 3 minus 5 leaves 0.
        totalValue = totalValue - amount < 0 ? 0 : totalValue - amount;
        return;
    }
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    switch (type) {
        // Takes at most what is there: 100 coins charged 150 lose 100 and end at 0.
        case GlobalPanelType::Money: record->totalCoins -= std::min(amount, record->totalCoins); break;
        case GlobalPanelType::Gem: record->totalGems = CounterMath::SubtractFromInt(record->totalGems, amount); break;
        case GlobalPanelType::Energy: record->energy = CounterMath::SubtractFromInt(record->energy, amount); break;
        default: break;
    }
    RequestSave();
}

void GlobalPanelBase::FlyIcons(GlobalPanelController& target, double amount, engine::Vector2 from) {
    // The icons are only for show, since the full amount is already stored: 500 sends 3, 2 sends 2
    // and 1.9 sends 1. Testing for more than 2 first also keeps huge grants out of the int cast,
    // which is undefined for values an int cannot hold.
    const int count = amount > 2 ? 3 : static_cast<int>(amount);
    // Start-up builds only the coins' pool; the other kinds build theirs on
    // their first flight.
    if (!imagePool && count > 0 && *objectPoolingNames[Index(type)]) {
        // Init can throw, and the grant is already stored by now, so the failure is logged here
        // instead of reaching the caller of Add.
        try {
            Init();
        } catch (const std::exception& e) {
            engine::Log::Exception(LogPrefix() + "Init", e);
        }
    }
    GameObject* targetObject = target.gameObject();
    GameObject* holder = imagePool ? imagePool->holder() : nullptr;
    const engine::Vector3 targetWorld = targetObject->transform()->position();
    // The icons move in the pool holder's local space, so the widget's world position is converted
    // into it.
    const engine::Vector2 to = holder ? holder->transform()->InverseTransformPoint(targetWorld).XY() : targetWorld.XY();
    const std::string targetName = InstanceName(targetObject);
    engine::Random& random = engine::Random::Shared();
    // fromPosition is in world units; the icons move in canvas units.
    float x = from.x * kCanvasUnitsPerWorldUnit, y = from.y * kCanvasUnitsPerWorldUnit;
    for (int i = 0; i < count; ++i) {
        GameObject* icon = imagePool ? imagePool->Get({x, y, 0}, random.Range(0.0f, 360.0f)) : nullptr;
        engine::RectTransform* rect = icon ? icon->rectTransform() : nullptr;
        if (!rect) {
            engine::Log::Warning(LogPrefix() + "no icon to fly; the number jumps instead");
            TweenObjComplete();
            return;
        }
        icon->name = targetName;
        if (std::string(iconNames[Index(type)]) == "CUSTOM") {
            Core* core = TheCore();
            auto* image = icon->GetComponent<engine::Image>();
            if (core && image)
                if (auto found = core->iconsAtlas.find(customIconName); found != core->iconsAtlas.end())
                    image->sprite = found->second;
        }
        // The counter may be destroyed while an icon is in the air; the handle then makes the
        // landing do nothing.
        engine::Handle<GlobalPanelBase> self(this);
        engine::UiTweens::AnchorPos(*rect, to, kIconFlightSeconds)
            .SetEase(engine::Ease::InQuart)
            .SetUpdate(true)
            .SetId(engine::TweenId(std::string(kGlobalTweenId)))
            .OnComplete([self] {
                if (GlobalPanelBase* counter = self.Get()) counter->TweenObjComplete();
            });
        // Flights last equally long, so they are expected to land in launch order, and
        // TweenObjComplete takes the front of this queue as the icon that landed.
        tweenedImages.emplace_back(icon);
        ++target.objTweenedToThisWidget;
        // The next icon starts up to 30 canvas units from this one on each axis: -0.3 to 0.3 world
        // units times 100.
        x += (-0.3f + random.Range(0.0f, 0.6f)) * kCanvasUnitsPerWorldUnit;
        y += (-0.3f + random.Range(0.0f, 0.6f)) * kCanvasUnitsPerWorldUnit;
    }
}

void GlobalPanelBase::Add(double amount, bool useAnimation, engine::Vector2 fromPosition) {
    // NaN fails both comparisons in Ignored and would slip through, then spoil the stored total
    // for good, so it is refused first, along with infinities.
    if (!std::isfinite(amount)) {
        engine::Log::Error(LogPrefix() + "refused a grant that is not a number");
        return;
    }
    if (Ignored(amount)) return;
    GlobalPanelController* target = nullptr;
    if (useAnimation) {
        bool madeTemporary = false;
        // Chosen before the store is written, because binding a new widget syncs its number at
        // once and the grant should still be ahead of it.
        target = TargetWidget(madeTemporary);
    }
    if (useAnimation && isGlobal && target) {
        if (Core* core = TheCore(); core && core->tooltipManager)
            core->tooltipManager->ShowGotSomethingText("+ " + AmountText(target, amount) + " " + IconTag(),
                                                       fromPosition, engine::Color{0, 1, 0, 1}, 24, 2);
        StopWidgetTween(target);
    }
    // A Storage counter skips the write and the save, but its widget update and OnValueUpdated
    // still happen.
    if (type != GlobalPanelType::Storage) ApplyToStore(amount);
    if (useAnimation) {
        // A counter outside the record flies no icons, so this call goes straight to the widget
        // update.
        if (!isGlobal) TweenObjComplete();
        else if (target) FlyIcons(*target, amount, fromPosition);
        else if (GlobalPanelController* bound = PanelWidget()) bound->UpdateValue();
    } else if (GlobalPanelController* bound = PanelWidget()) {
        // A number already counting is not restarted; the flag asks for another update once it has
        // finished.
        if (bound->tweeningValue()) bound->needUpdateAfterTween = true;
        else bound->UpdateValue();
    }
    // Raised while icons may still be in the air, so a listener that needs the new balance should
    // read StoredValue, not the widget. Refused and ignored amounts return earlier and raise
    // nothing.
    OnValueUpdated.Raise();
}

void GlobalPanelBase::Subtract(double amount, bool useAnimation) {
    if (!std::isfinite(amount)) {
        engine::Log::Error(LogPrefix() + "refused a charge that is not a number");
        return;
    }
    if (Ignored(amount)) return;
    GlobalPanelController* target = nullptr;
    float delay = 0;
    if (useAnimation) {
        bool madeTemporary = false;
        target = TargetWidget(madeTemporary);
        // A temporary widget has only begun to slide in, so its number waits half a second; one
        // already in place needs no wait.
        delay = madeTemporary ? 0.5f : 0.0f;
        if (target) target->globalPanelBase = this;
    }
    // The charge is stored at once. Only the display is delayed, so a second purchase during the
    // wait sees the reduced balance.
    SubtractFromStore(amount);
    if (useAnimation && target) {
        // Widget and counter can each vanish during the delay, so they are held by separate
        // handles: the number is still refreshed when the counter is gone.
        engine::Handle<GlobalPanelController> widget(target);
        engine::Handle<GlobalPanelBase> self(this);
        // Composed now, while the target is known to exist, and captured by value for the delayed
        // call.
        const std::string line = "- " + AmountText(target, amount) + " " + IconTag();
        engine::Tweens::DelayedCall(
            delay,
            [widget, self, line] {
                if (GlobalPanelController* w = widget.Get()) w->UpdateValue();
                GlobalPanelBase* counter = self.Get();
                Core* core = TheCore();
                if (!counter || !core || !core->tooltipManager) return;
                GameObject* bound = counter->panel.Get();
                engine::Vector3 at = bound ? bound->transform()->position() : engine::Vector3{};
                core->tooltipManager->ShowGotSomethingText(line, {at.x, at.y}, engine::Color{1, 0, 0, 1}, 24, 2);
            },
            !target->timeScaleDependent)
            .SetId(engine::TweenId(std::string(kGlobalTweenId)));
        StopWidgetTween(target);
    } else if (useAnimation) {
        if (GlobalPanelController* bound = PanelWidget()) bound->UpdateValue();
    }
    OnValueUpdated.Raise();
}

// Retires the oldest flying icon, if the counter uses them, then refreshes the bound widget.
void GlobalPanelBase::TweenObjComplete() {
    std::string landedOn;
    if (isGlobal && !tweenedImages.empty()) {
        if (GameObject* icon = tweenedImages.front().Get()) {
            // The name must be read before the icon goes back to the pool, where it can be reused
            // for another target.
            landedOn = icon->name;
            if (imagePool) imagePool->Release(icon);
            else icon->SetActive(false);
        }
        tweenedImages.pop_front();
    }
    GlobalPanelController* bound = PanelWidget();
    if (!bound) return;
    if (isGlobal) {
        // If the panel was swapped during the flight, the icon is still put away, but the new
        // widget's number and its count of inbound icons are left alone.
        if (InstanceName(bound->gameObject()) != landedOn) return;
        if (bound->objTweenedToThisWidget > 0) --bound->objTweenedToThisWidget;
    }
    bound->UpdateValue();
}

// Without force a bound panel stays and the new one is parked in newPanelToSet. With force the new
// one takes over: a temporary predecessor is destroyed, a permanent one is kept as fallback if
// asked. The comparison with newPanel stops a panel from becoming its own fallback.
void GlobalPanelBase::SetPanel(GameObject* newPanel, bool force, bool setFallbackPanelIfForce) {
    GameObject* bound = panel.Get();
    if (bound && !force) {
        newPanelToSet = newPanel;
        return;
    }
    if (bound && force) {
        GlobalPanelController* widget = bound->GetComponent<GlobalPanelController>();
        if (widget && widget->isTemporaryWidget) GameObject::Destroy(bound);
        else if (setFallbackPanelIfForce && newPanel != bound) fallbackPanel = bound;
    }
    panel = newPanel;
    if (GlobalPanelController* widget = PanelWidget()) widget->UpdateValueToActualTotalValue();
}

void GlobalPanelBase::SetPanelToNull(bool force) {
    GlobalPanelController* widget = PanelWidget();
    // Unless forced, a widget with icons on the way or a number still counting stays bound, and
    // setToNull records that the release is still due.
    if (!force && widget && widget->text && (widget->objTweenedToThisWidget != 0 || widget->tweeningValue())) {
        setToNull = true;
    } else if (GameObject* fallback = fallbackPanel.Get()) {
        SetPanel(fallback, true, true);
        // Cleared after SetPanel, not before, because that call may itself store the outgoing
        // panel as the fallback.
        fallbackPanel = {};
    } else {
        panel = {};
    }
    newPanelToSet = {};
}
