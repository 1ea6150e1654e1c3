// Builders of the persistent canvases and the non-UI objects of start-up.
#include "flow/start/LocalizationSource.h"
#include "flow/start/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using engine::GameObject;

// Every canvas built here starts at order 10, so one meant as the top layer needs its order raised
// afterwards.
GameObject* BuildOverlayCanvas(GameObject* parent) {
    engine::Canvas* canvas = engine::Canvas::Create("Overlay Canvas", OverlayCanvasSortingOrder, parent);
    GameObject* beta = GameObject::Create("Beta Version Text", canvas->gameObject(), true);
    auto* rect = beta->rectTransform();
    // Anchors and pivot share the bottom centre, so the 600 by 30 box reaches 300 units to each
    // side and, with the offset of 8, spans heights 8 to 38 above the parent's lower edge.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
    rect->sizeDelta = {600, 30};
    rect->anchoredPosition = {0, 8};
    auto* text = beta->AddComponent<engine::Text>();
    text->fontSize = 18;
    text->alignV = engine::TextAlignV::Bottom;
    // The label stays hidden until other code activates it.
    beta->SetActive(false);
    return canvas->gameObject();
}

GameObject* BuildShimmerEffectTemplate(GameObject* parent) {
    GameObject* shimmer = GameObject::Create("Shimmer Effect Template", parent);
    shimmer->AddComponent<engine::SpriteRenderer>()->sortingLayerName = "Overlay Canvas";
    // Left inactive, so a copy has to be activated before it shows.
    shimmer->SetActive(false);
    return shimmer;
}

GameObject* BuildConfettiBlastRainbow(GameObject* parent) {
    return GameObject::Create("ConfettiBlastRainbow", parent);
}

GameObject* BuildLocalization(GameObject* parent) {
    GameObject* root = GameObject::Create("Localization", parent);
    // The component's Awake does the work of loading the tables and applying the language; the
    // object itself only carries it.
    root->AddComponent<LocalizationSource>();
    return root;
}

GameObject* BuildSoundManager(GameObject* parent) {
    // Only a root object is made persistent here; under a parent it shares that parent's lifetime.
    GameObject* sound = GameObject::Create("SoundManager", parent);
    // It fronts the process-wide sound service, so it outlives every scene.
    if (!parent) GameObject::DontDestroyOnLoad(sound);
    return sound;
}
