/*
 * Plays synthesized effects and one looping music track through SDL_mixer. A play call first tries
 * OpenDevice, then gets its sound from Ensure, which synthesizes it once per table and attaches a
 * mixer chunk when a device is open. Without a device the same path runs, up to the mixer calls.
 * Init has to come before the first play for anything to be heard.
 */
#include "engine/audio/SoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Synthesis and mixer share this rate because raw chunks are played without conversion; different
// rates would change pitch and speed.
constexpr int kRate = 44100;
constexpr int kMusicChannel = 0;
}  // namespace

SoundManager& SoundManager::Instance() {
    static SoundManager manager;
    return manager;
}

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() { Shutdown(); }

// Leaves an open device alone. After a failed attempt, calling this with true allows another one.
bool SoundManager::Init(bool openDevice) {
    if (!deviceOpen) deviceWanted = openDevice;
    return HasDevice();
}

bool SoundManager::OpenDevice() {
    if (deviceOpen || !deviceWanted) return deviceOpen;
    deviceWanted = false;  // one try
    if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[SoundManager] No audio: ") + SDL_GetError());
        return false;
    }
    // Signed 16-bit mono, to match the int16_t samples that Ensure passes on raw.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Warning(std::string("[SoundManager] No audio device: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(16);
    // Channel 0 is kept for the music loop so effects never cut it off.
    Mix_ReserveChannels(1);
    deviceOpen = true;
    return true;
}

// Frees the mixer's chunks but keeps the samples, so Ensure can attach new chunks later without
// synthesizing again.
void SoundManager::FreeChunks() {
    for (auto* table : {&effects, &tracks})
        for (auto& [name, sound] : *table)
            if (sound.chunk) {
                Mix_FreeChunk(sound.chunk);
                sound.chunk = nullptr;
            }
}

// Playback stops before the chunks are freed, and they are freed while the mixer is still open.
// Clearing deviceWanted keeps a later play from reopening it until Init asks again.
void SoundManager::Shutdown() {
    deviceWanted = false;
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    FreeChunks();
    Mix_CloseAudio();
    deviceOpen = false;
}

SoundManager::Sound& SoundManager::Ensure(const std::string& name, bool isMusic) {
    auto& table = isMusic ? tracks : effects;
    auto it = table.find(name);
    if (it == table.end()) {
        Sound sound;
        sound.synth = isMusic ? SynthesizeMusic(name, kRate) : SynthesizeEffect(name, kRate);
        it = table.emplace(name, std::move(sound)).first;
    }
    Sound& sound = it->second;
    // Kept apart from synthesis so that a sound preloaded before the device opened gets its chunk
    // on a later call. Empty samples get none and stay silent.
    if (deviceOpen && !sound.chunk && !sound.synth.samples.empty()) {
        // The chunk points into our sample buffer, which lives as long as the table entry.
        sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.synth.samples.data()),
                                        Uint32(sound.synth.samples.size() * sizeof(int16_t)));
    }
    return sound;
}

void SoundManager::Preload(const std::vector<std::string>& names) {
    for (auto& n : names) Ensure(n, false);
}

void SoundManager::RegisterGroup(const std::string& group, std::vector<std::string> names) {
    // Must come before the move, which empties names.
    Preload(names);
    groups[group] = std::move(names);
}

const std::vector<std::string>* SoundManager::Group(const std::string& group) const {
    auto it = groups.find(group);
    return it == groups.end() ? nullptr : &it->second;
}

void SoundManager::PlaySound(const std::string& name) {
    if (soundMuted || name.empty()) return;
    OpenDevice();
    Sound& sound = Ensure(name, false);
    // Recorded even when there is no chunk to play; a muted or empty name has already returned.
    played.push_back(name);
    if (sound.chunk) Mix_PlayChannel(-1, sound.chunk, 0);
}

void SoundManager::PlaySoundFromGroup(const std::string& group, int index) {
    auto* names = Group(group);
    if (!names || index < 0 || index >= int(names->size())) {
        Log::Warning("[SoundManager] No sound " + std::to_string(index) + " in group " + group);
        return;
    }
    PlaySound((*names)[std::size_t(index)]);
}

void SoundManager::PlayRandomSoundFromGroup(const std::string& group) {
    auto* names = Group(group);
    if (!names || names->empty()) {
        Log::Warning("[SoundManager] Unknown sound group " + group);
        return;
    }
    int count = int(names->size());
    int pick;
    if (random) {
        pick = random(count);
    } else {
        // The high bits are used because the low bits of such a generator repeat quickly. From the
        // initial 12345 with 32-bit unsigned, the shifted value is 54236, so a group of 3 first
        // picks index 2.
        randomState = randomState * 1103515245u + 12345u;
        pick = int((randomState >> 16) % unsigned(count));
    }
    // The clamp guards against an injected picker that strays: 5 from a group of 3 becomes 2.
    PlaySoundFromGroup(group, std::clamp(pick, 0, count - 1));
}

void SoundManager::PlayMusic(const std::string& name) {
    // Asking for the current track again must not restart its loop.
    if (name == music) return;
    music = name;
    OpenDevice();
    Sound& track = Ensure(name, true);
    if (!deviceOpen) return;
    Mix_HaltChannel(kMusicChannel);
    if (track.chunk) {
        Mix_Volume(kMusicChannel, musicMuted ? 0 : MIX_MAX_VOLUME / 2);
        Mix_PlayChannel(kMusicChannel, track.chunk, -1);
    }
}

void SoundManager::StopMusic() {
    // Forgetting the name lets PlayMusic start the same track again.
    music.clear();
    if (deviceOpen) Mix_HaltChannel(kMusicChannel);
}

void SoundManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    // Muted music keeps playing silently so unmuting continues the loop.
    if (deviceOpen) Mix_Volume(kMusicChannel, muted ? 0 : MIX_MAX_VOLUME / 2);
}

}  // namespace engine
