#pragma once
// Sound effects by name and by group, and one music track, with separate
// mutes. Every sound is synthesized (Synth.h) the first time its name is
// needed; groups are synthesized when registered, so start-up pays for them
// once. Without an audio device (headless runs, tests, a machine without
// sound) everything still works and is recorded, it just is not heard.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

struct Mix_Chunk;

namespace engine {

class SoundManager {
public:
    static SoundManager& Instance();
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // With openDevice set the mixer opens when the first sound or music
    // plays, not here: the audio device is off the path to the first frame,
    // and a run that plays nothing never opens (nor waits to close) it.
    // Returns HasDevice().
    bool Init(bool openDevice);
    void Shutdown();
    // Whether sounds can be heard: a device is open or will open on first play.
    bool HasDevice() const { return deviceOpen || deviceWanted; }

    // Synthesizes the named effects now instead of on first play.
    void Preload(const std::vector<std::string>& names);
    void RegisterGroup(const std::string& group, std::vector<std::string> names);
    const std::vector<std::string>* Group(const std::string& group) const;

    void PlaySound(const std::string& name);
    // Index out of range: logged and nothing plays.
    void PlaySoundFromGroup(const std::string& group, int index);
    void PlayRandomSoundFromGroup(const std::string& group);

    void PlayMusic(const std::string& name);
    void StopMusic();
    const std::string& CurrentMusic() const { return music; }

    void SetSoundMuted(bool muted) { soundMuted = muted; }
    void SetMusicMuted(bool muted);
    bool IsSoundMuted() const { return soundMuted; }
    bool IsMusicMuted() const { return musicMuted; }

    // Random pick for groups: returns 0..count-1. Injected so tests and
    // seeded runs repeat.
    void SetRandom(std::function<int(int count)> pick) { random = std::move(pick); }

    // Every effect that played (not muted), in order; for tests and scripts.
    const std::vector<std::string>& PlayedSounds() const { return played; }
    void ClearPlayed() { played.clear(); }

private:
    struct Sound {
        SynthSound synth;
        Mix_Chunk* chunk = nullptr;
    };
    Sound& Ensure(const std::string& name, bool isMusic);
    void FreeChunks();
    // Opens the device when Init asked for one; false when there is none.
    bool OpenDevice();

    std::map<std::string, Sound> effects;
    std::map<std::string, Sound> tracks;
    std::map<std::string, std::vector<std::string>> groups;
    std::vector<std::string> played;
    std::string music;
    bool soundMuted = false;
    bool musicMuted = false;
    bool deviceOpen = false;
    bool deviceWanted = false;
    std::function<int(int)> random;
    unsigned randomState = 12345;
};

}  // namespace engine
