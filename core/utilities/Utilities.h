#pragma once
// Shared helpers every part of the game calls: numbers in the player's
// language, text case conversions, bit masks, random draws, overlaps and the
// room and decor questions. Plain functions over values: nothing here needs a
// window. The scene-object helpers at the end (image fitting, effects, the
// button punch, child search) are built into core_utilities_scene, which
// brings the UI layer; link it to use them.
//
// Every random draw takes the source as its last argument and defaults to
// the shared, seedable engine source, so tests pass their own seeded one.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/LanguagesID.h"
#include "core/utilities/EnumNames.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/services/Random.h"

class ItemCollectionRow;
class ShopRow;
struct RegularData;
struct ParseRegularParams;
enum class ParseRegularFormat : int;
namespace engine {
class GameObject;
class Image;
class SpriteEffect;
class SpriteRenderer;
class Tween;
}  // namespace engine

// What canBoughtDecor asks of the decor catalogue and the coins. The default
// answers from the player record and the decor table; the decor and coin
// managers can hand in their own.
struct DecorQueries {
    std::function<int(int room)> categoryCount;
    std::function<std::vector<int>(int room, int category)> variants;
    std::function<bool(int room, int category, int variant)> isUnlocked;
    std::function<bool(int category, int variant)> isOwned;  // in the current room
    std::function<bool(double price)> hasAmount;

    static DecorQueries FromRecord();
};

// An axis-aligned box: centre and half-extents.
struct AxisBox {
    engine::Vector3 center;
    engine::Vector3 extents;
    engine::Vector3 min() const { return center - extents; }
    engine::Vector3 max() const { return center + extents; }
};

class Utilities {
public:
    Utilities() = delete;

    // ---- Numbers in the player's language --------------------------------
    // Group separators and two decimals ("N"); the int form has no decimals.
    // The language is the player record's, read at every call (English when
    // no record is installed yet).
    static std::string AddCommas(double number);
    static std::string AddCommas(float number);
    static std::string AddCommas(int number);
    static std::string AddCommas(double number, LanguagesID language);
    static std::string AddCommas(int number, LanguagesID language);
    static LanguagesID CurrentNumberLanguage();

    // The text renderer's inline sprite tag.
    static std::string GetIcon(std::string_view iconName);

    // ---- Case conversions -------------------------------------------------
    static std::string ToTitleCase(std::string_view text);
    static std::string ToSentenceCase(std::string_view word);
    static std::string TitleCaseToSnakeCase(std::string_view text);
    static std::string PascalCaseToSnakeCase(std::string_view text);
    static std::string SnakeCaseToPascalCase(std::string_view text);
    static std::string AddSpacesToSentence(std::string_view text);
    static std::string RemoveSpacesAndAposthropes(std::string_view text);

    // ---- Time texts ----------------------------------------------------------
    // Milliseconds from 1900-01-01 UTC to now.
    static double LocalTime();
    // 1970-01-01 plus the milliseconds, kind unspecified.
    static engine::DateTime AS3DateToDateTime(double milliseconds);
    // "Tue Mar 3 10:05:07 GMT+0700 2015" (English day and month names; the
    // offset may also carry a colon). The result is that instant in local
    // time. Throws std::invalid_argument for text of another form.
    static engine::DateTime AS3DateToDateTime(std::string_view text);
    // The same form; a UTC time is written with +0000, any other with the
    // local offset at that time.
    static std::string DateTimeToAS3Date(const engine::DateTime& time);
    // "3d ago", "1h 30m ago", "current", or without "ago" for a span into the
    // future; see the .cpp for the rules.
    static std::string TimeFrom(const engine::DateTime& from, const engine::DateTime& to);

