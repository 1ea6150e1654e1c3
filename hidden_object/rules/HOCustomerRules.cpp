/*
 * Carries a customer from being drawn out of the pool, through pay and patience, to the text and
 * size of the wish. Pay and patience are tied together: the caller owns the money and passes it by
 * reference, and heart changes cut or raise it in place. Hearts move half a heart at a time
 * through DecHeart and IncHeart, which keep the images in step with the count. Anagrams are built
 * on code points, so text is decoded first and encoded again at the end.
 */
#include "hidden_object/rules/HOCustomerRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

// ---- Pool -------------------------------------------------------------------

HOCustomerPool::HOCustomerPool() {
    for (int c = 1; c <= 12; ++c) customersAvailable.push_back(c);
}

int HOCustomerPool::Take(std::optional<int> certain, bool vip, engine::Random& random) {
    if (customersAvailable.empty()) {
        engine::Log::Error("[HOCustomerPool] no character left to send");
        return 0;
    }
    int position = -1;
    if (certain) {
        auto it = std::find(customersAvailable.begin(), customersAvailable.end(), *certain);
        if (it != customersAvailable.end()) position = static_cast<int>(it - customersAvailable.begin());
    }
    // The upper bound is exclusive, so with 12 entries positions 0 to 10 can come up and the last
    // is left out. A certain character missing from the pool also ends here.
    if (position < 0) position = random.Range(0, static_cast<int>(customersAvailable.size()) - 1);
    int character = customersAvailable[static_cast<std::size_t>(position)];
    if (vip) character = random.Range(kRichWoman, kRichMan + 1);
    // Removes the entry at the drawn position, even when a VIP has replaced the character that is
    // returned.
    customersAvailable.erase(customersAvailable.begin() + position);
    return character;
}

void HOCustomerPool::Return(int character) { customersAvailable.push_back(character); }

// ---- Pay --------------------------------------------------------------------

float HOCustomerPay::RoundHalfEven(float value) { return std::nearbyint(value); }

float HOCustomerPay::Money(int level, HOGameMode mode, HOSearchMode searchMode, bool oneByOneMode,
                           engine::Random& random) {
    // Integer division: levels 88 and 89 both give 54, so the fixed base from level 90 on joins
    // without a jump.
    int base = level < 90 ? level / 2 + 10 : 54;
    float money = static_cast<float>(base + random.Range(1, 6));
    // The first match wins and multipliers don't stack: an anagram round in Memory mode pays
    // double, not 2.4 times.
    if (mode == HOGameMode::Memory) return money * 2;
    if (searchMode == HOSearchMode::Anagram) return money * 1.2f;
    if (mode == HOGameMode::Express || (mode == HOGameMode::Classic && oneByOneMode)) return money * 1.5f;
    return money;
}

HOCoinPay HOChainBonus::Collect(float money, bool rewardChest) {
    HOCoinPay pay;
    // Leaves before the counter moves, so a chest round doesn't lengthen the chain.
    if (rewardChest) return pay;
    pay.paid = true;
    // Takes the count before raising it: the first coin has chain 0 and no bonus, the third has
    // chain 2, so money of 20 earns 6 more.
    pay.chain = chainBonus++;
    pay.money = money;
    pay.bonus = money * (static_cast<float>(pay.chain) * 0.15f);
    return pay;
}

// ---- Patience -----------------------------------------------------------------

HOCustomerPatience::HOCustomerPatience(float seconds) : patienceTimer(seconds), secondsPerHalfHeart(seconds) {}

int HOCustomerPatience::Tick(float delta, bool relaxMode, float& money) {
    patienceTimer -= delta;
    if (patienceTimer > 0) return 0;
    // Falls in relaxed play too, while patience stands still; the gap between the two is what
    // HOCustomerExtras::CatchUpHearts later works off.
    actualPatience = std::max(0, actualPatience - 1);
    int before = patience;
    if (!relaxMode) DecHeart(money);
    // Starts a full period again and drops any overshoot, so one call costs at most one half heart
    // however long the step was.
    patienceTimer = secondsPerHalfHeart;
    return before - patience;
}

void HOCustomerPatience::DecHeart(float& money) {
    if (patience <= 0) return;
    int p = --patience;
    // Two half hearts share an image: going down to 5 makes heart 2 half, going down to 4 hides
    // it.
    hearts[static_cast<std::size_t>(p / 2)] = p % 2 == 1 ? HOHeartImage::Half : HOHeartImage::Hidden;
    if (p == 2) {
        // The two cuts build on each other: 20 loses 6 here and leaves 14, then the last half
        // heart takes 8 (7.98 rounded) and leaves 6.
        money -= HOCustomerPay::RoundHalfEven(money * 0.3f);
        pulseAfter = 1.0f;
    } else if (p == 1) {
        pulseAfter = 0.5f;
    } else if (p == 0) {
        money -= HOCustomerPay::RoundHalfEven(money * 0.57f);
    }
}

