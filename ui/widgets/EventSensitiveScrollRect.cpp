/*
 * Passes the sizes and positions of content, viewport and selected item to
 * PagingMath::ScrollToShow and applies the scroll position it returns.
 */
#include "ui/widgets/EventSensitiveScrollRect.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/PagingMath.h"

void EventSensitiveScrollRect::Awake() { sr = gameObject()->GetComponent<engine::ScrollRect>(); }

void EventSensitiveScrollRect::OnUpdateSelected(engine::GameObject* selected) {
    engine::ScrollRect* scroll = sr.Get();
    engine::RectTransform* item = selected ? selected->rectTransform() : nullptr;
    if (!scroll || !item || !scroll->content) return;
    // A scroll view without its own viewport is measured by this object's rect.
    engine::RectTransform* viewport = scroll->viewport ? scroll->viewport.Get() : gameObject()->rectTransform();
    if (!viewport) return;
    const auto position =
        PagingMath::ScrollToShow(scroll->content->rect().height, viewport->rect().height,
                                 scroll->verticalNormalizedPosition(), item->localPosition.y, item->rect().height,
                                 SCROLL_MARGIN);
    // An empty result means no scrolling is needed, so the position stays untouched.
    if (position) scroll->SetNormalizedPosition({0, *position});
}
