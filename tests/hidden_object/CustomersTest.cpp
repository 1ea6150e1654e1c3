/*
 * Tests the customer rules: what a customer pays, how waiting costs hearts and money, the bonus
 * for coins taken in a row, who is drawn next, and how a wish is worded or fitted into its bubble.
 * Pay and patience meet in one float, which the patience object lowers on a loss and raises when
 * patience returns. Generators have fixed seeds, so a run can be repeated. The fixture restores
 * the round statics before each test.
 */
#include <algorithm>
#include <set>

#include "hidden_object/rules/HOCustomerRules.h"
#include "tests/hidden_object/HORulesFixture.h"

namespace {

using Customers = HORulesTest;

TEST_F(Customers, PayByLevelAndMode) {
    struct Case {
        int level;
        HOGameMode mode;
        HOSearchMode search;
        bool oneByOne;
        int base;
        float factor;
    };
    // The base is 10 plus half the level, rounded down: level 9 gives 10 + 4 = 14 and level 89
    // gives 54, which level 200 does not exceed. The factors do not stack: Memory keeps 2.0 with
    // an anagram, an anagram played one by one gets 1.2 instead of 1.5, and the item hunt stays at
    // 1.0 even one by one.
    const Case cases[] = {
        {0, HOGameMode::Classic, HOSearchMode::Picture, false, 10, 1.0f},
        {9, HOGameMode::Classic, HOSearchMode::Picture, false, 14, 1.0f},
        {89, HOGameMode::Classic, HOSearchMode::Picture, false, 54, 1.0f},
        {200, HOGameMode::Classic, HOSearchMode::Picture, false, 54, 1.0f},
        {20, HOGameMode::Memory, HOSearchMode::Anagram, false, 20, 2.0f},
        {20, HOGameMode::Classic, HOSearchMode::Anagram, true, 20, 1.2f},
        {20, HOGameMode::Express, HOSearchMode::Picture, false, 20, 1.5f},
        {20, HOGameMode::Classic, HOSearchMode::Picture, true, 20, 1.5f},
        {20, HOGameMode::ItemHunt, HOSearchMode::Picture, true, 20, 1.0f},
    };
    for (const Case& c : cases) {
        // Two generators with one seed run in step, so the draw from the second equals the one
        // Money adds to its base. Another draw ahead of it inside Money would break the match.
        engine::Random random(11), same(11);
        int draw = same.Range(1, 6);
        EXPECT_FLOAT_EQ(HOCustomerPay::Money(c.level, c.mode, c.search, c.oneByOne, random),
                        static_cast<float>(c.base + draw) * c.factor)
            << "level " << c.level << " " << HOGameModeName(c.mode);
    }
}

TEST_F(Customers, PatienceCutsThePayTwice) {
    // 20 coins: at two half hearts 30 % (6) goes, at none 57 % of the rest
    // (7.98 rounds to 8); the customer stays.
    HOCustomerPatience patience(10);
    float money = 20;
    struct Step {
        int patience;
        float money;
        std::array<HOHeartImage, 3> hearts;
    };
    using H = HOHeartImage;
    // The last image empties first and each image stands for two half hearts. The repeated row at
    // 0 shows that more waiting brings no further loss and no further cut.
    const Step steps[] = {
        {5, 20, {H::Full, H::Full, H::Half}},  {4, 20, {H::Full, H::Full, H::Hidden}},
        {3, 20, {H::Full, H::Half, H::Hidden}}, {2, 14, {H::Full, H::Hidden, H::Hidden}},
        {1, 14, {H::Half, H::Hidden, H::Hidden}}, {0, 6, {H::Hidden, H::Hidden, H::Hidden}},
        {0, 6, {H::Hidden, H::Hidden, H::Hidden}},
    };
    for (const Step& step : steps) {
        // 9.5 and 0.5 seconds add up to the interval of 10, so the loss has to come on the second
        // tick and the clock has to start afresh for the next row.
        EXPECT_EQ(patience.Tick(9.5f, false, money), 0);
        // Read before the second tick changes it: the tick reports one lost half heart unless none
        // was left.
        int had = patience.patience;
        EXPECT_EQ(patience.Tick(0.5f, false, money), had > 0 ? 1 : 0);
        EXPECT_EQ(patience.patience, step.patience);
        EXPECT_FLOAT_EQ(money, step.money);
        EXPECT_EQ(patience.hearts, step.hearts);
    }
    EXPECT_EQ(patience.actualPatience, 0);

    // Rounding halves to even: 15 x 0.3 = 4.5 takes 4.
    HOCustomerPatience even(1);
    float pay = 15;
    // Four losses lead from six half hearts to two, where the 30 % cut falls.
    for (int i = 0; i < 4; ++i) even.DecHeart(pay);
    EXPECT_FLOAT_EQ(pay, 11);
}

TEST_F(Customers, RelaxedPlayKeepsHeartsAndPatienceComesBack) {
    HOCustomerPatience relaxed(5);
    float money = 30;
    // Fifty seconds at five per half heart are more than enough to take all six. In relaxed play
    // the actual count runs out while the shown hearts and the pay stay.
    for (int i = 0; i < 10; ++i) relaxed.Tick(5, true, money);
    EXPECT_EQ(relaxed.patience, 6);
    EXPECT_EQ(relaxed.actualPatience, 0);
    EXPECT_FLOAT_EQ(money, 30);

    HOCustomerPatience patience(10);
    money = 10;
    for (int i = 0; i < 6; ++i) patience.DecHeart(money);
    ASSERT_EQ(patience.patience, 0);
    // The first argument of IncreasePatience is a percentage of the full interval: 10 % of 10
    // seconds lifts this 2 to 3, and 100 % would then reach 13 but stops at 10. Each of the two
    // calls also gives back a half heart.
    patience.patienceTimer = 2;
    float before = money;
    patience.IncreasePatience(10, money);
    EXPECT_FLOAT_EQ(patience.patienceTimer, 3);
    EXPECT_EQ(patience.patience, 1);
    EXPECT_FLOAT_EQ(money, before + 3);  // +1, and +2 more coming back from none
    EXPECT_EQ(patience.hearts[0], HOHeartImage::Half);
    patience.IncreasePatience(100, money);
    EXPECT_FLOAT_EQ(patience.patienceTimer, 10);
    EXPECT_EQ(patience.hearts[0], HOHeartImage::Full);
    EXPECT_EQ(patience.pulseAfter, 1.0f);

    HOCustomerPatience full(20);
    EXPECT_NEAR(full.Satisfaction(), 100, 1e-3);
    full.patienceTimer = 5;
    full.patience = 3;
    // At patience 3, two half hearts count in full and the running one by its time left, 5 of 20
    // seconds or 0.25. Each is worth a sixth of 100, so the sum is 33.33 + 4.17 = 37.5.
    EXPECT_NEAR(full.Satisfaction(), 2 * 16.666666f + 0.25f * 16.666666f, 1e-3);
    full.patience = 0;
    EXPECT_FLOAT_EQ(full.Satisfaction(), 0);
}

TEST_F(Customers, ChainBonusGrowsPerCoinUntilAFind) {
    // The count is static and outlives a test, so it is zeroed before the first coin.
    HOChainBonus::chainBonus = 0;
    const float pays[] = {20, 10, 40};
    // Each coin earns 15 % of its pay per coin already in the chain: 10 x 0.15 x 1 = 1.5 and 40 x
    // 0.15 x 2 = 12.
    const float bonuses[] = {0, 1.5f, 12};
    for (int i = 0; i < 3; ++i) {
        HOCoinPay pay = HOChainBonus::Collect(pays[i], false);
        EXPECT_EQ(pay.chain, i);
        EXPECT_FLOAT_EQ(pay.bonus, bonuses[i]);
        EXPECT_FLOAT_EQ(pay.Total(), pays[i] + bonuses[i]);
    }
    EXPECT_FALSE(HOChainBonus::Collect(20, true).paid);
    EXPECT_EQ(HOChainBonus::chainBonus, 3);  // a reward chest pays nothing and counts nothing
}

TEST_F(Customers, PoolNeverDrawsTheLastToLeave) {
    engine::Random random(9);
    HOCustomerPool pool;
    EXPECT_EQ(pool.Take(4, false, random), 4);
    EXPECT_EQ(pool.Take(3, false, random), 3);
    pool.Return(4);
    for (int i = 0; i < 30; ++i) {
        // Drawing from a copy keeps 4 the last one returned for all thirty draws, while the shared
        // generator moves on.
        HOCustomerPool copy = pool;
        EXPECT_NE(copy.Take(std::nullopt, false, random), 4);
    }
    int vip = pool.Take(std::nullopt, true, random);
    EXPECT_TRUE(vip == HOCustomerPool::kRichWoman || vip == HOCustomerPool::kRichMan);
    EXPECT_EQ(pool.Characters().size(), 10u);

    // With nobody to draw, Take still answers, with character 0.
    HOCustomerPool empty(std::vector<int>{});
    engine::LogCapture log;
    EXPECT_EQ(empty.Take(std::nullopt, false, random), 0);
}

TEST_F(Customers, WishDisplayAndTexts) {
    EXPECT_EQ(HOWishText::DisplayFor(HOSearchMode::Silhouette, true), HOWishDisplay::Silhouette);
    EXPECT_EQ(HOWishText::DisplayFor(HOSearchMode::Picture, false), HOWishDisplay::Picture);
    EXPECT_EQ(HOWishText::DisplayFor(HOSearchMode::Word, true), HOWishDisplay::Word);
    EXPECT_EQ(HOWishText::DisplayFor(HOSearchMode::Anagram, true), HOWishDisplay::Anagram);
    // The flag turns a picture wish into a word, while a silhouette above keeps its display with
    // the same flag.
    EXPECT_EQ(HOWishText::DisplayFor(HOSearchMode::Picture, true), HOWishDisplay::Word);
    EXPECT_EQ(HOWishText::Single("Sock", 3), "Sock x3");
    EXPECT_EQ(HOWishText::Single("Sock", 1), "Sock");
    // With 2 as the last argument the count is 8 - 3 = 5. With 0 it reads the full 8, although 8 -
    // 1 would give 7.
    EXPECT_EQ(HOWishText::Progress(8, 3, 2), "5/8");
    EXPECT_EQ(HOWishText::Progress(8, 1, 0), "8/8");
}

std::multiset<std::string> Letters(const std::string& word) {
    // Code points as UTF-8 pieces, so the test does not depend on the scrambler.
    std::multiset<std::string> out;
    // A byte whose top bits are 10 continues a letter, so n grows past it: è takes two bytes and
    // becomes one piece. The multiset keeps repeats, so a lost second l in "ball" would show.
    for (std::size_t i = 0; i < word.size();) {
        std::size_t n = 1;
        while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80) ++n;
        out.insert(word.substr(i, n));
        i += n;
    }
    return out;
}