void HOCustomerPatience::IncreasePatience(int percent, float& money) {
    // The percentage is of one half heart's time, and the clock can't go above a full period: with
    // 10 seconds per half heart, 3 left and 50 percent, it becomes 8.
    patienceTimer = std::min(secondsPerHalfHeart, patienceTimer + static_cast<float>(percent) / 100.0f * secondsPerHalfHeart);
    IncHeart(money);
}

float HOCustomerPatience::Satisfaction() const {
    // Without hearts there is no current share to count, and a period of zero can't be divided by.
    if (patience < 1 || secondsPerHalfHeart <= 0) return 0;
    constexpr float kPerHalfHeart = 16.666666f;
    float share = std::clamp(patienceTimer / secondsPerHalfHeart, 0.0f, 1.0f);
    // Patience 6 with a full clock gives 100; patience 4 with half the clock left gives 50 + 8.33,
    // about 58.
    return std::min(100.0f, static_cast<float>(patience - 1) * kPerHalfHeart + share * kPerHalfHeart);
}

void HOCustomerPatience::IncHeart(float& money) {
    if (patience > 5) return;
    // Uses the count before it is raised, the mirror of DecHeart: from 4 heart 2 becomes half,
    // from 5 it becomes full.
    hearts[static_cast<std::size_t>(patience / 2)] = patience % 2 == 1 ? HOHeartImage::Full : HOHeartImage::Half;
    int before = patience++;
    money += 1;
    if (before == 0) {
        // Coming back from no hearts therefore brings 3 in all, every other step 1.
        money += 2;
        pulseAfter = 0.5f;
    } else if (before == 1) {
        pulseAfter = 1.0f;
    }
}

// ---- Wish texts ------------------------------------------------------------------

HOWishDisplay HOWishText::DisplayFor(HOSearchMode searchMode, bool useText) {
    // Silhouette wins over useText, while Anagram takes effect only with text on; otherwise the
    // picture is shown.
    if (searchMode == HOSearchMode::Silhouette) return HOWishDisplay::Silhouette;
    if (!useText) return HOWishDisplay::Picture;
    return searchMode == HOSearchMode::Anagram ? HOWishDisplay::Anagram : HOWishDisplay::Word;
}

std::string HOWishText::Single(std::string_view displayName, int instancesLeft) {
    std::string text(displayName);
    if (instancesLeft >= 2) text += " x" + std::to_string(instancesLeft);
    return text;
}

std::string HOWishText::Progress(int totalItemsWanted, int wishesLeft, int lastWishInstancesLeft) {
    int found = totalItemsWanted - wishesLeft;
    // The last wish stays listed after its final instance is found: 5 wanted, 1 listed with none
    // left reads 5/5 instead of 4/5.
    if (wishesLeft == 1 && lastWishInstancesLeft <= 0) found += 1;
    return std::to_string(found) + "/" + std::to_string(totalItemsWanted);
}

