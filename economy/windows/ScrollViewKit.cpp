/*
 * Builds a scroll view in three levels: the ScrollRect, a masking viewport that fills it, and the
 * content that moves inside. Size and position apply to the outer object, while the content starts
 * at zero size.
 */
#include "economy/windows/ScrollViewKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/dialogs/DialogKit.h"

ScrollViewParts MakeScrollView(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position) {
    ScrollViewParts parts;
    engine::GameObject* view = DialogKit::UiObject("Scroll View", parent, size, position);
    parts.scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* viewport = DialogKit::UiObject("Viewport", view, {0, 0});
    viewport->rectTransform()->FillParent();
    viewport->AddComponent<engine::RectMask2D>();
    // Clear, so that the window's background shows between the entries.
    viewport->AddComponent<engine::Image>()->color = engine::Color::Clear();
    parts.content = DialogKit::UiObject("Content", viewport, {0, 0});
    parts.scroll->content = parts.content->rectTransform();
    parts.scroll->viewport = viewport->rectTransform();
    return parts;
}
