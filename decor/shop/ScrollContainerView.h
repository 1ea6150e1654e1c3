#pragma once
// The drag list on a scene object: the slots are its children (in child
// order, the end buttons aside), the list's rules (ui/widgets/
// ScrollContainer) move them, and this component feeds it the finger, the
// mouse wheel over the object named "ScrollContainer" and the end buttons,
// then puts every slot at its place and scale with its picture fitted into
// 65 x 65. Its reset centres the variant in use of the category the bar has
// open. The house carries no such list: nothing fills its pictures.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/widgets/ScrollContainer.h"

namespace engine {
class MetaGesture;
}
class DecorShopManager;

class ScrollContainerView : public engine::ComponentOf<ScrollContainerView>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "ScrollContainerView";
    static constexpr float kPictureSize = 65;

    ScrollContainer list;
    engine::Handle<DecorShopManager> decorShopManager;
    engine::Handle<engine::GameObject> upButton, downButton;
    engine::Handle<engine::MetaGesture> gesture;
    std::vector<engine::Handle<engine::RectTransform>> slots;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // "up" and "down", the end buttons.
    void OnButtonClick(const std::string& buttonName) override;
    // One wheel step (+1 up) while the pointer is at `screen`.
    void Wheel(int direction, engine::Vector2 screen);

    ScrollContainerView() = default;
    ScrollContainerView(const ScrollContainerView& o)
        : ComponentOf<ScrollContainerView>(o), list(o.list), upButton(o.upButton), downButton(o.downButton) {}

private:
    void Draw();
    // The bar's open category: where its variant in use stands among its variants.
    int SelectedVariantPosition() const;
    int began = 0, moved = 0, ended = 0;
};