TEST_F(Customers, AnagramScramblesLettersAndEndsOnUnchangeableWords) {
    struct Case {
        const char* text;
        const char* lower;
        bool changes;
    };
    // The false rows cannot change: one letter, one letter repeated, or equal inner letters
    // between fixed ends. They must still return instead of trying forever, and the true rows must
    // differ in all twenty rounds.
    const Case cases[] = {
        {"ball", "ball", true},         {"aa", "aa", false},           {"baaaaaab", "baaaaaab", false},
        {"a", "a", false},              {"Zzz", "zzz", false},         {"crème", "crème", true},
        {"Éclair", "éclair", true},     {"ÇÇ", "çç", false},           {"schnäuzchen", "schnäuzchen", true},
        {"ab", "ab", true},
    };
    engine::Random random(21);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            std::string out = HOWishText::Anagram(c.text, random);
            EXPECT_EQ(Letters(out), Letters(c.lower)) << c.text << " -> " << out;
            EXPECT_EQ(out != c.lower, c.changes) << c.text << " -> " << out;
        }
    }
    // Long words keep their ends and move exactly three inner letters.
    for (int round = 0; round < 20; ++round) {
        std::string out = HOWishText::Anagram("telescope", random);
        ASSERT_EQ(out.size(), 9u);
        EXPECT_EQ(out.front(), 't');
        EXPECT_EQ(out.back(), 'e');
        int moved = 0;
        // The word has an e at places 1 and 3. When one moves onto the other's place nothing seems
        // to change there, so three moved letters may show as two differences.
        for (std::size_t i = 0; i < 9; ++i) moved += out[i] != std::string("telescope")[i] ? 1 : 0;
        EXPECT_LE(moved, 3);
        EXPECT_GE(moved, 2);
    }
    // Words are scrambled one by one and joined with single blanks.
    std::string two = HOWishText::Anagram("Rubber Duck", random);
    // The blank stays at index 6, which shows that no letter crosses from one word to the other.
    ASSERT_EQ(two.find(' '), 6u);
    EXPECT_EQ(Letters(two.substr(0, 6)), Letters("rubber"));
}

TEST_F(Customers, WishPicturesFitTheBubble) {
    struct Case {
        engine::Vector2 size;
        bool rotated;
        float scale;
    };
    // The tall 50 x 200 picture is turned and its long side becomes 200 x 0.6 = 120; the wide 240
    // x 40 reaches the same 120 at 0.5 without a turn. A small 20 x 20 grows to 26.
    const Case cases[] = {
        {{50, 200}, true, 0.6f}, {{20, 20}, false, 1.3f}, {{100, 110}, false, 0.5f},
        {{240, 40}, false, 0.5f}, {{60, 50}, false, 1.0f},
    };
    for (const Case& c : cases) {
        HOImageFit fit = FitImageToCust(c.size);
        EXPECT_EQ(fit.rotated, c.rotated) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(fit.scale, c.scale, 1e-5) << c.size.x << "x" << c.size.y;
    }
}

}  // namespace
