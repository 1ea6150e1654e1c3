/*
 * Builds in code the objects that the tooltip manager shows: the panel with its title, description
 * and arrow, and the single-line floating text. UiChild and AddText do the shared setup, and
 * RegisterTooltipTemplates makes the panel's builder available under its resource key. The
 * builders set starting values, some of which the manager overwrites on each show.
 */
#include "ui/tooltips/TooltipWidgetTemplate.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* UiChild(const char* name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent, true);
    o->rectTransform()->sizeDelta = size;
    return o;
}

engine::Text* AddText(engine::GameObject* o, float size, engine::FontFace face, engine::Color color) {
    auto* t = o->AddComponent<engine::Text>();
    t->fontSize = size;
    t->font = face;
    t->color = color;
    t->alignH = engine::TextAlignH::Center;
    return t;
}

}  // namespace

engine::GameObject* BuildTooltipWidget(engine::GameObject* parent) {
    engine::GameObject* panel = UiChild("Tooltip Widget", parent, {200, 80});
    auto* image = panel->AddComponent<engine::Image>(engine::Sprite("tooltip_panel"));
    image->type = engine::Image::Type::Sliced;
    image->raycastTarget = false;
    // Together with raycastTarget being off, this lets taps reach whatever lies beneath the panel.
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {14, 14, 10, 12};
    layout->spacing = 2;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    // Only the height follows the content; the width stays as the caller sets it, and the texts
    // wrap to it.
    panel->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    // A diamond half under the panel's edge: it reads as a pointer whichever
    // way the arrow is turned.
    engine::GameObject* arrow = UiChild("Tooltip Arrow", panel, {0, 0});
    // Keeps the layout group from treating the arrow as another row, which would move it and add
    // to the panel's height.
    arrow->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    engine::GameObject* diamond = UiChild("Arrow Image", arrow, {20, 20});
    // The turn sits on the child, so the manager can set the arrow's own rotation without losing
    // the diamond shape. A 20-unit square turned by 45 degrees reaches about 14 units out from the
    // arrow's point.
    diamond->transform()->localRotation = 45;
    auto* tip = diamond->AddComponent<engine::Image>(engine::Sprite("ui_white"));
    tip->raycastTarget = false;
    arrow->transform()->SetAsFirstSibling();

    // The width of 172 is the panel's 200 less 14 of padding on either side.
    AddText(UiChild("Tooltip Title Text", panel, {172, 26}), 21, engine::FontFace::Title,
            engine::Color::RGBA8(196, 110, 24));
    AddText(UiChild("Tooltip Text", panel, {172, 22}), 17, engine::FontFace::Body, engine::Color::Black());
    return panel;
}

engine::GameObject* BuildGotSomethingText(engine::GameObject* parent) {
    engine::GameObject* o = UiChild("Got Something Text Info", parent, {300, 30});
    auto* t = AddText(o, 24, engine::FontFace::Title, engine::Color::White());
    t->alignV = engine::TextAlignV::Middle;
    t->raycastTarget = false;
    // Without wrapping, a text wider than the 300-unit box stays on one line.
    t->wrap = false;
    t->outline = {2, engine::Color(0.25f, 0.12f, 0.02f, 0.8f)};
    return o;
}

void RegisterTooltipTemplates() {
    engine::Resources::RegisterTemplate("AllScene/Tooltip Widget", BuildTooltipWidget);
}
