/*
 * Checks the sounds generated from names and the manager that plays them. A name selects a recipe,
 * and the recipe yields samples that are measured here for length, loudness and pitch. The manager
 * runs without an audio device and keeps a list of the sounds it played, which the tests compare
 * together with the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Synth, NamesPickFittingRecipesAndSoundsAreShortAndQuiet) {
    struct Case {
        const char* name;
        SynthRecipe recipe;
    };
    const Case cases[] = {
        {"button_click", SynthRecipe::Click}, {"coins_collect", SynthRecipe::Chime},
        {"gem_gain", SynthRecipe::Sparkle},   {"window_open", SynthRecipe::Whoosh},
        {"item_found", SynthRecipe::Pop},     {"wrong_item", SynthRecipe::Buzz},
        {"level_complete", SynthRecipe::Fanfare}, {"decor_place", SynthRecipe::Thud},
        {"mystery", SynthRecipe::Blip},
    };
    for (auto& c : cases) {
        EXPECT_EQ(RecipeFor(c.name), c.recipe) << c.name;
        SynthSound s = SynthesizeEffect(c.name);
        EXPECT_GT(s.Seconds(), 0.02f) << c.name;
        EXPECT_LT(s.Seconds(), 1.5f) << c.name;
        int peak = 0;
        for (auto v : s.samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 8000) << c.name;
        EXPECT_LT(peak, 20000) << c.name;  // headroom under the music
        // It ends in silence, so it does not click when it stops.
        EXPECT_LT(std::abs(int(s.samples.back())), 200) << c.name;
    }
    // Two calls with one name must match sample for sample, so any noise in a recipe has to
    // repeat.
    EXPECT_EQ(SynthesizeEffect("coin").samples, SynthesizeEffect("coin").samples);
}

// Sign changes from 16 to 40 ms: the click's tone alone, after its noise burst.
int Crossings(const SynthSound& s) {
    int n = 0;
    // At 44100 Hz, for example, this window runs from sample 705 to 1764. The end is capped for
    // shorter sounds.
    const size_t begin = static_cast<size_t>(s.sampleRate * 16 / 1000);
    const size_t end = std::min(s.samples.size(), static_cast<size_t>(s.sampleRate * 40 / 1000));
    // A tone changes sign twice per period, so more crossings in the same window mean a higher
    // pitch.
    for (size_t i = begin + 1; i < end; ++i) n += (s.samples[i - 1] < 0) != (s.samples[i] < 0);
    return n;
}

TEST(Synth, NumberedClicksClimbInPitch) {
    int last = 0;
    for (int step = 1; step <= 7; ++step) {
        const int crossings = Crossings(SynthesizeEffect("click_" + std::to_string(step)));
        EXPECT_GT(crossings, last) << "click_" << step;
        last = crossings;
    }
    // Other numbered names keep their own recipe's sound.
    EXPECT_EQ(RecipeFor("coin_3"), SynthRecipe::Chime);
}

TEST(SoundManager, GroupsMutesAndRandomPicksWorkWithoutADevice) {
    LogCapture capture;
    SoundManager sounds;
    // Init reports false without a device, yet the calls below must still keep their records.
    EXPECT_FALSE(sounds.Init(false));
    sounds.RegisterGroup("coins", {"coin_1", "coin_2", "coin_3"});
    sounds.PlaySound("button_click");
    // Group positions count from 0: 2 is coin_3, and 3 is past the end, so it is logged and not
    // played.
    sounds.PlaySoundFromGroup("coins", 2);
    sounds.PlaySoundFromGroup("coins", 3);
    sounds.PlaySoundFromGroup("nope", 0);
    // The picker receives the group's size and returns a position. Here that is 3 - 1 = 2, which
    // makes the random pick predictable.
    sounds.SetRandom([](int count) { return count - 1; });
    sounds.PlayRandomSoundFromGroup("coins");
    sounds.SetSoundMuted(true);
    sounds.PlaySound("button_click");
    EXPECT_EQ(sounds.PlayedSounds(), (std::vector<std::string>{"button_click", "coin_3", "coin_3"}));
    EXPECT_EQ(capture.Count("[SoundManager] No sound 3 in group coins"), 1);
    EXPECT_EQ(capture.Count("[SoundManager] No sound 0 in group nope"), 1);

    sounds.SetMusicMuted(true);
    sounds.PlayMusic("music_decor");
    // Muted music is still remembered as the current track; only StopMusic clears it.
    EXPECT_EQ(sounds.CurrentMusic(), "music_decor");
    EXPECT_TRUE(sounds.IsMusicMuted());
    EXPECT_TRUE(sounds.IsSoundMuted());
    sounds.StopMusic();
    EXPECT_EQ(sounds.CurrentMusic(), "");
}
