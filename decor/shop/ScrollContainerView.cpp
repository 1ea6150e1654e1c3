/*
 * Ties the drag list's rules to real scene objects. Start collects the slots and hands their
 * places to the list, and the gesture subscriptions, wheel and end buttons then feed it input.
 * Each Update passes on the wheel, advances the list and draws, so the slots show the state of the
 * same frame. Slots and list items are matched by index alone, so their order must stay the same
 * after Start.
 */
#include "decor/shop/ScrollContainerView.h"

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "decor/DecorManager.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/shop/DecorShopManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Gestures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

// Within this many pixels of the pointer the list counts as under it.
constexpr float kWheelReach = 10;

// A child named "Image" wins over the slot's own image, so a slot can keep a separate background.
engine::Image* SlotImage(engine::RectTransform* slot) {
    if (!slot) return nullptr;
    if (engine::Transform* child = slot->Find("Image")) return child->gameObject()->GetComponent<engine::Image>();
    return slot->gameObject()->GetComponent<engine::Image>();
}

// Casts at the pointer and at four points 10 pixels to its sides, then climbs from each hit
// through its parents. A hit on a slot's picture therefore counts for the list that contains it.
bool NamedListUnder(engine::Vector2 screen) {
    for (const engine::Vector2 at : {screen, screen + engine::Vector2{kWheelReach, 0}, screen - engine::Vector2{kWheelReach, 0},
                                     screen + engine::Vector2{0, kWheelReach}, screen - engine::Vector2{0, kWheelReach}})
        for (const engine::RaycastHit& hit : engine::EventSystem::Current().RaycastAll(at))
            for (engine::GameObject* o = hit.object; o; o = o->parent())
                if (o->name == "ScrollContainer") return true;
    return false;
}

}  // namespace

// Gives a position in the variant list, not a variant number: with variants 4, 7 and 9 and 7 in
// use, the result is 1. It is 0 when the manager or the save record is missing or the variant in
// use is not listed.
int ScrollContainerView::SelectedVariantPosition() const {
    const DecorShopManager* bar = decorShopManager.Get();
    const DecorSceneController* scene = bar ? bar->decorSceneController.Get() : nullptr;
    const DecorManager* manager = scene ? scene->Manager() : nullptr;
    const PlayerData* record = SaveManager::playerData();
    if (!manager || !record) return 0;
    const std::vector<int>& variants = manager->Variants(record->currentRoom, bar->decorSelectionIndex);
    const int inUse = manager->GetVariantInUse(bar->decorSelectionIndex);
    for (std::size_t k = 0; k < variants.size(); ++k)
        if (variants[k] == inUse) return static_cast<int>(k);
    return 0;
}

void ScrollContainerView::Start() {
    slots.clear();
    std::vector<engine::Vector2> starts;
    for (const auto& child : gameObject()->Children()) {
        // The end buttons are children too, but they must stay where they are and not scroll with
        // the slots.
        if (child.get() == upButton.Get() || child.get() == downButton.Get()) continue;
        engine::RectTransform* rect = child->rectTransform();
        if (!rect) continue;
        slots.emplace_back(rect);
        starts.push_back(rect->anchoredPosition);
    }
    list.data.clear();
    // The callback holds a handle instead of a bare pointer, so it answers 0 if the view is gone
    // when the list asks.
    engine::Handle<ScrollContainerView> self(this);
    list.selectedVariantPosition = [self] {
        const ScrollContainerView* view = self.Get();
        return view ? view->SelectedVariantPosition() : 0;
    };
    const engine::RectTransform* own = gameObject()->rectTransform();
    list.Start(own ? own->sizeDelta : engine::Vector2{}, starts);
    Draw();
}

void ScrollContainerView::OnEnable() {
    auto* found = gameObject()->GetComponent<engine::MetaGesture>();
    if (!found) found = gameObject()->AddComponent<engine::MetaGesture>();
    gesture = found;
    engine::Handle<ScrollContainerView> self(this);
    began = found->touchBegan.Subscribe([self](const engine::Touch& t) {
        // The y flip has to match the one in the move handler, or the first move would be measured
        // from a mirrored point.
        if (ScrollContainerView* view = self.Get()) view->list.TouchBegan({t.position.x, -t.position.y});
    });
    moved = found->touchMoved.Subscribe([self](const engine::Touch& t) {
        // Screen y grows downwards; the list's grows upwards.
        if (ScrollContainerView* view = self.Get()) view->list.TouchMoved({t.position.x, -t.position.y});
    });
    ended = found->touchEnded.Subscribe([self](const engine::Touch&) {
        if (ScrollContainerView* view = self.Get()) view->list.TouchEnded();
    });
}

void ScrollContainerView::OnDisable() {
    // Drops the three subscriptions made in OnEnable; without this, enabling again would add a
    // second set and each touch would reach the list twice.
    if (engine::MetaGesture* found = gesture.Get()) {
        found->touchBegan.Unsubscribe(began);
        found->touchMoved.Unsubscribe(moved);
        found->touchEnded.Unsubscribe(ended);
    }
    began = moved = ended = 0;
}

void ScrollContainerView::Wheel(int direction, engine::Vector2 screen) {
    list.Wheel(direction, NamedListUnder(screen));
}

void ScrollContainerView::Update() {
    for (const engine::PointerEvent& e : engine::Input::pointerEvents)
        if (e.type == engine::PointerEvent::Type::Wheel && e.wheel != 0) Wheel(e.wheel > 0 ? 1 : -1, e.position);
    list.Update();
    Draw();
}

void ScrollContainerView::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "up") list.onUpButtonClick();
    else if (buttonName == "down") list.onDownButtonClick();
}

void ScrollContainerView::Draw() {
    for (std::size_t i = 0; i < slots.size() && i < list.scrollItems.size(); ++i) {
        engine::RectTransform* slot = slots[i].Get();
        if (!slot) continue;
        const ScrollItem& item = list.scrollItems[i];
        slot->anchoredPosition = item.position;
        slot->localScale = {item.scale.x, item.scale.y, 1};
        engine::Image* image = SlotImage(slot);
        if (!image) continue;
        const auto content = list.SlotContent(item);
        const std::string picture = content ? list.data[static_cast<std::size_t>(*content)] : "";
        if (picture.empty()) {
            // An empty slot is made transparent and keeps its sprite, so the same picture can
            // return later by a colour change alone.
            image->color = engine::Color::Clear();
            continue;
        }
        image->color = engine::Color::White();
        // The fitting is done only when the picture changes, not on each frame. The native size is
        // set first so that the fit starts from the picture's own proportions.
        if (image->sprite.name != picture) {
            image->sprite = engine::Sprite(picture);
            image->SetNativeSize();
            Utilities::FitImageIntoRect(*image, kPictureSize, kPictureSize);
        }
    }
    if (engine::GameObject* up = upButton.Get()) up->SetActive(list.UpButtonShown());
    if (engine::GameObject* down = downButton.Get()) down->SetActive(list.DownButtonShown());
}
