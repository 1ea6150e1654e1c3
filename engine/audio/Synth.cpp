/*
 * Turns a sound's name into mono 16-bit samples by adding tones and filtered noise into a float
 * buffer. Words in the name choose a recipe, and a hash of the whole name sets the pitch and seeds
 * the noise, so the same name and rate give the same samples. An effect goes from RecipeFor to a
 * switch that fills a Builder, while music skips the recipe and lays out four chords. Both end in
 * Finish, which scales the mix, so the amplitudes in the recipes matter as ratios and not as final
 * loudness.
 */
#include "engine/audio/Synth.h"

#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float kTau = 6.28318530718f;

// FNV-1a in 32 bits, relying on unsigned wrap-around. It hashes the name as written, so "Coin" and
// "coin" share a recipe but can differ in pitch and noise.
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The search words must be lower case, since just the name is lowered. A word also matches inside
// a longer one, such as "pop" in "popup".
bool Has(std::string_view name, std::initializer_list<std::string_view> words) {
    std::string lower(name);
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined
    // behaviour.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (auto w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// A little deterministic noise source (no global random state).
struct Noise {
    uint32_t state;
    float Next() {
        // A linear congruential step that wraps at 32 bits. Its low bits repeat quickly, so the
        // next line uses the upper 24.
        state = state * 1664525u + 1013904223u;
        // The shifted value lies in 0 to 2^24 - 1, so dividing by 2^23 and subtracting 1 gives a
        // range from -1 up to just below 1.
        return float(state >> 8) / float(1 << 23) - 1.0f;
    }
};

// A mix buffer whose length is fixed at construction. Layers are added to what is already there,
// and the part of a layer past the end is cut.
struct Builder {
    int rate;
    std::vector<float> buf;
    Builder(int rate, float seconds) : rate(rate), buf(std::size_t(float(rate) * seconds), 0.0f) {}

    // A sine partial with an exponential decay and a short attack.
    void Tone(float start, float freq, float amp, float decay, float attack = 0.004f, float length = -1) {
        // Start must not be negative, because converting a negative float to size_t is undefined.
        // A start past the end leaves the loop with nothing to do.
        std::size_t from = std::size_t(start * float(rate));
        // A negative length means the tone rings to the end of the buffer.
        std::size_t to = length < 0 ? buf.size() : std::min(buf.size(), from + std::size_t(length * float(rate)));
        for (std::size_t i = from; i < to; ++i) {
            float t = float(i - from) / float(rate);
            // The level climbs linearly from 0 over the attack, which avoids a click at the start.
            // Decay is a rate per second: with 9, the exponential falls to about 37% after 1/9 s.
            float env = std::min(1.0f, t / attack) * std::exp(-t * decay);
            buf[i] += amp * env * std::sin(kTau * freq * t);
        }
    }
    // Filtered noise with a rising or falling cutoff.
    void NoiseBurst(float start, float length, float amp, float smoothFrom, float smoothTo, uint32_t seed) {
        Noise n{seed};
        std::size_t from = std::size_t(start * float(rate));
        std::size_t count = std::size_t(length * float(rate));
        float y = 0;
        for (std::size_t k = 0; k < count && from + k < buf.size(); ++k) {
            float t = float(k) / float(count);
            float a = smoothFrom + (smoothTo - smoothFrom) * t;  // one-pole low-pass coefficient
            // A larger coefficient follows the raw noise more closely and sounds brighter, a
            // smaller one sounds duller. Keep it between 0 and 1.
            y += a * (n.Next() - y);
            // Half a sine wave: silent at the start, full in the middle and back near silence at
            // the end, so the burst has no hard edges.
            float env = std::sin(t * kTau / 2);
            buf[from + k] += amp * env * y;
        }
    }
    SynthSound Finish() const {
        SynthSound s;
        s.sampleRate = rate;
        s.samples.resize(buf.size());
        // The floor keeps the division below from hitting zero when the buffer is silent or empty.
        float peak = 0.0001f;
        for (float v : buf) peak = std::max(peak, std::fabs(v));
        // Normalise to a modest level so nothing clips and effects sit
        // under the music.
        float gain = 0.5f / peak;
        for (std::size_t i = 0; i < buf.size(); ++i) {
            // Fades the last 64 samples from 64/64 down to 1/64 so a tone that is still ringing
            // does not end in a click. Adding 64 to i, rather than subtracting it from the size,
            // avoids unsigned underflow in shorter buffers.
            float fade = i + 64 >= buf.size() ? float(buf.size() - i) / 64.0f : 1.0f;
            // With the gain above, the loudest sample lands near 16384 at most, well inside the
            // int16_t range.
            s.samples[i] = int16_t(std::lround(buf[i] * gain * fade * 32767.0f));
        }
        return s;
    }
};
}  // namespace

