#pragma once
// The kit's persistent holders of its sound clips and music (SoundBase,
// MusicBase) and the kit settings menu's two switches. The clips are played
// by nothing; the switches only turn the game's sounds and music on or off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace match_three {

// What both holders do when they wake: a holder without a parent goes under
// the main camera; it outlives scene loads; the first one is kept and any
// later one removes its own object.
template <class Self>
class PersistentHolder : public engine::ComponentOf<Self> {
public:
    static inline engine::Handle<Self> Instance;
    void Awake() override;
};

class SoundBase : public PersistentHolder<SoundBase> {
public:
    static constexpr const char* kTypeName = "SoundBase";
};

class MusicBase : public PersistentHolder<MusicBase> {
public:
    static constexpr const char* kTypeName = "MusicBase";
};

namespace KitSettings {
// With the switch object `off` active, the sounds come on (InitScript::sound),
// else they go off; then the switch object turns over. MusicOff likewise for
// the music.
void SoundOff(engine::GameObject* off);
void MusicOff(engine::GameObject* off);
}  // namespace KitSettings

}  // namespace match_three
