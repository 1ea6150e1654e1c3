#pragma once
// What the tutorial player decides without a screen: which cells of a line
// give the buttons' labels and actions, where the pointing arrow goes and how
// it turns, and the text the player reads. The player component and the
// benchmarks drive these directly.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class DialogueDataRow;

enum class DialogueArrow : int { AUTO = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };

struct DialogueButtons {
    std::string firstAction;
    std::string secondLabel;
    std::string secondAction;
};

struct ArrowPlacement {
    DialogueArrow direction = DialogueArrow::RIGHT;
    engine::Vector2 position;  // view units (one unit = 100 design pixels), origin in the middle
    float rotation = 0;        // degrees about the view axis
    engine::Vector2 bob;       // the back-and-forth offset
};

namespace DialogueRules {

// Lines of any other type are skipped.
bool IsShownLineType(std::string_view type);

// The first button's action: with two cells, the one beginning "action:"
// (the text after its first colon). One cell, or none, gives no action.
std::string FirstButtonAction(const DialogueDataRow& line);
// The second button: one cell is its label; with two, "label:" or a plain
// cell gives the label and "action:" the action.
DialogueButtons ReadButtons(const DialogueDataRow& line);

// "(player_name)" replaced everywhere by the player's name.
std::string WithPlayerName(std::string text, std::string_view playerName);

// AUTO resolved from where the target is.
DialogueArrow GetArrowAutoPosition(engine::Vector2 target);
// The arrow sits beside the target when it is far to a side or near the
// middle row, otherwise above or below it.
bool ArrowLiesSideways(engine::Vector2 target);
ArrowPlacement PlaceArrow(engine::Vector2 target, DialogueArrow direction, float distance);

// How far the arrow keeps from its target's centre: half the target's width
// (sideways) or height, at least half a unit. `halfSize` is in view units;
// zero when the target has neither a rect nor a box collider.
float ArrowDistance(engine::Vector2 target, engine::Vector2 halfSize);

}  // namespace DialogueRules
