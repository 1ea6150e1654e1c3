#pragma once
// What the board tells a presenter. Every rule step that changes what the
// player sees appends one event; a scene plays them in order (a Wait is a
// pause between steps of the cascade). Tests and benchmarks run the same
// rules with recording off, or with waits off to read only the changes.
#include <vector>

namespace match_three {

enum class BoardEventKind {
    SquareCreated,       // col,row; value = SquareTypes
    LayerAdded,          // col,row; value = the layer's SquareTypes
    LayerRemoved,        // col,row; value = the layer's SquareTypes (BLOCK: hide, others fly off)
    PieceCreated,        // item, col,row, value = colour; falling = dropped in from above
    PieceRecoloured,     // item, col,row, value = new colour
    PieceMoved,          // item, col,row -> toCol,toRow (a fall)
    PieceSlid,           // item, col,row -> toCol,toRow (a diagonal slide)
    PieceSwapped,        // item col,row <-> toCol,toRow; value 1 accepted, 0 refused (animated there and back)
    PieceDestroyed,      // item, col,row, value = colour
    PieceRemovedSmoothly,// item, col,row (regeneration's fade-out)
    ScorePopup,          // col,row, value = points
    CoinGained,          // col,row, value = coins ("+1" with the coin icon)
    ExtraMove,           // value = +1; the floating text "+1 " + "energy"
    ComboSound,          // value = clip index of the "click" group (0..6)
    FoundItemSound,      // col,row: an ingredient reached the bottom
    IngredientCreated,   // item, col,row
    IngredientsGone,     // the last ingredient left the board: show the drop arrows
    TargetFlight,        // col,row -> goal slot `value`; item is 0 for a block layer
    ItemsTweened,        // the dialogue event "items_tweened"
    ItemMatch,           // an accepted swap (OnItemMatch, "items_matched")
    NoMoreMatches,       // show the "NoMoreMatches" banner
    StateChanged,        // value = GameState
    Wait,                // seconds of game time the presenter lets pass
};

struct BoardEvent {
    BoardEventKind kind = BoardEventKind::Wait;
    int item = 0;
    int col = -1;
    int row = -1;
    int toCol = -1;
    int toRow = -1;
    int value = 0;
    float seconds = 0.0f;
    bool falling = false;
};

using BoardEvents = std::vector<BoardEvent>;

}  // namespace match_three
