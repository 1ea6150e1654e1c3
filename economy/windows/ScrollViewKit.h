#pragma once
// A scroll view for a window's list: the masked viewport and an empty
// "Content" under it, connected; the caller anchors the content and gives it
// its layout.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class ScrollRect;
}

struct ScrollViewParts {
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
};

ScrollViewParts MakeScrollView(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position);
