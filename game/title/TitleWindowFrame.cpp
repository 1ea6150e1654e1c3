/*
 * Builds the shell that the title's windows are filled into, and a scrolling text block for long
 * content. The frame maker creates the root with its WindowController, then the panel, ribbon,
 * optional close button and action row, and hands back the parts callers need. Ribbon, close
 * button and action row are children of the root, not of the panel. Positions are worked out from
 * the window's size, so they follow its edges.
 */
#include "game/title/TitleWindowFrame.h"

#include <cmath>

#include "game/title/TitleUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "ui/WindowController.h"

using engine::GameObject;
using engine::Vector2;

TitleWindowParts BuildTitleWindowFrame(GameObject* parent, const std::string& name, const TitleWindowOptions& options) {
    const Vector2 size = options.size;
    TitleWindowParts parts;
    parts.root = TitleNode(name, parent, size);
    auto* controller = parts.root->AddComponent<WindowController>();
    controller->closableByPressingBack = options.closableByPressingBack;

    parts.panel = TitleNode("Background", parts.root, size);
    TitlePanel(parts.panel, "title_window_panel");
    // The controller has to be told which object is the background and, further down, which is the
    // ribbon; a new frame part it should handle needs the same.
    controller->background = engine::Handle<engine::Transform>(parts.panel->transform());

    // Whole, even pixel sizes keep the sliced ribbon free of seams.
    const float slateWidth = std::round(size.x * 0.33f) * 2;
    GameObject* slate = TitleNode("Upper Slate", parts.root, {slateWidth, 66}, {0, size.y / 2 - 4});
    TitlePanel(slate, "title_ribbon");
    engine::Text* title = TitleLabel(slate, "Title", options.titleKey, 32, engine::Color::White(), engine::FontFace::Title);
    title->outline = {3, TitlePalette::Outline};
    title->autoSize = true;
    title->maxSize = 32;
    title->minSize = 16;
    title->wrap = false;
    controller->upperSlate = engine::Handle<engine::RectTransform>(slate->rectTransform());

    if (options.closeButton) {
        // The centre is 14 inside the corner and the half size is 29, so the button sticks out 15
        // past both edges.
        GameObject* close = TitleNode("Close Button", parts.root, {58, 58}, {size.x / 2 - 14, size.y / 2 - 14});
        TitlePanel(close, "ui_button_red");
        auto* button = close->AddComponent<engine::Button>();
        engine::Text* x = TitleText(close, "Label", "\xE2\x9C\x95", 30, engine::Color::White(), engine::FontFace::Body);
        x->outline = {2, TitlePalette::Outline};
        engine::Handle<WindowController> handle(controller);
        button->onClick.Subscribe([handle] {
            if (WindowController* c = handle.Get()) c->CloseWindow();
        });
    }

    // In a window 400 high the row is centred at y -144 and covers -184 to -104, so panel content
    // should stay above that.
    parts.actions = TitleNode("ActionButtons", parts.root, {size.x, 80}, {0, -size.y / 2 + 56});
    return parts;
}

TitleScrollText BuildScrollText(GameObject* parent, Vector2 size, Vector2 position, float fontSize) {
    TitleScrollText out;
    out.view = TitleNode("Scroll View", parent, size, position);
    TitlePanel(out.view, "title_card");
    out.scroll = out.view->AddComponent<engine::ScrollRect>();
    out.scroll->horizontal = false;

    GameObject* viewport = TitleNode("Viewport", out.view, {0, 0});
    viewport->rectTransform()->FillParent();
    // Relative to the filled parent, this leaves a margin of 14 at the sides and 12 above and
    // below.
    viewport->rectTransform()->sizeDelta = {-28, -24};
    viewport->AddComponent<engine::RectMask2D>();
    // Invisible, so drags between the lines still reach the view.
    viewport->AddComponent<engine::Image>()->color = engine::Color::Clear();

    GameObject* content = TitleNode("Content", viewport, {0, 0});
    auto* rt = content->rectTransform();
    // Anchored and pivoted at the top edge, the content spans the viewport's width and grows
    // downwards as the fitter matches its height to the text. A centred pivot would push the first
    // lines out of view.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    out.text = content->AddComponent<engine::Text>();
    out.text->fontSize = fontSize;
    out.text->color = TitlePalette::Ink;
    out.text->alignV = engine::TextAlignV::Top;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    out.scroll->content = rt;
    out.scroll->viewport = viewport->rectTransform();
    return out;
}
