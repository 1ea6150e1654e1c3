#pragma once
// One page at a time of a horizontal row of pages, with previous and next
// arrows. Templates bind their arrow buttons to NextPage and PreviousPage.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

class PageView : public engine::ComponentOf<PageView> {
public:
    static constexpr const char* kTypeName = "PageView";
    static constexpr float kPageSeconds = 0.5f;
    enum class Direction { VERTICAL = 0, HORIZONTAL = 1 };

    engine::Handle<engine::HorizontalLayoutGroup> horLayoutGroup;
    std::vector<engine::Handle<engine::GameObject>> itemLists;
    engine::Handle<engine::GameObject> listContainer;
    engine::Handle<engine::GameObject> prevArrow, nextArrow;
    std::function<void()> OnPageChanged;
    int itemWidth = 0;

    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int page) { _currentPage = page; }
    int ItemCount() const { return static_cast<int>(itemLists.size()); }
    bool CurrentlyInLastPage() const { return _currentPage >= ItemCount() - 1; }
    bool CurrentlyInFirstPage() const { return _currentPage == 0; }
    int LastPage() const { return ItemCount() - 1; }

    // Past the ends they stay where they are: a key or a script calling them
    // at the last page must not slide the row into empty space.
    void NextPage(bool withAnim = true);
    void PreviousPage(bool withAnim = true);
    void AddToList(engine::GameObject* addGO);
    void AddToList(const std::vector<engine::GameObject*>& addGOList);
    void RemoveFromList(int pageNumber);
    void UpdateLayout();

    void Awake() override;

    PageView() = default;
    PageView(const PageView& o)
        : ComponentOf<PageView>(o), listContainer(o.listContainer), prevArrow(o.prevArrow), nextArrow(o.nextArrow),
          OnPageChanged(o.OnPageChanged), itemWidth(o.itemWidth) {}

private:
    void ChangePage(bool withAnim);

    int _currentPage = 0;
};
