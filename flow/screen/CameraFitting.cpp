/*
 * Fits the camera on the same object to the screen, once at start and again whenever Core reports
 * a new resolution. The subscription lasts from OnEnable to OnDisable.
 */
#include "flow/screen/CameraFitting.h"

#include "flow/screen/GameScreen.h"
#include "flow/start/Core.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void CameraAspect::Start() {
    if (auto* camera = gameObject()->GetComponent<engine::Camera>()) camera->aspect = ScreenFit::kDesignAspect;
}

void CameraOrtographicSizeMatchScreen::resizeCamera() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    // No value means the camera keeps the size it has.
    if (auto size = ScreenFit::OrthographicSizeFor(GameScreen::Size())) camera->orthographicSize = *size;
}

void CameraOrtographicSizeMatchScreen::OnEnable() {
    if (!Core::alreadyInit) return;
    Core* core = Singleton<Core>::Instance();
    if (!core) return;
    // The callback holds a handle instead of this, so a call after the component is gone does
    // nothing.
    engine::Handle<CameraOrtographicSizeMatchScreen> self = this;
    subscription = core->onResolutionChanged.Subscribe([self] {
        if (auto* fit = self.Get()) fit->resizeCamera();
    });
}

void CameraOrtographicSizeMatchScreen::OnDisable() {
    if (Core::isQuitting || !Core::alreadyInit || !subscription) return;
    if (Core* core = Singleton<Core>::Instance()) core->onResolutionChanged.Unsubscribe(subscription);
    // Zero marks "not subscribed", which the guard above relies on.
    subscription = 0;
}
