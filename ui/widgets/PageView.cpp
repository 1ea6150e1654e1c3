/*
 * Shows one page at a time by sliding a container sideways. NextPage and PreviousPage change the
 * page number, then UpdateLayout refreshes the arrows and notifies the listener, and ChangePage
 * moves the container. Adding or removing pages also goes through UpdateLayout, since the arrows
 * depend on the page count.
 */
#include "ui/widgets/PageView.h"

#include <string>

#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/PagingMath.h"

void PageView::Awake() {
    if (engine::GameObject* container = listContainer.Get())
        horLayoutGroup = container->GetComponent<engine::HorizontalLayoutGroup>();
}

void PageView::UpdateLayout() {
    const PagingMath::ArrowState arrows = PagingMath::Arrows(_currentPage, ItemCount());
    if (engine::GameObject* prev = prevArrow.Get()) prev->SetActive(arrows.previous);
    if (engine::GameObject* next = nextArrow.Get()) next->SetActive(arrows.next);
    if (OnPageChanged) engine::Invoke("[PageView] OnPageChanged", OnPageChanged);
}

void PageView::NextPage(bool withAnim) {
    if (CurrentlyInLastPage()) return;
    ++_currentPage;
    // The listener runs before the container moves, so it sees the new page number but the old
    // position.
    UpdateLayout();
    ChangePage(withAnim);
}

void PageView::PreviousPage(bool withAnim) {
    if (_currentPage <= 0) return;
    --_currentPage;
    UpdateLayout();
    ChangePage(withAnim);
}

namespace {
float ContainerX(engine::GameObject* container) {
    if (auto* rect = container->rectTransform()) return rect->anchoredPosition.x;
    return container->transform()->localPosition.x;
}

// A UI container's local position follows its anchored one, so that is what moves.
void SetContainerX(engine::GameObject* container, float x) {
    if (auto* rect = container->rectTransform()) rect->anchoredPosition.x = x;
    else container->transform()->localPosition.x = x;
}
}  // namespace

void PageView::ChangePage(bool withAnim) {
    engine::GameObject* container = listContainer.Get();
    if (!container) return;
    // A view built in code gets its container after creation.
    if (!horLayoutGroup) horLayoutGroup = container->GetComponent<engine::HorizontalLayoutGroup>();
    const float spacing = horLayoutGroup ? horLayoutGroup->spacing : 0;
    // The offset comes from the page number, not from the current position, so interrupting a
    // slide cannot build up an error.
    const float target = PagingMath::PageOffsetX(_currentPage, spacing, static_cast<float>(itemWidth));
    const engine::ObjectHandle handle(container);
    // Needed for both paths: a slide still running would overwrite an instant placement or compete
    // with the new slide.
    engine::Tweens::KillTarget(handle);
    if (!withAnim) {
        SetContainerX(container, target);
        return;
    }
    engine::Tweens::To<float>([container] { return ContainerX(container); },
                              [container](float x) { SetContainerX(container, x); }, target,
                              kPageSeconds)
        .SetTarget(handle);
}

void PageView::AddToList(engine::GameObject* addGO) {
    if (!addGO) return;
    itemLists.emplace_back(addGO);
    if (engine::GameObject* container = listContainer.Get()) addGO->SetParent(container, false);
    UpdateLayout();
}

void PageView::AddToList(const std::vector<engine::GameObject*>& addGOList) {
    // Null entries are skipped, and the arrows and listener are updated once for the whole list.
    for (engine::GameObject* page : addGOList)
        if (page) itemLists.emplace_back(page);
    UpdateLayout();
}

void PageView::RemoveFromList(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= ItemCount()) {
        engine::Log::Warning("[PageView] No page " + std::to_string(pageNumber) + " to remove, the view has " +
                             std::to_string(ItemCount()));
        return;
    }
    // Runs before the erase, while ItemCount still includes the page. On page 2 of 3 pages the
    // last index becomes 1, so the view first steps back without animation.
    if (PagingMath::PageAfterRemoval(_currentPage, ItemCount()) != _currentPage) PreviousPage(false);
    engine::GameObject* page = itemLists[pageNumber].Get();
    itemLists.erase(itemLists.begin() + pageNumber);
    if (page) {
        // Detached first, so the container loses this child at once, whenever the destruction
        // takes effect.
        page->SetParent(nullptr, true);
        engine::GameObject::Destroy(page);
    }
    // Repeated after the erase so the arrows follow the new count; after a step back the listener
    // is therefore called twice.
    UpdateLayout();
}
