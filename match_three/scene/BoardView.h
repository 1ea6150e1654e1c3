#pragma once
// The board on screen: one square object per cell, one piece object per
// piece of the model, named by the model's stable piece ids. It plays the
// model's events in order (a Wait pauses the playback) and turns a drag on
// a piece into a swap request.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match_three/board/Board.h"
#include "match_three/board/BoardEvents.h"
#include "match_three/scene/ExplosionPool.h"
#include "match_three/scene/PieceMotion.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace match_three {

class BoardView : public engine::ComponentOf<BoardView> {
public:
    static constexpr const char* kTypeName = "BoardView";
    static constexpr float kCell = 62.0f;         // design pixels per square
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr int kLiveExplosions = ExplosionPool::kSize;

    BoardView() = default;
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // The board the events come from (for the looks of its colours and its size).
    void Bind(const Board* model) { board = model; }
    // Clears the pieces and squares of a previous board.
    void Clear();
    void Play(const BoardEvents& events);
    // Events still to play, a pause running or a piece still moving.
    bool Busy() const;

    // Who hears the playback: state changes, accepted swaps, found ingredients.
    std::function<void(const BoardEvent&)> onEvent;
    // Asked on a press: may the player drag now? And the swap the drag chose.
    std::function<bool(int col, int row)> canDrag;
    std::function<void(int col, int row, MoveDirection direction)> onSwap;

    // Where a square's centre is on the design frame (automation drags).
    engine::Vector2 ScreenPointOfCell(int col, int row) const;
    engine::Vector2 LocalPointOfCell(int col, int row) const;
    // The piece object for a model piece id, or null.
    engine::GameObject* PieceObject(int id) const;
    // The first-move tutorial: these pieces and their squares rise above the
    // tutorial veil (which lies over everything else of the board), or sink
    // back. Sibling index of the veil under the board: kVeilIndex.
    static constexpr int kVeilIndex = 2;
    void Lift(const std::vector<int>& pieceIds, bool lifted);
    // The hint: the pieces wiggle; an empty list stops it.
    void ShowHint(const std::vector<int>& pieceIds);
    int LiveExplosions() const;
    // Where collected pieces fly: each goal slot, in the board's own units
    // (design pixels from its centre).
    std::array<engine::Vector2, kGoalSlots> goalPoints = MakeGoalPoints();

    void Awake() override;
    void Update() override;

private:
    static std::array<engine::Vector2, kGoalSlots> MakeGoalPoints() {
        std::array<engine::Vector2, kGoalSlots> points;
        points.fill({-540, -14});
        return points;
    }
    struct PieceView {
        engine::Handle<engine::GameObject> object;
        engine::Vector2 position;  // local, design pixels
        FallMotion fall;
        bool falling = false;
        // Swap slide: from -> to, and back again when refused.
        bool swapping = false;
        engine::Vector2 swapFrom, swapTo;
        float swapElapsed = 0;
        bool swapReturns = false;
        float fade = -1;  // destroy: seconds left of the fade, -1 none
        float fadeLength = 0.25f;
        int color = kNoColor;
    };

    void Apply(const BoardEvent& e);
    void CreateSquare(int col, int row, int type);
    void SetLayer(int col, int row, int layer, bool on);
    void CreatePiece(const BoardEvent& e);
    void SetPieceLook(PieceView& p, int color);
    void StartDestroy(int id, bool smooth);
    void Floating(engine::Vector2 at, const std::string& text, engine::Color color, float size);
    void FlyToGoal(const BoardEvent& e);
    void Animate(float dt);
    void HandlePointer();
    bool CellAt(engine::Vector2 screen, int& col, int& row) const;
    engine::Vector2 BoardCentreOnScreen() const;
    int Cols() const;
    int Rows() const;

    const Board* board = nullptr;
    engine::Handle<engine::GameObject> squaresRoot, piecesRoot, liftedRoot, effectsRoot;
    std::vector<engine::Handle<engine::GameObject>> liftedSquares;
    std::map<std::pair<int, int>, engine::Handle<engine::GameObject>> squares;
    std::map<int, PieceView> pieces;
    std::vector<int> dying;  // ids fading out
    std::vector<engine::Handle<engine::GameObject>> explosions;
    ExplosionPool pool;
    std::deque<BoardEvent> queue;
    float waitLeft = 0;
    std::vector<int> hinted;
    float hintClock = 0;
    // The drag in progress.
    bool pressing = false;
    bool dragDone = false;
    int pressCol = -1, pressRow = -1;
    engine::Vector2 pressAt;
};

}  // namespace match_three
