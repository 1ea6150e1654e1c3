// Shuffles and draws with a seeded source.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "core/utilities/Utilities.h"

namespace {

// Takes a copy, so the caller's vector keeps the order that the test still has to check.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Gives 0 to n-1, distinct and already in order, so a permutation of it is recognised by sorting
// and comparing.
std::vector<int> Iota(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(ShuffleList, PermutesInPlaceAndRepeatsWithTheSeed) {
    std::vector<int> a = Iota(10), b = Iota(10);
    // Two sources with the same seed give the same sequence, so equal inputs must end up in equal
    // order.
    engine::Random r1(7), r2(7);
    // Comparing addresses proves that the returned reference is the caller's own vector and not a
    // shuffled copy.
    EXPECT_EQ(&Utilities::ShuffleList(a, r1), &a);
    Utilities::ShuffleList(b, r2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Sorted(a), Iota(10));
    // This depends on seed 7: a shuffle may return the original order, though for ten elements
    // that is one order in 10!.
    EXPECT_NE(a, Iota(10));
}

TEST(ShuffleList, EveryPositionCanKeepItsElement) {
    // Each draw includes i itself, so a 2-list stays unchanged about half the time.
    engine::Random random(3);
    // About 200 of 400 are expected, with a standard deviation of 10, so the bounds lie five
    // deviations out. A shuffle that never let an element stay would always swap the pair and
    // count 0.
    int unchanged = 0;
    for (int i = 0; i < 400; ++i) {
        std::vector<int> v{0, 1};
        if (Utilities::ShuffleList(v, random) == std::vector<int>{0, 1}) ++unchanged;
    }
    EXPECT_GT(unchanged, 150);
    EXPECT_LT(unchanged, 250);
}

TEST(ShuffleList, EmptyAndSingleLists) {
    engine::Random random;
    std::vector<int> empty, one{5};
    EXPECT_TRUE(Utilities::ShuffleList(empty, random).empty());
    EXPECT_EQ(Utilities::ShuffleList(one, random), std::vector<int>{5});
}

TEST(GetRandomIndex, DrawsWithoutRepetitionAndLeavesTheSourceAlone) {
    const std::vector<int> source{10, 20, 30, 40, 50};
    engine::Random random(11);
    // The 99 shows whether the function clears the list or appends to it. Five source elements
    // less two picked, plus the 99, make the four expected below.
    std::vector<int> leftover{99};
    std::vector<int> picked = Utilities::GetRandomIndex(source, 2, &leftover, random);
    EXPECT_EQ(source, (std::vector<int>{10, 20, 30, 40, 50}));
    ASSERT_EQ(picked.size(), 2u);
    ASSERT_EQ(leftover.size(), 4u);  // appended after what was there
    EXPECT_EQ(leftover.front(), 99);
    // Skipping the 99 and joining the two parts must give back the source once sorted, so no
    // element was lost or drawn twice.
    std::vector<int> all = picked;
    all.insert(all.end(), leftover.begin() + 1, leftover.end());
    EXPECT_EQ(Sorted(all), source);
}

TEST(GetRandomIndex, WholeListIsAPermutationWithNothingLeftOver) {
    engine::Random random(5);
    std::vector<int> leftover;
    std::vector<int> picked = Utilities::GetRandomIndex(Iota(8), 8, &leftover, random);
    EXPECT_EQ(Sorted(picked), Iota(8));
    EXPECT_TRUE(leftover.empty());
}

TEST(GetRandomIndex, TooManyFailsBeforeDrawing) {
    // Both sources start from the same seed. A single draw made before the size check would put
    // them out of step, and the comparison at the end would differ.
    engine::Random random(5), untouched(5);
    std::vector<int> leftover{1};
    try {
        Utilities::GetRandomIndex(Iota(3), 4, &leftover, random);
        FAIL() << "expected a failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot get elements more than the list size!");
    }
    EXPECT_EQ(leftover, std::vector<int>{1});
    EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000));  // nothing drawn
}

// A null leftover list is accepted here, and a negative count gives an empty result instead of the
// failure that too large a count gives.
TEST(GetRandomIndex, ZeroOrNegativeCountGivesNothing) {
    engine::Random random;
    EXPECT_TRUE(Utilities::GetRandomIndex(Iota(3), 0, nullptr, random).empty());
    EXPECT_TRUE(Utilities::GetRandomIndex(Iota(3), -2, nullptr, random).empty());
}

// The second argument is a fraction that is scaled by the sum, and the first index whose running
// total reaches it wins. The totals here are 1, 3 and 4: 0.26 scales to 1.04, which is past 1 but
// within 3, so index 1.
TEST(WeightedPick, WalksTheRunningTotal) {
    const std::vector<float> chances{1, 2, 1};  // sum 4
    EXPECT_EQ(Utilities::PickWeightedIndex(chances, 0.0f), 0u);
    EXPECT_EQ(Utilities::PickWeightedIndex(chances, 0.25f), 0u);  // r == total: the earlier index
    EXPECT_EQ(Utilities::PickWeightedIndex(chances, 0.26f), 1u);
    EXPECT_EQ(Utilities::PickWeightedIndex(chances, 0.75f), 1u);
    EXPECT_EQ(Utilities::PickWeightedIndex(chances, 1.0f), 2u);
    EXPECT_EQ(Utilities::PickWeightedIndex({0, 0}, 0.5f), 0u);  // r 0 <= 0 at the first
    EXPECT_EQ(Utilities::PickWeightedIndex({5}, 1.0f), 0u);
    EXPECT_THROW(Utilities::PickWeightedIndex({}, 0.5f), std::invalid_argument);
}

// After the first item the running total is still 0, so a draw above 0 moves past it. The other
// two should come out at 1 to 3.
TEST(WeightedPick, ZeroWeightIsNeverChosenAndFrequenciesFollowWeights) {
    const std::vector<std::string> items{"never", "rare", "common"};
    const std::vector<float> chances{0, 1, 3};
    engine::Random random(2024);
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[Utilities::GetRandomElementWithChancesFromList(items, chances, random)];
    // Reading a missing key through [] inserts a 0, so this holds whether or not the name ever got
    // an entry.
    EXPECT_EQ(counts["never"], 0);
    // The deviation of this share over 4000 draws is about 0.007, so 0.04 leaves ample room.
    EXPECT_NEAR(counts["common"] / 4000.0, 0.75, 0.04);
}

TEST(ListHelpers, PeekPopAndDeepCopy) {
    std::vector<std::vector<int>> nested{{1}, {2, 3}};
    auto copy = Utilities::DeepCopy(nested);
    // Changes an inner list of the copy; if the inner lists were shared, the original would grow
    // to three elements as well.
    copy[1].push_back(4);
    EXPECT_EQ(nested[1].size(), 2u);
    // Peek and Pop both give the last element, but only Pop removes it, so Peek has to come first
    // for both to see {2, 3}.
    EXPECT_EQ(Utilities::Peek(nested), (std::vector<int>{2, 3}));
    EXPECT_EQ(Utilities::Pop(nested), (std::vector<int>{2, 3}));
    EXPECT_EQ(nested.size(), 1u);
    std::vector<int> empty;
    EXPECT_THROW(Utilities::Pop(empty), std::out_of_range);
    EXPECT_THROW(Utilities::Peek(empty), std::out_of_range);
}

}  // namespace
