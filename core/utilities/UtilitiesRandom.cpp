// Random order and draws. Every draw goes through the given source so a
// seeded run repeats exactly.
#include <charconv>
#include <climits>
#include <stdexcept>
#include <string>

#include "core/utilities/Utilities.h"

namespace {

// Parses amounts, shuffles lists and draws entries, with or without weights. Apart from
// PickWeightedIndex, which receives its draw as a number, the drawing functions advance the
// caller's random source, so the number and order of their draws are part of what a seeded run
// repeats. The upper bound passed to Range is exclusive throughout.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The source is the complete range text, used only so that the error shows what the caller passed
// and not just one half.
int ParseWholeInt(std::string_view text, std::string_view source) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("[Utilities] Not an amount or a range of amounts: " + std::string(source));
    return value;
}

}  // namespace

int Utilities::GetAmountFromRange(std::string_view range, engine::Random& random) {
    // A leading minus belongs to the first number, so only a later "-" joins a range.
    const auto dash = range.find('-', range.find_first_not_of(" \t") + 1);
    // A single amount is returned without a draw. With "-3--1" the search starts after the first
    // minus and finds the dash at position 2, giving -3 and -1.
    if (dash == std::string_view::npos) return ParseWholeInt(range, range);
    const int low = ParseWholeInt(range.substr(0, dash), range);
    const int high = ParseWholeInt(range.substr(dash + 1), range);
    // Adding 1 to INT_MAX would overflow, so it is passed as the exclusive bound and is not drawn
    // itself unless low equals it.
    if (high == INT_MAX) return low == INT_MAX ? low : random.Range(low, high);
    // The +1 makes the upper amount reachable: "2-5" calls Range(2, 6).
    return random.Range(low, high + 1);
}

std::vector<int>& Utilities::ShuffleList(std::vector<int>& list, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    // Each position swaps with itself or a later one, so settled positions are not touched again.
    // The last step still makes a draw although it cannot move anything.
    for (int i = 0; i < n; ++i) std::swap(list[i], list[random.Range(i, n)]);
    return list;
}

std::vector<int> Utilities::GetRandomIndex(const std::vector<int>& list, int count, std::vector<int>* leftover,
                                           engine::Random& random) {
    if (count > static_cast<int>(list.size()))
        throw std::invalid_argument("Cannot get elements more than the list size!");
    // Drawing from a copy keeps the caller's list intact. Entries are removed by position, so a
    // value present twice can be drawn twice.
    std::vector<int> pool = DeepCopy(list);
    std::vector<int> result;
    auto drawOne = [&] {
        const int r = random.Range(0, static_cast<int>(pool.size()));
        const int value = pool[r];
        pool.erase(pool.begin() + r);
        return value;
    };
    for (int i = 0; i < count; ++i) result.push_back(drawOne());
    // The rest is appended in random order, which costs one more draw per entry; asking for
    // leftovers therefore changes what the source yields afterwards.
    if (leftover)
        while (!pool.empty()) leftover->push_back(drawOne());
    return result;
}

std::size_t Utilities::PickWeightedIndex(const std::vector<float>& chances, float draw01) {
    if (chances.empty()) throw std::invalid_argument("[Utilities] No chances to draw from");
    float sum = 0;
    for (float chance : chances) sum += chance;
    // Scaling by the sum means the chances need not add up to 1. With {1, 3}, a draw of 0.25 gives
    // r = 1 and picks index 0, while 0.5 gives r = 2 and picks index 1.
    const float r = sum * draw01;
    float total = 0;
    // The last entry is not compared but serves as the fallback, so rounding in the running total
    // cannot leave a draw without a result.
    for (std::size_t i = 0; i + 1 < chances.size(); ++i) {
        total += chances[i];
        if (r <= total) return i;
    }
    return chances.size() - 1;
}
