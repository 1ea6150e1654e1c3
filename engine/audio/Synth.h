#pragma once
// Placeholder sounds made at start-up: a small tone-and-noise synthesizer
// that picks a recipe from words in the sound's name ("button_click" a soft
// click, "coin..." a bright chime, ...), so every named effect plays
// something fitting without sound files. Pure and deterministic.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct SynthSound {
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono
    float Seconds() const { return sampleRate ? float(samples.size()) / float(sampleRate) : 0; }
};

enum class SynthRecipe { Click, Chime, Sparkle, Whoosh, Pop, Buzz, Fanfare, Thud, Blip };

SynthRecipe RecipeFor(std::string_view name);
SynthSound SynthesizeEffect(std::string_view name, int sampleRate = 44100);
// A gentle looping pad with an arpeggio, a few seconds long.
SynthSound SynthesizeMusic(std::string_view name, int sampleRate = 44100);

}  // namespace engine
