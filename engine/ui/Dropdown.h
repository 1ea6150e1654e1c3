#pragma once
// A drop-down: shows the chosen option; a tap opens a list of all options
// over the canvas, a tap on one chooses it, a tap elsewhere closes the list.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Image;

class Dropdown : public ComponentOf<Dropdown, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Dropdown";
    struct OptionData {
        std::string text;
        Sprite image;
    };
    std::vector<OptionData> options;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    float itemHeight = 44;
    Sprite listSprite{"ui_panel"};
    Sprite itemSprite{"ui_slot"};
    EventChannel<int> onValueChanged{"Dropdown"};

    int value() const { return current; }
    void SetValue(int index, bool notify = true);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list.Get() != nullptr; }
    // The open list's object (for tests and automation), or null.
    GameObject* List() const { return list.Get(); }

    void OnPointerClick(PointerEventData&) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }

    Dropdown() = default;
    Dropdown(const Dropdown& o)
        : ComponentOf<Dropdown, Selectable>(o), options(o.options), itemHeight(o.itemHeight), listSprite(o.listSprite),
          itemSprite(o.itemSprite), current(o.current) {}

private:
    int current = 0;
    Handle<GameObject> list;
    Handle<GameObject> blocker;
};

}  // namespace engine
