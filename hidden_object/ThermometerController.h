#pragma once
// The hot-and-cold thermometer: dragged over the room it warms from cyan to
// red the more of a wanted object it covers, and its frost clears. It lives
// fifteen seconds once shown, then hides for the rest of the round.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "hidden_object/rules/HOHintTools.h"

class HOSystem;
class HiddenObjectSceneController;
namespace engine {
class Graphic;
class Image;
}  // namespace engine

class ThermometerController : public engine::ComponentOf<ThermometerController> {
public:
    static constexpr const char* kTypeName = "ThermometerController";
    static constexpr const char* kTemplate = "HiddenObjectScene/Thermometer";

    engine::Handle<engine::Image> freezeImg;
    engine::Handle<engine::Graphic> colorEffect;
    engine::Handle<engine::Image> timeImg;
    engine::Handle<engine::Image> img;
    engine::Vector3 thermometerSize{1, 1, 1};
    engine::Handle<HiddenObjectSceneController> hoSceneController;
    engine::Handle<HOSystem> hoSystem;

    void OnEnable() override;
    void Update() override;

    void UpdateThermometer();
    void SetTimer(float timeSpan);
    // A drag of canvasDelta pixels (worldDelta units); returns how far the
    // play field scrolls under it.
    engine::Vector2 Drag(engine::Vector2 canvasDelta, engine::Vector2 worldDelta);

    // Built hidden as the first child of the customers' container: nothing
    // in a normal round switches it on.
    static ThermometerController* Create(HiddenObjectSceneController& controller, HOSystem& system);
    static void RegisterTemplate();

private:
    HOThermometer::Timer timer{0};
    float sinceTick = 0;
    bool timing = false;
};
