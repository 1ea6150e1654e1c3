#pragma once
// The loading curtain on the template "AllScene/Loading Screen". Seam: the
// curtain's animation and texts come with the scene-flow work; the fields
// here are the parts of the template it will drive.
#include "core/start/SeamJournal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class LoadingController : public engine::ComponentOf<LoadingController> {
public:
    static constexpr const char* kTypeName = "LoadingController";

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> sceneText;
    engine::Handle<engine::GameObject> sceneImage;
    engine::Handle<engine::GameObject> M3Image;
    engine::Handle<engine::GameObject> levelText;
    engine::Handle<engine::GameObject> loadingText;

    bool isDoneTweenIn = false;
    bool isDoneTweenOut = true;
    bool IsDoneTweenIn() const { return isDoneTweenIn; }
    bool IsDoneTweenOut() const { return isDoneTweenOut; }

    void Awake() override {
        isDoneTweenIn = false;
        isDoneTweenOut = true;
        SeamJournal::Record(kTypeName);
    }
};
