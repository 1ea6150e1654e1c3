/*
 * Checks that JSON reads sharing one arena per thread do not disturb each other, whether nested,
 * failed, oversized or run in a row. Each test hands ReadScratchJson a callback and takes only a
 * plain value out of it, because the tree's space is reused after the outermost read.
 * Arena::Reserved shows how much the thread still holds.
 */
#include <gtest/gtest.h>

#include "core/save/PlayerDataJson.h"
#include "core/save/ScratchJson.h"

namespace {

using scratchjson::Arena;
using scratchjson::ReadScratchJson;

// A text big enough to need more than the first block.
std::string BigList(int n) {
    std::string s = "{\"list\":[";
    // The comma goes before each entry but the first: BigList(2) gives {"list":[{"name":"entry
    // number 0"},{"name":"entry number 1"}]}.
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string("{\"name\":\"entry number ") + std::to_string(i) + "\"}";
    return s + "]}";
}

TEST(ScratchJson, AReadInsideAReadKeepsTheOuterTreeWhole) {
    const std::string outer = BigList(3000), inner = BigList(2000);
    std::string last = ReadScratchJson(outer, [&](const scratchjson::Json& doc) {
        // The inner tree takes space after the outer's; neither is reused
        // until the outer read is over.
        std::size_t innerCount = ReadScratchJson(inner, [](const scratchjson::Json& d) { return d["list"].size(); });
        EXPECT_EQ(innerCount, 2000u);
        return doc["list"][2999]["name"].get<std::string>();
    });
    EXPECT_EQ(last, "entry number 2999");
}

TEST(ScratchJson, SpaceIsReusedAfterAFailedAndAGoodRead) {
    const std::string text = BigList(3000);
    ReadScratchJson(text, [](const scratchjson::Json&) { return 0; });
    // Taken after one good read, so the arena has already grown to fit this text.
    const std::size_t reserved = Arena::ForThisThread().Reserved();
    EXPECT_ANY_THROW(ReadScratchJson(text.substr(0, text.size() / 2), [](const scratchjson::Json&) { return 0; }));
    // The cut text above fails while parsing; this one parses and fails in the callback. Both ways
    // out must release the space.
    EXPECT_ANY_THROW(ReadScratchJson(text, [](const scratchjson::Json&) -> int { throw std::runtime_error("x"); }));
    for (int i = 0; i < 5; ++i) {
        std::size_t n = ReadScratchJson(text, [](const scratchjson::Json& d) { return d["list"].size(); });
        EXPECT_EQ(n, 3000u);
    }
    EXPECT_EQ(Arena::ForThisThread().Reserved(), reserved) << "the same reads need no more space";
}

TEST(ScratchJson, AnOutsizedTextGivesItsSpaceBack) {
    const std::string huge = BigList(60000);
    // Measured inside the callback, since the space is given back once the read ends.
    std::size_t inside = ReadScratchJson(huge, [](const scratchjson::Json&) { return Arena::ForThisThread().Reserved(); });
    EXPECT_GT(inside, Arena::kMaxKept);
    EXPECT_EQ(Arena::ForThisThread().Reserved(), 0u);
    EXPECT_EQ(ReadScratchJson(BigList(10), [](const scratchjson::Json& d) { return d["list"].size(); }), 10u);
}

TEST(ScratchJson, RecordsReadTheSameOneAfterAnother) {
    // Both records are read before the first is checked, so text borrowed from reused space would
    // show.
    std::unique_ptr<PlayerData> first = PlayerDataFromJson(R"({"totalGems":5,"playerName":"A name longer than sso"})");
    std::unique_ptr<PlayerData> second = PlayerDataFromJson(R"({"totalGems":6,"playerName":"Another long player name"})");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->playerName, RecordText("A name longer than sso"));
    EXPECT_EQ(second->playerName, RecordText("Another long player name"));
    EXPECT_EQ(second->totalGems, 6);
}

}  // namespace
