/*
 * Lends out text objects kept under one root, with each object's active state as the only mark of
 * use, so a text is returned simply by deactivating it.
 */
#include "ui/tooltips/GotSomethingTextPool.h"

#include <algorithm>

#include "engine/core/Transform.h"

GotSomethingTextPool::GotSomethingTextPool(engine::GameObject* parent, int count, Factory make)
    : factory(std::move(make)) {
    engine::GameObject* object = engine::GameObject::Create("Got Something Text Pool", parent, true);
    object->rectTransform()->FillParent();
    root = object;
    for (int i = 0; i < count; ++i) Make();
}

engine::GameObject* GotSomethingTextPool::Make() {
    engine::GameObject* text = factory(root.Get());
    text->SetActive(false);
    texts.emplace_back(text);
    return text;
}

engine::GameObject* GotSomethingTextPool::Take(engine::Vector3 position) {
    if (!root) return nullptr;
    // Destroyed texts leave empty handles, which must go before the search below dereferences
    // them.
    std::erase_if(texts, [](const auto& h) { return !h; });
    engine::GameObject* free = nullptr;
    for (auto& h : texts)
        if (!h->activeSelf()) {
            free = h.Get();
            break;
        }
    // Make leaves its text inactive too, so new and reused ones reach the caller alike. Until the
    // caller activates it, another Take may return the same text.
    if (!free) free = Make();
    if (auto* rect = free->rectTransform()) {
        rect->anchoredPosition = {position.x, position.y};
        rect->UpdateLocalPosition();
    } else {
        free->transform()->localPosition = position;
    }
    return free;
}

int GotSomethingTextPool::Size() const {
    // Empty handles are purged only in Take, so the count skips them.
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const auto& h) { return bool(h); }));
}

int GotSomethingTextPool::InUse() const {
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [](const auto& h) { return h && h->activeSelf(); }));
}