    // ---- Vectors, enumerations, names ------------------------------------
    // "x,y"; a part that is not a number reads as 0.
    static engine::Vector2 ToVector2(std::string_view text);
    // JSON text of a value tree: objects in their own key order, texts
    // written as they are (nothing inside escaped), and with addQuoteEscapes
    // every quote mark written as backslash-quote.
    static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);
    // The CharacterID value of a character's common names, 0 (None) otherwise.
    static int GetCharacterIDbyName(std::string_view name);

    // The member whose name equals text, letter case ignored; throws
    // std::invalid_argument for a text that names no member.
    template <NamedEnum T>
    static T ParseEnum(std::string_view text) {
        for (const EnumName<T>& entry : EnumMemberNames(T{}))
            if (EqualsIgnoreCase(entry.name, text)) return entry.value;
        throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
    }
    template <NamedEnum T>
    static int GetEnumEntries() {
        return static_cast<int>(EnumMemberNames(T{}).size());
    }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // ---- Numbers and bits ------------------------------------------------
    static bool Approximately(float a, float b, float tolerance);
    static bool Approximately(double a, double b, double tolerance);
    static int BitCount(int value);
    static bool TestBinaryIntValue(int value, int position);
    static int SetBinaryIntValue(int value, int position);
    // "7" gives 7; "2-4" gives 2, 3 or 4. Throws std::invalid_argument for
    // any other text.
    static int GetAmountFromRange(std::string_view range, engine::Random& random = engine::Random::Shared());

    // ---- Random order and draws --------------------------------------------
    static std::vector<int>& ShuffleList(std::vector<int>& list, engine::Random& random = engine::Random::Shared());
    // count elements of a copy of list, without repetition, in drawing order;
    // the rest are appended to leftover in random order. Throws
    // std::invalid_argument("Cannot get elements more than the list size!")
    // before drawing anything when count exceeds the list.
    static std::vector<int> GetRandomIndex(const std::vector<int>& list, int count,
                                           std::vector<int>* leftover = nullptr,
                                           engine::Random& random = engine::Random::Shared());
    // One element chosen by the weights (same length as items, not empty).
    template <class T>
    static const T& GetRandomElementWithChancesFromList(const std::vector<T>& items, const std::vector<float>& chances,
                                                        engine::Random& random = engine::Random::Shared()) {
        return items.at(PickWeightedIndex(chances, random.Value()));
    }
    // The index the weighted walk stops at for a float draw in [0, 1].
    static std::size_t PickWeightedIndex(const std::vector<float>& chances, float draw01);

    // ---- Geometry --------------------------------------------------------
    // True when the two overlap with positive width and height; area is the
    // overlap then, all zero otherwise.
    static bool Intersects(const engine::Rect& r1, const engine::Rect& r2, engine::Rect& area);
    // The share of a's x-y area that b covers, in whole percent.
    static float IntersectionPercentage(const AxisBox& a, const AxisBox& b);
    // Both width and height ratios within [1 - tolerance, 1 + tolerance].
    static bool SimilarSize(engine::Vector2 size1, engine::Vector2 size2, float tolerance);
    // The UI size after shrinking uiSize uniformly into maxWidth x maxHeight,
    // judged by the sprite's aspect; never enlarges.
    static engine::Vector2 FitSizeIntoRect(engine::Vector2 spriteSize, engine::Vector2 uiSize, float maxWidth,
                                           float maxHeight);

    // ---- Lists and copies ---------------------------------------------------
    // The game's records are plain values, so a copy is already deep: no
    // list, record or text is shared with the source.
    template <class T>
        requires std::is_copy_constructible_v<T>
    static T DeepCopy(const T& other) {
        return T(other);
    }
    template <class T>
    static const T& Peek(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("[Utilities] Peek of an empty list");
        return list.back();
    }
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("[Utilities] Pop of an empty list");
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // ---- Scene objects (core_utilities_scene) ----------------------------
    // Shrinks the image's rect uniformly into the box by its sprite's aspect;
    // never enlarges. An image without a sprite is logged and left alone.
    static void FitImageIntoRect(engine::Image& image, float maxWidth, float maxHeight);
    // Sizes of the two sprites (unscaled) within the tolerance of each other.
    static bool SimilarSize(const engine::SpriteRenderer& o1, const engine::SpriteRenderer& o2, float tolerance);
    // An endless gentle scale punch on target, for buttons that want a tap.
    static engine::Tween& TweenPunchScaleButton(engine::GameObject& target);
    // An object draws through one sprite effect, so grayscale and shimmer
    // share it: Add reuses the object's effect and Remove takes the effect
    // away only when nothing else of it is in use.
    static engine::SpriteEffect* AddGrayscaleEffect(engine::GameObject& object);
    static void RemoveGrayscaleEffect(engine::GameObject& object);
    static engine::SpriteEffect* AddShimmerEffect(engine::GameObject& object);
    // A direct child (or path) first, then each child's subtree in order.
    static engine::GameObject* FindDeepChild(const engine::GameObject& parent, std::string_view name);

    // ---- Rooms, decor and items ----------------------------------------------
    static std::vector<int> GetUnlockedRoomID();
    static bool canBoughtDecor();
    static bool canBoughtDecor(const DecorQueries& queries);
    static const ItemCollectionRow* GetItemCollectionByName(std::string_view name);
    // The shop rows of one _Type ("Hint"), in table order.
    static std::vector<const ShopRow*> GetShopRowsByType(std::string_view type);
    // Per room, the decor category names in lower case by category index.
    static const std::vector<std::string>& GetDecorNames(int room);
    // The category's index among the room's decor names (any letter case);
    // throws std::out_of_range for a name the room does not have.
    static int GetDecorCategoryIndex(int room, std::string_view category);

    // ---- Reward texts (RewardText.cpp) ----------------------------------------
    // "100 money" and friends, lower-cased first. Throws std::invalid_argument
    // with "Reward Not Found!\nReward Text: " + the text for a name nothing
    // takes or a lookup that finds no row, and with a parse message for a bad
    // amount (negative, too large, not a number) or shape. params null: the
    // defaults.
    static std::vector<RegularData> ParseRegular(std::string_view regularItemText, ParseRegularFormat type,
                                                 const ParseRegularParams* parms = nullptr,
                                                 engine::Random& random = engine::Random::Shared());
    // Every text with the same format; entries of equal type and name merged.
    static std::vector<RegularData> ParseRegular(const std::vector<std::string>& regularItemText,
                                                 ParseRegularFormat type, const ParseRegularParams* parms = nullptr,
                                                 engine::Random& random = engine::Random::Shared());
    // Grants in list order through the handlers registered in RewardGrants,
    // shows one got-something text when useAnim, and requests a save.
    static void AddRegular(const std::vector<RegularData>& rewards, bool useAnim, engine::Vector2 pos);
    static void AddRegular(const RegularData& reward, bool useAnim);
    static void SubtractRegular(const std::vector<RegularData>& items);
    static void SubtractRegular(const RegularData& reward);
    // How much of the reward's kind the player holds; -1 for kinds without.
    static int64_t GetRegularOwned(const RegularData& data);
    // _Id of the first ItemCollection row named so (any case), -1 if none.
    static int GetItemIDByName(std::string_view itemName);
    // A random ItemCollection name of that rarity in an unlocked room; throws
    // std::out_of_range when there is none.
    static std::string GetRandomItem(int rarity, engine::Random& random = engine::Random::Shared());

    // ---- Requirement texts (RequirementText.cpp) ------------------------------
    // Keys are evaluated by what their owners registered in RequirementKeys.
    static bool CheckRequirements(int roomIdx, std::string_view requirement);
    static bool CheckRequirements(int roomIdx, const std::vector<std::string>& requirements);
    static bool CheckRequirements(int roomIdx, const std::vector<std::string>* requirements);
    // The first requirement that fails, nullopt when all pass.
    static std::optional<std::string> GetNotPassedRequirement(const std::vector<std::string>& requirements,
                                                              int roomIdx);
    static bool IsRoomUnlocked(int roomIdx);
    // Throws std::invalid_argument for an operator that is none of
    // = > < >= <= != (the empty one included).
    static bool CompareIntByStringOperator(int64_t val1, int64_t val2, std::string_view op);
    static std::string GetRequirementProgress(std::string_view requirement);
    // The record's dialogueShowed entry; an id outside the list is not shown
    // (one warning per id).
    static bool IsDialogueShownInRecord(int id);
};
