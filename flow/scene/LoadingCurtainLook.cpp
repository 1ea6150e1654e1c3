// How the curtain looks and moves: a warm full-frame panel that fades in and
// out on real time (so it also runs while the game is paused), with the scene
// picture, the scene and level lines and the status line. The template only
// names the parts; the controller gives them this look when it wakes.
#include <memory>

#include "flow/scene/LoadingController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {

constexpr float kFadeSeconds = 0.35f;

std::shared_ptr<engine::AnimatorController> CurtainController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto fade = [](const char* name, float from, float to) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name;
            clip->length = kFadeSeconds;
            clip->curves.push_back({"", engine::AnimProperty::Alpha, {{0, from}, {kFadeSeconds, to}}});
            return clip;
        };
        auto c = std::make_shared<engine::AnimatorController>();
        c->states.push_back({LoadingController::kClosingState, fade(LoadingController::kClosingState, 0, 1), 1});
        c->states.push_back({LoadingController::kOpeningState, fade(LoadingController::kOpeningState, 1, 0), 1});
        return c;
    }();
    return controller;
}

void Place(GameObject* object, engine::Vector2 size, engine::Vector2 position) {
    auto* rect = object->rectTransform();
    if (!rect) return;
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
}

void Style(GameObject* object, float size, engine::Color color, engine::FontFace face) {
    if (!object) return;
    auto* text = object->GetComponent<engine::Text>();
    if (!text) text = object->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->font = face;
    text->outline = {2, engine::Color(0, 0, 0, 0.4f)};
}

}  // namespace

void LoadingController::BuildFrame() {
    GameObject* self = gameObject();
    if (!self->GetComponent<engine::CanvasGroup>()) self->AddComponent<engine::CanvasGroup>();
    if (!self->GetComponent<engine::Image>()) {
        // Full frame and a raycast target: while the curtain is down it takes
        // every touch, which is also the tap that continues a load.
        auto* panel = self->AddComponent<engine::Image>(engine::Sprite("ui_white"));
        panel->type = engine::Image::Type::Sliced;
        panel->color = engine::Color::RGBA8(74, 50, 36);
    }
    if (!animator) {
        auto* anim = self->GetComponent<engine::Animator>();
        if (!anim) anim = self->AddComponent<engine::Animator>();
        anim->controller = CurtainController();
        anim->useUnscaledTime = true;
        anim->SetEnabled(false);
        animator = anim;
    }
}

void LoadingController::BuildLook() {
    if (lookBuilt) return;
    lookBuilt = true;
    const engine::Color cream = engine::Color::RGBA8(255, 243, 214);
    if (GameObject* image = sceneImage.Get()) {
        Place(image, {1024, 450}, {0, 40});
        if (!image->GetComponent<engine::Image>()) image->AddComponent<engine::Image>()->preserveAspect = true;
    }
    if (GameObject* m3 = M3Image.Get()) {
        Place(m3, {220, 220}, {0, 40});
        if (!m3->GetComponent<engine::Image>()) m3->AddComponent<engine::Image>(engine::Sprite("cake"));
        m3->SetActive(false);
    }
    if (GameObject* title = sceneText.Get()) Place(title, {900, 70}, {0, 250});
    Style(sceneText.Get(), 44, engine::Color::RGBA8(233, 162, 59), engine::FontFace::Title);
    if (GameObject* level = levelText.Get()) Place(level, {600, 90}, {0, -200});
    Style(levelText.Get(), 32, cream, engine::FontFace::Title);
    if (GameObject* status = loadingText.Get()) Place(status, {700, 50}, {0, -265});
    Style(loadingText.Get(), 28, cream, engine::FontFace::Body);
}
