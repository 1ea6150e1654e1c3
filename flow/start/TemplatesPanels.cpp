// Builders of the UI objects start-up puts on the two persistent canvases.
#include "flow/scene/LoadingController.h"
#include "flow/start/Templates.h"
#include "engine/ui/Text.h"

using engine::GameObject;

GameObject* FullFrame(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent, true);
    object->rectTransform()->FillParent();
    return object;
}

namespace {
// Only adds the text component; wording, font size and placement keep their defaults until other
// code sets them.
GameObject* Label(const char* name, GameObject* parent) {
    GameObject* label = GameObject::Create(name, parent, true);
    label->AddComponent<engine::Text>();
    return label;
}
}  // namespace

// Scene Text, Scene Image, M3 Image and Level Text sit under Content, while Loading Text hangs
// directly on the screen. Deactivating Content therefore hides the first four and leaves Loading
// Text showing.
GameObject* BuildLoadingScreen(GameObject* parent) {
    GameObject* screen = FullFrame("Loading Screen", parent);
    GameObject* content = FullFrame("Content", screen);
    GameObject* sceneText = Label("Scene Text", content);
    GameObject* sceneImage = GameObject::Create("Scene Image", content, true);
    GameObject* m3Image = GameObject::Create("M3 Image", content, true);
    GameObject* levelText = Label("Level Text", content);
    GameObject* loadingText = Label("Loading Text", screen);
    auto* controller = screen->AddComponent<LoadingController>();
    // The references are filled in after AddComponent has returned, so nothing LoadingController
    // does while it is being added can count on them.
    controller->content = content;
    controller->sceneText = sceneText;
    controller->sceneImage = sceneImage;
    controller->M3Image = m3Image;
    controller->levelText = levelText;
    controller->loadingText = loadingText;
    return screen;
}