namespace {

using CodePoints = std::vector<char32_t>;

// Invalid bytes are kept as themselves, one per code point, so nothing is lost.
CodePoints DecodeUtf8(std::string_view text) {
    CodePoints out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that can't start one,
        // such as a stray continuation byte.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
        if (!valid) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte, then each further byte adds six bits: C3 A9
        // gives 3 shifted by six plus 0x29, which is 0xE9.
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(const CodePoints& points) {
    std::string out;
    for (char32_t cp : points) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Lower case for ASCII and the Latin letters of the seven languages.
char32_t ToLower(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z') return cp + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    // In this block capital and small letter are neighbours, apart from the excluded code points,
    // which don't follow the pairing.
    if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x138 && cp != 0x149 && cp != 0x178) {
        // The pairing shifts by one in these two stretches, so capitals are odd here and even
        // elsewhere: 0x139 becomes 0x13A, 0x100 becomes 0x101.
        bool oddBlock = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        bool upper = oddBlock ? (cp % 2 == 1) : (cp % 2 == 0);
        return upper ? cp + 1 : cp;
    }
    if (cp == 0x178) return 0xFF;
    return cp;
}

void ShuffleRange(CodePoints& word, std::size_t first, std::size_t last, engine::Random& random) {
    // Fisher-Yates over [first, last).
    for (std::size_t i = last; i > first + 1; --i) {
        // The exclusive bound allows j up to i - 1, so a letter may stay where it is and the
        // shuffle can return the same word.
        std::size_t j = first + static_cast<std::size_t>(random.Range(0, static_cast<int>(i - first)));
        std::swap(word[i - 1], word[j]);
    }
}

CodePoints ScrambleOnce(const CodePoints& word, engine::Random& random) {
    CodePoints out = word;
    std::size_t n = word.size();
    // Matters only for words of 5 to 7 letters, where it picks which two letters stay fixed: the
    // last two, the first two, or the first and last.
    int a = random.Range(1, 4);
    if (n >= 8) {
        std::vector<int> inner;
        for (std::size_t i = 1; i + 1 < n; ++i) inner.push_back(static_cast<int>(i));
        std::array<int, 3> picks{};
        for (int& pick : picks) {
            int k = random.Range(0, static_cast<int>(inner.size()));
            pick = inner[static_cast<std::size_t>(k)];
            // Erasing the pick keeps the three positions distinct.
            inner.erase(inner.begin() + k);
        }
        std::sort(picks.begin(), picks.end());
        // Rotates three inner letters, reading from word because out is being overwritten. With
        // picks 1, 3 and 5, position 1 gets the letter from 3, 3 the one from 5, and 5 the one
        // from 1.
        out[static_cast<std::size_t>(picks[0])] = word[static_cast<std::size_t>(picks[1])];
        out[static_cast<std::size_t>(picks[1])] = word[static_cast<std::size_t>(picks[2])];
        out[static_cast<std::size_t>(picks[2])] = word[static_cast<std::size_t>(picks[0])];
    } else if (n < 5) {
        ShuffleRange(out, 0, n, random);
    } else if (a == 3) {
        ShuffleRange(out, 0, n - 2, random);
    } else if (a == 2) {
        ShuffleRange(out, 2, n, random);
    } else {
        ShuffleRange(out, 1, n - 1, random);
    }
    return out;
}

bool CanChange(const CodePoints& word) {
    if (word.size() < 2) return false;
    // Tests just the letters ScrambleOnce can move: the inner ones from 8 letters up, otherwise
    // the whole word. One try on 5 to 7 letters moves only part of them, so it may change nothing
    // even when this returns true.
    std::size_t first = word.size() >= 8 ? 1 : 0;
    std::size_t last = word.size() >= 8 ? word.size() - 1 : word.size();
    for (std::size_t i = first + 1; i < last; ++i)
        if (word[i] != word[first]) return true;
    return false;
}

}  // namespace

std::string HOWishText::Anagram(std::string_view text, engine::Random& random) {
    CodePoints all = DecodeUtf8(text);
    for (char32_t& cp : all) cp = ToLower(cp);
    // Starts with one empty word so back() is valid; repeated spaces give empty words, which puts
    // the same spaces back on output.
    std::vector<CodePoints> words(1);
    for (char32_t cp : all) {
        if (cp == U' ') words.emplace_back();
        else words.back().push_back(cp);
    }
    std::string out;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const CodePoints& word = words[w];
        CodePoints scrambled = word;
        if (CanChange(word)) {
            // Starts out equal to the word, so at least one try is made; if the cap is reached the
            // word can stay unscrambled.
            for (int attempt = 0; attempt < kMaxScrambleTries && scrambled == word; ++attempt)
                scrambled = ScrambleOnce(word, random);
        }
        if (w > 0) out += ' ';
        out += EncodeUtf8(scrambled);
    }
    return out;
}

// ---- Picture fit -------------------------------------------------------------------

HOImageFit FitImageToCust(engine::Vector2 size) {
    HOImageFit fit;
    float w = size.x, h = size.y;
    // Tall pictures are laid on their side first, so the limits below apply to the turned shape.
    // 60 x 200 becomes 200 x 60, shrinks to height 55, then to width 120, for a scale of 0.6.
    if (h > 55 && h > 1.5f * w) {
        fit.rotated = true;
        std::swap(w, h);
    }
    if (h > 55) {
        fit.scale = 55 / h;
        w *= fit.scale;
        h *= fit.scale;
    }
    if (w > 120) {
        float more = 120 / w;
        fit.scale *= more;
        w *= more;
        h *= more;
    }
    // Reached only by pictures not shrunk above, since those keep a side of about 55 or 120.
    if (w < 35 && h < 35) fit.scale *= 1.3f;
    return fit;
}
