#pragma once
// The loading curtain on the template "AllScene/Loading Screen" (under the
// top-layer canvas). Core.LoadScene closes it before a scene loads and opens
// it once the new scene is in; per-frame play and timers wait while it is not
// fully open (IsDoneTweenOut). A tap anywhere on it counts for a load that
// waits for one.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
}

class LoadingController : public engine::ComponentOf<LoadingController>, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "LoadingController";
    static constexpr const char* kClosingState = "loading_anim";
    static constexpr const char* kOpeningState = "loading_leave";

    LoadingController() = default;
    LoadingController(const LoadingController&) = delete;
    LoadingController& operator=(const LoadingController&) = delete;

    // The template's parts: the scene picture and texts (content), and the
    // status line under them.
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> sceneText;
    engine::Handle<engine::GameObject> sceneImage;
    engine::Handle<engine::GameObject> M3Image;
    engine::Handle<engine::GameObject> levelText;
    engine::Handle<engine::GameObject> loadingText;
    engine::Handle<engine::Animator> animator;

    bool isDoneTweenIn = false;
    bool isDoneTweenOut = true;
    bool isSetToContinue = false;
    bool mouseClicked = false;
    // Called once when the closing animation has ended.
    std::function<void()> loadingAnimationDone;

    // The level sequence's current mode by name ("Story", "Event",
    // "Minigame", ...); the level line of setText follows it. Unset reads as
    // "Story".
    static inline std::function<std::string()> levelModeSource;

    bool IsDoneTweenIn() const { return isDoneTweenIn; }
    bool IsDoneTweenOut() const { return isDoneTweenOut; }

    // Fills the curtain before a level loads; gameMode is not shown.
    void setText(const std::string& scene, int level, const engine::Sprite& image, const std::string& gameMode);
    void playAnimIn(int scene);
    void playAnimOut(int scene);
    // Swaps the status line for the tap prompt, once per load.
    void setClickAnyWhereToContinue();

    void Awake() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    // The panel and the animation exist from the start; the parts get their
    // look once the template has handed them over (it does so after adding
    // this component), before the curtain first shows.
    void BuildFrame();
    void BuildLook();
    bool lookBuilt = false;
    void ShowContentFor(int scene);
    void PlayState(const char* state);
};
