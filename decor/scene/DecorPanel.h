#pragma once
// One of the house's sliding panels (top bar, play, shop, decor, map, back
// button, category bar): shows and hides by sliding through its
// PanelController, and hands its buttons' clicks to the scene together with
// the panel, so a click on a panel that is still sliding can be ignored.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class DecorSceneController;
class PanelController;

class DecorPanel : public engine::ComponentOf<DecorPanel>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "DecorPanel";

    engine::Handle<DecorSceneController> scene;
    engine::Handle<PanelController> slide;
    // Where the panel is or is going; a repeated request changes nothing, so
    // a panel already in does not jump out to slide in again.
    bool shown = true;

    void Show(bool in);
    bool Sliding() const;
    void OnButtonClick(const std::string& buttonName) override;
};
