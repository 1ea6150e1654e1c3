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
    EXPECT_EQ(SynthesizeEffect("coin").samples, SynthesizeEffect("coin").samples);
}

TEST(SoundManager, GroupsMutesAndRandomPicksWorkWithoutADevice) {
    LogCapture capture;
    SoundManager sounds;
    EXPECT_FALSE(sounds.Init(false));
    sounds.RegisterGroup("coins", {"coin_1", "coin_2", "coin_3"});
    sounds.PlaySound("button_click");
    sounds.PlaySoundFromGroup("coins", 2);
    sounds.PlaySoundFromGroup("coins", 3);
    sounds.PlaySoundFromGroup("nope", 0);
    sounds.SetRandom([](int count) { return count - 1; });
    sounds.PlayRandomSoundFromGroup("coins");
    sounds.SetSoundMuted(true);
    sounds.PlaySound("button_click");
    EXPECT_EQ(sounds.PlayedSounds(), (std::vector<std::string>{"button_click", "coin_3", "coin_3"}));
    EXPECT_EQ(capture.Count("[SoundManager] No sound 3 in group coins"), 1);
    EXPECT_EQ(capture.Count("[SoundManager] No sound 0 in group nope"), 1);

    sounds.SetMusicMuted(true);
    sounds.PlayMusic("music_decor");
    EXPECT_EQ(sounds.CurrentMusic(), "music_decor");
    EXPECT_TRUE(sounds.IsMusicMuted());
    EXPECT_TRUE(sounds.IsSoundMuted());
    sounds.StopMusic();
    EXPECT_EQ(sounds.CurrentMusic(), "");
}
