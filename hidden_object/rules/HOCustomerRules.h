#pragma once
// The rules of a waiting customer: who comes, what they pay, how their
// patience runs down and cuts the pay, the chain bonus for coins collected
// in a row, and how their wish is shown (picture, silhouette, word, anagram).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/Random.h"
#include "hidden_object/rules/HOModes.h"

// The characters free to appear: 1 to 12 at the start; a customer who leaves
// goes to the end, and the last entry (who left most recently) is never drawn.
class HOCustomerPool {
public:
    static constexpr int kRichWoman = 9;
    static constexpr int kRichMan = 10;

    HOCustomerPool();
    explicit HOCustomerPool(std::vector<int> characters) : customersAvailable(std::move(characters)) {}

    // Takes a character out of the pool: `certain` when it is there, a drawn
    // one otherwise; a VIP is shown as RichWoman or RichMan whatever was
    // drawn. 0 (no character) when the pool is empty.
    int Take(std::optional<int> certain, bool vip, engine::Random& random);
    void Return(int character);
    const std::vector<int>& Characters() const { return customersAvailable; }

private:
    std::vector<int> customersAvailable;
};

class HOCustomerPay {
public:
    HOCustomerPay() = delete;
    // Base by level count plus 1 to 5, then the mode's multiplier.
    static float Money(int currentLevelPlayed, HOGameMode mode, HOSearchMode searchMode, bool oneByOneMode,
                       engine::Random& random);
    // Halves to the even neighbour, as the pay cuts round.
    static float RoundHalfEven(float value);
};

// What a coin collected pays: the customer's money and a chain bonus of 15 %
// per coin collected before it since the last correct find.
struct HOCoinPay {
    bool paid = false;   // nothing when the round pays with a reward chest
    int chain = 0;       // coins collected before this one in the chain
    float money = 0;
    float bonus = 0;
    float Total() const { return money + bonus; }
};

class HOChainBonus {
public:
    // Correct finds reset it to 0.
    static inline int chainBonus = 0;
    static HOCoinPay Collect(float money, bool rewardChest);
};

enum class HOHeartImage { Full, Half, Hidden };

// Patience in half hearts (6 to 0), three heart images, and the pay cuts at
// two and at no half hearts left. The customer never leaves for lack of it.
class HOCustomerPatience {
public:
    explicit HOCustomerPatience(float secondsPerHalfHeart);

    // Runs the patience clock; returns the half hearts lost this step. In
    // relaxed play the clock runs but no heart is lost.
    int Tick(float deltaSeconds, bool relaxMode, float& money);
    void DecHeart(float& money);
    void IncreasePatience(int percent, float& money);
    // A served customer's satisfaction, 0 to 100: whole half hearts beyond the
    // first and the share left of the current one.
    float Satisfaction() const;

    int patience = 6;
    int actualPatience = 6;
    float patienceTimer = 0;
    float secondsPerHalfHeart = 0;
    std::array<HOHeartImage, 3> hearts{HOHeartImage::Full, HOHeartImage::Full, HOHeartImage::Full};
    // Seconds until heart 0 (re)starts pulsing, set by the last change; the
    // scene starts the tween and clears it.
    std::optional<float> pulseAfter;

private:
    void IncHeart(float& money);
};

enum class HOWishDisplay { Picture, Silhouette, Word, Anagram };

class HOWishText {
public:
    HOWishText() = delete;
    static HOWishDisplay DisplayFor(HOSearchMode searchMode, bool useText);
    // One wish: its name, with " x3" while three or more instances are left.
    static std::string Single(std::string_view displayName, int instancesLeft);
    // Several wishes: found / total; a last name with no instance left counts as found.
    static std::string Progress(int totalItemsWanted, int wishesLeft, int lastWishInstancesLeft);

    // Lower-cases the text and scrambles each word by letters (code points,
    // so accented letters stay whole) until it differs from the word. A word
    // that no scramble can change (one letter, all letters equal, or all inner
    // letters equal in long words) is left as it is; tries are capped.
    static std::string Anagram(std::string_view text, engine::Random& random);
    static constexpr int kMaxScrambleTries = 32;
};

// How a wish picture is fitted into the customer's bubble.
struct HOImageFit {
    bool rotated = false;  // turned on its side (-90 degrees)
    float scale = 1;
};
HOImageFit FitImageToCust(engine::Vector2 nativeSize);
