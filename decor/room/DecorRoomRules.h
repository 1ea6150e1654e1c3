#pragma once
// What the room draws, decided without drawing: the look of a category, the
// names of its part objects and the living-room pieces kept out of sight.
#include <functional>
#include <string>
#include <vector>

struct DecorItem;

enum class DecorLookKind { Variant, Default, Hidden };

struct DecorLook {
    DecorLookKind kind = DecorLookKind::Hidden;
    int variant = -1;
    friend bool operator==(const DecorLook&, const DecorLook&) = default;
};

// `entry` is the category's entry from the variants to draw (-1: none).
DecorLook ChooseDecorLook(int entry, bool hasDefault);

// "curtain" with two parts: curtain_1, curtain_2; one part, or parts that
// share one sprite: the category's name for every part.
std::vector<std::string> DecorPartNames(const std::string& categoryName, const DecorItem& item);

// The sprite name of a part's look: "sofa_2", "curtain_1_0", "sofa_default".
std::string DecorSpriteName(const std::string& partName, const DecorLook& look);

// Once the first decor tutorial was shown, the living room keeps its unbought
// table, flower, sofa and standing lamp out of sight (the tutorial has the
// player buy them). `boughtCount(category)` counts bought variants.
std::vector<std::string> HiddenLivingRoomPieces(int room, bool firstDecorTutorialShown,
                                                const std::function<int(int category)>& boughtCount);

// The index of the first decor tutorial in the record's shown dialogues.
inline constexpr int kDecorTutorialDialogue = 3;
