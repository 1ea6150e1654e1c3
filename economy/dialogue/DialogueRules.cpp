/*
 * Interprets the cells of a dialogue row and places the arrow that points at a target. The button
 * functions turn cells into actions and labels. For the arrow, ArrowDistance gives the gap that
 * PlaceArrow takes, and both use the same screen limits for an automatic direction.
 */
#include "economy/dialogue/DialogueRules.h"

#include <cmath>

#include "content/generated/DialogueData.h"
#include "core/utilities/Utilities.h"

namespace {

constexpr std::string_view kAction = "action:";
constexpr std::string_view kLabel = "label:";
constexpr float kSideX = 4;
constexpr float kMiddleY = 2.5f;
constexpr float kMinDistance = 0.5f;
constexpr float kBob = 0.2f;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Cuts at the first colon only: "action:open:shop" gives "open:shop". A cell without a colon comes
// back whole.
std::string AfterFirstColon(std::string_view cell) {
    const auto colon = cell.find(':');
    return std::string(colon == std::string_view::npos ? cell : cell.substr(colon + 1));
}

}  // namespace

namespace DialogueRules {

bool IsShownLineType(std::string_view type) {
    return Utilities::EqualsIgnoreCase(type, "tutorial") || Utilities::EqualsIgnoreCase(type, "script");
}

// The action is read only from a cell pair. A single cell or any other count gives an empty
// action.
std::string FirstButtonAction(const DialogueDataRow& line) {
    if (line.Button_1_.size() != 2) return {};
    for (const std::string& cell : line.Button_1_)
        if (StartsWith(cell, kAction)) return AfterFirstColon(cell);
    return {};
}

DialogueButtons ReadButtons(const DialogueDataRow& line) {
    DialogueButtons buttons;
    buttons.firstAction = FirstButtonAction(line);
    const auto& second = line.Button_2_;
    // A lone cell is the label as it stands, with no prefix removed. In a pair the order is free,
    // and a cell without a known prefix is the label.
    if (second.size() == 1) {
        buttons.secondLabel = second[0];
    } else if (second.size() == 2) {
        for (const std::string& cell : second) {
            if (StartsWith(cell, kAction)) buttons.secondAction = AfterFirstColon(cell);
            else if (StartsWith(cell, kLabel)) buttons.secondLabel = AfterFirstColon(cell);
            else buttons.secondLabel = cell;
        }
    }
    return buttons;
}

std::string WithPlayerName(std::string text, std::string_view playerName) {
    constexpr std::string_view kPlaceholder = "(player_name)";
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // cannot loop forever.
    for (auto at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + playerName.size()))
        text.replace(at, kPlaceholder.size(), playerName);
    return text;
}

// The sides are tested before top and bottom: (5, 3) gives RIGHT, (1, 3) gives UP. In the middle
// the sign of x decides, with 0 going RIGHT.
DialogueArrow GetArrowAutoPosition(engine::Vector2 p) {
    if (p.x < -kSideX) return DialogueArrow::LEFT;
    if (p.x > kSideX) return DialogueArrow::RIGHT;
    if (p.y < -kMiddleY) return DialogueArrow::DOWN;
    if (p.y > kMiddleY) return DialogueArrow::UP;
    return p.x < 0 ? DialogueArrow::LEFT : DialogueArrow::RIGHT;
}

// True exactly where GetArrowAutoPosition answers LEFT or RIGHT, so the two must change together.
bool ArrowLiesSideways(engine::Vector2 p) { return std::fabs(p.x) > kSideX || std::fabs(p.y) <= kMiddleY; }

// The arrow stands back from the target, opposite to where it points, and bobs towards it. For (5,
// 1) at distance 1, AUTO puts it at (4, 1) pointing right.
ArrowPlacement PlaceArrow(engine::Vector2 p, DialogueArrow direction, float distance) {
    if (direction == DialogueArrow::AUTO) direction = GetArrowAutoPosition(p);
    ArrowPlacement a;
    a.direction = direction;
    switch (direction) {
        case DialogueArrow::LEFT: a = {direction, {p.x + distance, p.y}, 180, {-kBob, 0}}; break;
        case DialogueArrow::UP: a = {direction, {p.x, p.y - distance}, 90, {0, kBob}}; break;
        case DialogueArrow::DOWN: a = {direction, {p.x, p.y + distance}, 270, {0, -kBob}}; break;
        default: a = {DialogueArrow::RIGHT, {p.x - distance, p.y}, 0, {kBob, 0}}; break;
    }
    return a;
}

float ArrowDistance(engine::Vector2 p, engine::Vector2 halfSize) {
    const float d = ArrowLiesSideways(p) ? halfSize.x : halfSize.y;
    return std::fmax(d, kMinDistance);
}

}  // namespace DialogueRules
