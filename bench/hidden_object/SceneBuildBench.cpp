// Building a scene from its item list: the text read and parsed each time
// (cold), or a list parsed once and built again (warm), for a 300-entry list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "hidden_object/rules/HORoundOptions.h"
#include "hidden_object/rules/HOSceneDescription.h"

namespace {

// Writes a list that repeats a pattern of ten entries: one layer, one coin, one "mul", one "sh"
// and six plain things, so 300 entries hold 30 of each special kind and 180 plain ones. The output
// depends on the count alone, which keeps runs comparable.
std::string ListText(int entries) {
    std::string text = "<?xml version=\"1.0\"?>\n<xml>\n";
    for (int i = 0; i < entries; ++i) {
        std::string name;
        switch (i % 10) {
            case 0: name = "layer " + std::to_string(i) + ",bg"; break;
            case 1: name = "coin_" + std::to_string(i) + ",nm,coin"; break;
            case 2: name = "sock_" + std::to_string(i) + ",nm,mul"; break;
            case 3: name = "thing " + std::to_string(i - 1) + ",sh"; break;
            // Entry 14, for example, becomes "thing 14,nm,rot_15" at locX 214 and locY 144, since
            // 14 divides by 7.
            default: name = "thing " + std::to_string(i) + ",nm" + (i % 7 == 0 ? ",rot_15" : ""); break;
        }
        text += "  <item name=\"" + name + "\" locX=\"" + std::to_string(200 + i % 800) + "\" locY=\"" +
                std::to_string(130 + i % 450) + "\" />\n";
    }
    return text + "</xml>\n";
}

// Stands in for real sprites with a square whose side follows the name's length, from 30 to 78:
// six characters give 30 + 1 * 12 = 42. It returns a size for every name, so the case of a missing
// sprite is not exercised.
HOSpriteSizeLookup Sizes() {
    return [](std::string_view name) -> std::optional<engine::Vector2> {
        float side = 30.0f + static_cast<float>(name.size() % 5) * 12.0f;
        return engine::Vector2{side, side};
    };
}

// The round options are static and outlive a benchmark, so they are reset first; the two values
// set afterwards would otherwise be exposed to the reset.
HOSceneBuildInput Input() {
    HORoundOptions::ResetOptions();
    HORoundOptions::numberOfCoinsShowed = 2;
    HORoundOptions::showLogos = true;
    return HOSceneBuildInput{HOGameMode::Classic, HOSearchMode::Picture, 20, 15, 7, false};
}

void BM_SceneBuildCold(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::string text = ListText(static_cast<int>(state.range(0)));
    HOSceneBuildInput input = Input();
    HOSpriteSizeLookup sizes = Sizes();
    engine::Random random(1);
    for (auto _ : state) {
        // The list is made and freed inside the loop, so both costs belong to the cold figure.
        auto list = XML_HOItemsData::Parse(text);
        benchmark::DoNotOptimize(HOSceneBuilder::Build(*list, sizes, input, random));
    }
}
BENCHMARK(BM_SceneBuildCold)->Arg(300);

void BM_SceneBuildWarm(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Parsed before timing starts and reused by each build, with the same seed and input as the
    // cold run, so the gap between the two figures comes from parsing.
    auto list = XML_HOItemsData::Parse(ListText(static_cast<int>(state.range(0))));
    HOSceneBuildInput input = Input();
    HOSpriteSizeLookup sizes = Sizes();
    engine::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(HOSceneBuilder::Build(*list, sizes, input, random));
}
BENCHMARK(BM_SceneBuildWarm)->Arg(300);

}  // namespace
