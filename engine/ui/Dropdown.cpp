/*
 * Keeps a selected index into the options, shows it in the caption and opens a pop-up list to
 * change it. Show builds a full-frame blocker and the list directly under the outermost canvas,
 * not under the dropdown. A click on an item goes through SetValue and then Hide; a click on the
 * blocker only hides.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Dropdown::SetValue(int index, bool notify) {
    if (options.empty()) index = 0;
    else index = std::clamp(index, 0, int(options.size()) - 1);
    if (index == current) {
        // The same index still redraws the caption, since the option's text or image may have
        // changed, but raises no event.
        RefreshShownValue();
        return;
    }
    current = index;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(current);
}

void Dropdown::RefreshShownValue() {
    // The index can lie past the end once options are removed; the caption is then emptied and its
    // image disabled.
    const OptionData* o = current < int(options.size()) ? &options[std::size_t(current)] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(o ? o->text : "");
    if (Image* i = captionImage.Get()) {
        i->sprite = o ? o->image : Sprite();
        i->SetEnabled(o && !o->image.IsNull());
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* canvas = Canvas::Of(gameObject());
    auto* self = gameObject()->rectTransform();
    if (!canvas || !self) return;
    GameObject* root = canvas->gameObject();
    // The blocker catches a tap anywhere else and closes the list.
    GameObject* b = GameObject::Create("Dropdown Blocker", root, true);
    b->rectTransform()->FillParent();
    auto* bi = b->AddComponent<Image>();
    bi->color = Color::Clear();
    // The blocker is not a child of the dropdown and may outlive it, hence a handle and not a raw
    // pointer.
    b->AddComponent<Button>()->onClick.Subscribe([h = Handle<Dropdown>(this)] {
        if (h) h->Hide();
    });
    blocker = b;

    Rect r = self->WorldRect();
    // The extra 8 is a margin of 4 above the first item and 4 below the last.
    float height = itemHeight * float(options.size()) + 8;
    GameObject* l = GameObject::Create("Dropdown List", root, true);
    auto* lr = l->rectTransform();
    lr->pivot = {0, 1};
    lr->sizeDelta = {r.width, height};
    // Under the caption (canvas centred at 0); a list that would run off the
    // bottom of the frame is lifted until its last item shows.
    const float bottom = -RectTransform::rootSize.y / 2;
    // The pivot is the top left corner, so y is the list's top edge. In a 600 high frame, a
    // caption bottom at -250 and a height of 98 give max(-250, -202) = -202, which puts the lower
    // edge at -300. The outer min keeps the top of a very tall list inside the frame.
    lr->anchoredPosition = {r.x, std::min(RectTransform::rootSize.y / 2, std::max(r.y, bottom + height))};
    auto* li = l->AddComponent<Image>(listSprite);
    li->type = Image::Type::Sliced;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), l, true);
        auto* ir = item->rectTransform();
        ir->anchorMin = {0, 1};
        ir->anchorMax = {1, 1};
        ir->pivot = {0.5f, 1};
        ir->sizeDelta = {-8, itemHeight - 2};
        // Items hang from the top: with itemHeight 30, item 2 starts at -64 and, being 28 high,
        // leaves a gap of 2 before the next.
        ir->anchoredPosition = {0, -4 - itemHeight * float(i)};
        auto* ii = item->AddComponent<Image>(itemSprite);
        ii->type = Image::Type::Sliced;
        if (int(i) == current) ii->color = Color(1, 0.9f, 0.6f);
        GameObject* label = GameObject::Create("Item Label", item, true);
        label->rectTransform()->FillParent();
        auto* t = label->AddComponent<Text>(options[i].text);
        t->fontSize = 20;
        t->color = Color::RGBA8(60, 40, 30);
        int index = int(i);
        item->AddComponent<Button>()->onClick.Subscribe([h = Handle<Dropdown>(this), index] {
            if (!h) return;
            h->SetValue(index);
            h->Hide();
        });
    }
    list = l;
}

void Dropdown::Hide() {
    if (GameObject* l = list.Get()) GameObject::Destroy(l);
    if (GameObject* b = blocker.Get()) GameObject::Destroy(b);
    // Clearing both handles leaves a second call nothing to destroy.
    list = nullptr;
    blocker = nullptr;
}

}  // namespace engine
