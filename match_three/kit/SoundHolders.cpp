/*
 * Keeps one sound holder and one music holder, and turns the game's sounds and music on or off
 * from the settings menu. The holder types each have their own static Instance, while the switches
 * share their state through InitScript.
 */
#include "match_three/kit/SoundHolders.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "match_three/kit/KitLives.h"

namespace match_three {

template <class Self>
void PersistentHolder<Self>::Awake() {
    engine::GameObject* self = this->gameObject();
    // Only a second holder removes itself, and it returns before it can replace Instance or move
    // under the camera.
    if (Instance.Get() != nullptr && Instance.Get() != this) {
        engine::GameObject::Destroy(self);
        return;
    }
    Instance = engine::Handle<Self>(static_cast<Self*>(this));
    if (self->transform()->parent() == nullptr) {
        if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
            self->SetParent(camera, false);
            self->transform()->localPosition = {0, 0, 0};
        }
    }
    // Only a root object can outlive the scene; under the camera the holder
    // lives as long as the camera does.
    if (self->transform()->parent() == nullptr) engine::GameObject::DontDestroyOnLoad(self);
}

// The body of Awake stands here and not in the header, so both holder types have to be
// instantiated here for other code to link.
template class PersistentHolder<SoundBase>;
template class PersistentHolder<MusicBase>;

namespace KitSettings {

void SoundOff(engine::GameObject* off) {
    if (!off) return;
    // The object's state is read before it is turned over below; the mute follows the value stored
    // here.
    InitScript::sound = off->activeSelf();
    engine::SoundManager::Instance().SetSoundMuted(!InitScript::sound);
    off->SetActive(!off->activeSelf());
}

void MusicOff(engine::GameObject* off) {
    if (!off) return;
    InitScript::music = off->activeSelf();
    engine::SoundManager::Instance().SetMusicMuted(!InitScript::music);
    off->SetActive(!off->activeSelf());
}

}  // namespace KitSettings

}  // namespace match_three