// The first matching line wins, so the order is part of the behaviour. "close" contains "lose" and
// "window" contains "win", and both are a Whoosh just because that line comes before Buzz and
// Fanfare.
SynthRecipe RecipeFor(std::string_view name) {
    if (Has(name, {"click", "button", "tap", "select"})) return SynthRecipe::Click;
    if (Has(name, {"coin", "money", "cash", "pay"})) return SynthRecipe::Chime;
    if (Has(name, {"gem", "star", "sparkle", "magic", "hint", "amulet", "magnet", "magnif", "binocular"}))
        return SynthRecipe::Sparkle;
    if (Has(name, {"whoosh", "swipe", "slide", "open", "close", "window", "swap"})) return SynthRecipe::Whoosh;
    if (Has(name, {"pop", "match", "found", "collect", "pick"})) return SynthRecipe::Pop;
    if (Has(name, {"wrong", "error", "fail", "lose", "lost", "denied"})) return SynthRecipe::Buzz;
    if (Has(name, {"win", "complete", "level", "reward", "success", "unlock", "achievement"})) return SynthRecipe::Fanfare;
    if (Has(name, {"drop", "land", "thud", "place", "hit"})) return SynthRecipe::Thud;
    return SynthRecipe::Blip;
}

// The number after the last '_' of a name ("click_3" gives 3), or 0.
namespace {
int StepOf(std::string_view name) {
    const size_t at = name.rfind('_');
    // Accepts one or two characters after the underscore: "click_12" gives 12, while "click_" and
    // "click_123" give 0.
    if (at == std::string_view::npos || at + 1 >= name.size() || at + 3 < name.size()) return 0;
    int n = 0;
    for (size_t i = at + 1; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}
}  // namespace

SynthSound SynthesizeEffect(std::string_view name, int rate) {
    // The hash modulo 7, less 3, gives -3 to 3 semitones, a pitch factor from about 0.84 to 1.19.
    // Numbered clicks replace that factor: "click_1" gets 1 and "click_7" gets 2, an octave
    // higher. "click_0" keeps the hashed one.
    uint32_t h = Hash(name);
    // Variation per name inside one recipe: a few semitones up or down.
    float detune = std::pow(2.0f, float(int(h % 7) - 3) / 12.0f);
    // Numbered clicks ("click_1" ... "click_7", a cascade's combo steps)
    // climb by a whole tone each, so a longer combo sounds higher.
    if (const int step = StepOf(name); step > 0 && RecipeFor(name) == SynthRecipe::Click)
        detune = std::pow(2.0f, float(2 * (step - 1)) / 12.0f);
    switch (RecipeFor(name)) {
        case SynthRecipe::Click: {
            Builder b(rate, 0.06f);
            b.Tone(0, 1800 * detune, 0.6f, 90, 0.001f);
            b.NoiseBurst(0, 0.015f, 0.4f, 0.5f, 0.2f, h);
            return b.Finish();
        }
        case SynthRecipe::Chime: {
            Builder b(rate, 0.45f);
            // Two notes a fifth apart, the second 0.07 s later, each with a quieter partial an
            // octave above that dies away sooner.
            b.Tone(0, 1318.5f * detune, 0.6f, 9);
            b.Tone(0, 2637.0f * detune, 0.25f, 14);
            b.Tone(0.07f, 1975.5f * detune, 0.5f, 8);
            b.Tone(0.07f, 3951.0f * detune, 0.2f, 14);
            return b.Finish();
        }
        case SynthRecipe::Sparkle: {
            Builder b(rate, 0.6f);
            float notes[] = {1567.98f, 2093.0f, 2637.0f, 3135.96f};
            for (int i = 0; i < 4; ++i) b.Tone(0.06f * float(i), notes[i] * detune, 0.4f, 10);
            b.NoiseBurst(0, 0.3f, 0.08f, 0.9f, 0.9f, h);
            return b.Finish();
        }
        case SynthRecipe::Whoosh: {
            Builder b(rate, 0.3f);
            b.NoiseBurst(0, 0.3f, 0.8f, 0.03f, 0.25f, h);
            return b.Finish();
        }
        case SynthRecipe::Pop: {
            // Six overlapping 30 ms tones start 8 ms apart and step from 900 down to 450 Hz before
            // detuning. The last ends at about 0.07 s, so the rest of the buffer is silent.
            Builder b(rate, 0.15f);
            // A quick downward pitch glide reads as a bubble.
            for (int i = 0; i < 6; ++i) b.Tone(0.008f * float(i), (900 - 90 * float(i)) * detune, 0.3f, 40, 0.002f, 0.03f);
            return b.Finish();
        }
        case SynthRecipe::Buzz: {
            Builder b(rate, 0.35f);
            // The first two tones are a semitone apart and beat about nine times a second, which
            // makes the sound rough.
            b.Tone(0, 155.56f * detune, 0.5f, 6);
            b.Tone(0, 164.81f * detune, 0.5f, 6);
            b.Tone(0, 311.13f * detune, 0.2f, 8);
            return b.Finish();
        }
        case SynthRecipe::Fanfare: {
            Builder b(rate, 1.1f);
            float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
            for (int i = 0; i < 4; ++i) {
                // The last note decays more slowly than the others, so the run ends on a held
                // tone.
                b.Tone(0.12f * float(i), notes[i] * detune, 0.5f, i == 3 ? 3 : 7);
                b.Tone(0.12f * float(i), notes[i] * 2 * detune, 0.15f, 9);
            }
            return b.Finish();
        }
        case SynthRecipe::Thud: {
            Builder b(rate, 0.2f);
            b.Tone(0, 110 * detune, 0.8f, 25, 0.002f);
            b.NoiseBurst(0, 0.05f, 0.3f, 0.1f, 0.05f, h);
            return b.Finish();
        }
        // Blip is built after the switch, and a recipe added to the enum without a case here would
        // end up there too.
        case SynthRecipe::Blip:
            break;
    }
    Builder b(rate, 0.18f);
    // Uses its own pitch choice in place of detune: one of twelve semitones from 440 Hz up to
    // about 831 Hz.
    float base = 440.0f * std::pow(2.0f, float(h % 12) / 12.0f);
    b.Tone(0, base, 0.5f, 20);
    b.Tone(0.05f, base * 1.5f, 0.35f, 22);
    return b.Finish();
}

SynthSound SynthesizeMusic(std::string_view name, int rate) {
    uint32_t h = Hash(name);
    const float bar = 2.0f;
    Builder b(rate, bar * 4);
    // I - vi - IV - V in a key chosen by the name.
    float root = 220.0f * std::pow(2.0f, float(h % 5) / 12.0f);
    // Semitones above the root, one row per bar: {9, 12, 16} is the minor chord and the other
    // three are major.
    int chords[4][3] = {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}};
    for (int c = 0; c < 4; ++c) {
        float start = bar * float(c);
        for (int k = 0; k < 3; ++k) {
            // The chord note is played twice: as a slow pad an octave below and as short arpeggio
            // notes an octave above.
            float f = root * std::pow(2.0f, float(chords[c][k]) / 12.0f);
            b.Tone(start, f / 2, 0.12f, 0.6f, 0.3f, bar);
            // Spreads twelve notes over the bar, one every 1/6 s. Step 2 with k = 1 is note 7 and
            // starts about 1.17 s in. Each lasts a third of a bar, so neighbours overlap and the
            // last ones ring into the next bar.
            for (int step = 0; step < 4; ++step)
                b.Tone(start + float(step * 3 + k) * bar / 12.0f, f * 2, 0.08f, 6, 0.005f, bar / 3);
        }
    }
    return b.Finish();
}

}  // namespace engine
