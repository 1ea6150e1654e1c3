/*
 * Shows a board by playing its events as moving pictures, and turns pointer drags into swap
 * requests. Play only queues events; Update, once a frame, moves what is in motion, reads the
 * pointer and then applies events until a wait or a swap holds the queue back. The pieces are kept
 * by item id and the squares by column and row, and the events find their objects through these
 * two maps. Because events play later than the model made them, the board may already be ahead of
 * the picture. Busy tells when the picture has caught up.
 */
#include "match_three/scene/BoardView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/automation/AutomationScript.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/utilities/Utilities.h"
#include "engine/tween/Tweens.h"
#include "ui/dialogs/DialogKit.h"

namespace match_three {

namespace {

// The sprite of each look; look 3 is the coin ("money"), whose destruction pays.
constexpr std::array<const char*, Board::kPieceLooks> kLookSprites{"m3_apple", "m3_leaf", "m3_grapes",
                                                                   "money",    "m3_lemon", "m3_cherry"};

// Null means that the type has no picture of its own on top of the square; SetLayer hides the
// layer object then.
const char* LayerSprite(SquareTypes t) {
    switch (t) {
        case SquareTypes::BLOCK: return "m3_block";
        case SquareTypes::WIREBLOCK: return "m3_cage";
        case SquareTypes::SOLIDBLOCK: return "m3_brick";
        case SquareTypes::UNDESTROYABLE: return "m3_rock";
        case SquareTypes::THRIVING: return "m3_vine";
        default: return nullptr;
    }
}

// The pictures take no raycasts, since HandlePointer works out the cell from the pointer's
// position alone.
engine::Image* Picture(engine::GameObject* o, const std::string& sprite) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Matches a piece to a cell centre to within one pixel, which leaves room for rounding at the end
// of a motion.
bool Vector2Near(engine::Vector2 a, engine::Vector2 b) { return (a - b).Length() < 1.0f; }

void Place(engine::GameObject* o, engine::Vector2 at) {
    auto* rt = o->rectTransform();
    rt->anchoredPosition = at;
    rt->UpdateLocalPosition();
}

}  // namespace

// Builds the four roots in a fixed order, on which the veil's place by index depends. The
// explosion objects are made once, hidden, and reused: an object's index in `explosions` is its
// slot number in `pool`, so the two must stay in step.
void BoardView::Awake() {
    engine::GameObject* self = gameObject();
    squaresRoot = DialogKit::UiObject("Squares", self, {0, 0});
    piecesRoot = DialogKit::UiObject("Pieces", self, {0, 0});
    // The tutorial veil goes between these two (kVeilIndex).
    liftedRoot = DialogKit::UiObject("Lifted", self, {0, 0});
    effectsRoot = DialogKit::UiObject("Effects", self, {0, 0});
    for (int i = 0; i < kLiveExplosions; ++i) {
        engine::GameObject* e = DialogKit::UiObject("ItemExpl", effectsRoot.Get(), {kCell * 1.2f, kCell * 1.2f});
        Picture(e, "m3_explosion");
        e->SetActive(false);
        explosions.emplace_back(e);
    }
}

// Without a board the view measures as 8 by 8, so the cell and screen conversions still give
// usable numbers.
int BoardView::Cols() const { return board ? board->maxCols : 8; }
int BoardView::Rows() const { return board ? board->maxRows : 8; }

// Drops everything that belongs to the shown board, including events not yet played, so that none
// of them acts on the next one. `liftedSquares` needs no destroying of its own, as its objects are
// also in `squares`. The roots and the explosion objects stay for reuse, and floating texts and
// flying copies end by their own timers.
void BoardView::Clear() {
    for (auto& [id, p] : pieces)
        if (p.object) engine::GameObject::Destroy(p.object.Get());
    for (auto& [cell, s] : squares)
        if (s) engine::GameObject::Destroy(s.Get());
    pieces.clear();
    squares.clear();
    liftedSquares.clear();
    dying.clear();
    queue.clear();
    hinted.clear();
    waitLeft = 0;
}

void BoardView::Play(const BoardEvents& events) { queue.insert(queue.end(), events.begin(), events.end()); }

// True while events wait, a pause runs, or a piece moves or shrinks. Explosions, floating texts,
// flights to the goal and the hint's wiggle do not count, so they may still be showing when this
// turns false.
bool BoardView::Busy() const {
    if (!queue.empty() || waitLeft > 0 || !dying.empty()) return true;
    for (const auto& [id, p] : pieces)
        if (p.falling || p.swapping) return true;
    return false;
}

// The board is centred on the origin with y growing upward and row 0 at the top. On 8 by 8, cell
// (0, 0) lies 3.5 cells left and 3.5 up. Cells outside the board work too: row -1 is one cell
// above the top row, which is where refills start.
engine::Vector2 BoardView::LocalPointOfCell(int col, int row) const {
    return {(static_cast<float>(col) - (Cols() - 1) / 2.0f) * kCell, ((Rows() - 1) / 2.0f - static_cast<float>(row)) * kCell};
}

engine::Vector2 BoardView::BoardCentreOnScreen() const {
    if (auto p = engine::AutomationScript::ScreenPointOf(*gameObject())) return *p;
    return engine::RectTransform::rootSize / 2.0f;
}

engine::Vector2 BoardView::ScreenPointOfCell(int col, int row) const {
    const engine::Vector2 c = BoardCentreOnScreen();
    const engine::Vector2 local = LocalPointOfCell(col, row);
    // Local y grows upward and screen y downward, hence the minus.
    return {c.x + local.x, c.y - local.y};
}

// The reverse of ScreenPointOfCell, with no scale between local and screen units. It fills col and
// row even when it answers false, so a caller has to check the answer before using them.
bool BoardView::CellAt(engine::Vector2 screen, int& col, int& row) const {
    const engine::Vector2 c = BoardCentreOnScreen();
    const float left = c.x - Cols() * kCell / 2.0f, top = c.y - Rows() * kCell / 2.0f;
    // floor and not a bare cast, which rounds toward zero: half a cell left of the board is -0.5
    // and must become -1, not column 0.
    col = static_cast<int>(std::floor((screen.x - left) / kCell));
    row = static_cast<int>(std::floor((screen.y - top) / kCell));
    return col >= 0 && row >= 0 && col < Cols() && row < Rows();
}

// Null for an id that was never created or whose fade has ended, so callers can pass ids from the
// model without checking them first.
engine::GameObject* BoardView::PieceObject(int id) const {
    auto it = pieces.find(id);
    return it == pieces.end() ? nullptr : it->second.object.Get();
}

int BoardView::LiveExplosions() const { return pool.ShowingCount(engine::Time::time); }

// Moves the given pieces and the squares under them to the lifted root, or puts them back. Putting
// back returns every remembered square but only the pieces named in the call, so the same ids must
// be passed again.
void BoardView::Lift(const std::vector<int>& pieceIds, bool lifted) {
    engine::GameObject* up = liftedRoot.Get();
    if (!up || !board) return;
    // The squares are remembered: by the time the highlight goes, the model
    // may have destroyed the pieces that stood on them.
    if (!lifted) {
        for (const auto& h : liftedSquares)
            if (engine::GameObject* square = h.Get()) square->SetParent(squaresRoot.Get(), false);
        liftedSquares.clear();
    }
    for (int id : pieceIds) {
        // The model is asked for the cell only when lifting. Otherwise -1 skips the square lookup
        // and only the piece changes its parent.
        const int cell = lifted ? board->FindItem(id) : -1;
        const auto it = cell < 0 ? squares.end() : squares.find({board->SquareAt(cell).col, board->SquareAt(cell).row});
        if (engine::GameObject* square = it == squares.end() ? nullptr : it->second.Get()) {
            square->SetParent(up, false);
            square->SetSiblingIndex(0);  // under the lifted pieces
            liftedSquares.emplace_back(square);
        }
        if (engine::GameObject* piece = PieceObject(id)) piece->SetParent(lifted ? up : piecesRoot.Get(), false);
    }
}

// Replaces the hint, and an empty list ends it. The old pieces get their full scale back first,
// because the wiggle may have stopped at any size; the clock restarts at 0, where the wiggle's
// scale is exactly 1.
void BoardView::ShowHint(const std::vector<int>& pieceIds) {
    for (int id : hinted)
        if (engine::GameObject* o = PieceObject(id)) o->transform()->localScale = engine::Vector3::One();
    hinted = pieceIds;
    hintClock = 0;
}

void BoardView::CreateSquare(int col, int row, int type) {
    // A hole gets no object and no entry in `squares`, so a later SetLayer on it finds nothing and
    // returns.
    if (static_cast<SquareTypes>(type) == SquareTypes::NONE) return;
    engine::GameObject* s = DialogKit::UiObject("Square " + std::to_string(col) + "," + std::to_string(row),
                                                squaresRoot.Get(), {kCell, kCell}, LocalPointOfCell(col, row));
    Picture(s, (col + row) % 2 ? "m3_square_dark" : "m3_square_light")->preserveAspect = false;
    // SetLayer finds this child by the name "Layer". It stays hidden until a LayerAdded event
    // gives it its picture.
    engine::GameObject* layer = DialogKit::UiObject("Layer", s, {kCell, kCell});
    Picture(layer, "m3_block");
    layer->SetActive(false);
    squares[{col, row}] = s;
}

// Adding a layer whose type has no picture changes nothing. Removing one asks the board what is
// there now: if BLOCK goes and the board says WIREBLOCK, the cage shows, and if it says EMPTY, the
// layer is hidden.
void BoardView::SetLayer(int col, int row, int layer, bool on) {
    auto it = squares.find({col, row});
    if (it == squares.end() || !it->second) return;
    engine::GameObject* l = it->second->Find("Layer");
    if (!l) return;
    const char* sprite = LayerSprite(static_cast<SquareTypes>(layer));
    if (on && sprite) {
        l->GetComponent<engine::Image>()->sprite = engine::Sprite(sprite);
        l->SetActive(true);
    } else if (!on) {
        // The square's remaining layer, if any, shows again.
        const SquareTypes now = board ? board->SquareAt(board->Index(col, row)).type : SquareTypes::EMPTY;
        const char* rest = LayerSprite(now);
        if (rest) l->GetComponent<engine::Image>()->sprite = engine::Sprite(rest);
        l->SetActive(rest != nullptr && now != static_cast<SquareTypes>(layer));
    }
}

// The colour is stored even if the object is gone, since StartDestroy and FlyToGoal decide by it.
// Numbers from kIngredientColorBase on are ingredients, so base + 1 shows "m3_ingredient_1"; a
// negative colour leaves the picture as it is.
void BoardView::SetPieceLook(PieceView& p, int color) {
    p.color = color;
    engine::GameObject* o = p.object.Get();
    if (!o) return;
    auto* image = o->GetComponent<engine::Image>();
    if (color >= kIngredientColorBase) {
        image->sprite = engine::Sprite("m3_ingredient_" + std::to_string(color - kIngredientColorBase));
        o->name = "ingredient_" + std::to_string(color);
    } else if (color >= 0) {
        // A colour is a number of the level, and the board maps it to a look. The remainder keeps
        // the index inside kLookSprites.
        const int look = board ? board->LookOf(color) : color;
        image->sprite = engine::Sprite(kLookSprites[static_cast<size_t>(look % Board::kPieceLooks)]);
    }
}

void BoardView::CreatePiece(const BoardEvent& e) {
    PieceView p;
    const engine::Vector2 target = LocalPointOfCell(e.col, e.row);
    engine::GameObject* o =
        DialogKit::UiObject("Piece " + std::to_string(e.item), piecesRoot.Get(), {kCell * 0.86f, kCell * 0.86f}, target);
    Picture(o, "m3_apple");
    p.object = o;
    p.position = target;
    if (e.falling) {
        // A refill drops in from above the column.
        p.position = LocalPointOfCell(e.col, -1);
        // FallMotion works in units and the view in pixels, so positions are divided on the way in
        // and multiplied again in Animate.
        p.fall = FallMotion(p.position / kPixelsPerUnit, target / kPixelsPerUnit);
        p.falling = true;
        Place(o, p.position);
    }
    auto [it, fresh] = pieces.insert_or_assign(e.item, p);
    // Set on the stored entry, because `p` was copied into the map above and a colour written to
    // it now would be lost.
    SetPieceLook(it->second, e.value);
}

void BoardView::Floating(engine::Vector2 at, const std::string& text, engine::Color color, float size) {
    engine::GameObject* o = DialogKit::UiObject("Floating Text", effectsRoot.Get(), {160, 40}, at);
    auto* t = o->AddComponent<engine::Text>();
    t->font = engine::FontFace::Title;
    t->fontSize = size;
    t->color = color;
    t->outline = {2, DialogKit::kTitleOutline};
    t->wrap = false;
    t->richText = true;
    t->SetText(text);
    // The text is kept in no list; this delayed destroy is what ends it.
    engine::GameObject::Destroy(o, 0.6f);
}

// Starts a piece's shrinking; Animate carries it out and erases the entry at the end. Until then
// the piece stays in `pieces`, so its colour can still be looked up.
void BoardView::StartDestroy(int id, bool smooth) {
    auto it = pieces.find(id);
    if (it == pieces.end()) return;
    PieceView& p = it->second;
    // A fade of 0 or more marks a piece already on its way out. Without this check a second event
    // would restart the fade and enter the id in `dying` twice.
    if (p.fade >= 0) return;  // already going
    p.fadeLength = smooth ? 1.0f : 0.25f;
    p.fade = p.fadeLength;
    // Motion stops here, so the piece shrinks where it is drawn at this moment, and the explosion
    // below is placed at the same point.
    p.falling = p.swapping = false;
    dying.push_back(id);
    if (smooth || p.color >= kIngredientColorBase) return;
    // Past twenty live explosions the piece goes without one; its own fade
    // still ends the destruction.
    const int slot = pool.Take(engine::Time::time);
    if (slot < 0) return;
    if (engine::GameObject* e = explosions[static_cast<size_t>(slot)].Get()) {
        Place(e, p.position);
        e->SetActive(true);
    }
}

void BoardView::FlyToGoal(const BoardEvent& e) {
    // A copy of the piece flies to the goal display at the left.
    engine::GameObject* o = DialogKit::UiObject("Flying Target", effectsRoot.Get(), {kCell * 0.8f, kCell * 0.8f},
                                                LocalPointOfCell(e.col, e.row));
    // A block layer (no piece) flies as a block, an ingredient and a piece in their own looks.
    const auto it = e.item == 0 ? pieces.end() : pieces.find(e.item);
    // The colour comes from the view's own entry, so the event has to play before the piece's fade
    // has erased it; an id that is gone flies as a block.
    const int color = it == pieces.end() ? kNoColor : it->second.color;
    std::string sprite = "m3_block";
    if (color >= kIngredientColorBase) {
        sprite = "m3_ingredient_" + std::to_string(color - kIngredientColorBase);
    } else if (color >= 0) {
        sprite = kLookSprites[static_cast<size_t>((board ? board->LookOf(color) : color) % Board::kPieceLooks)];
    }
    Picture(o, sprite);
    // The event's value picks the goal slot, held within the array: a negative value goes to slot
    // 0 and one too high to the last.
    const engine::Vector2 goal = goalPoints[static_cast<size_t>(std::clamp(e.value, 0, kGoalSlots - 1))];
    auto* rt = o->rectTransform();
    // The lambdas hold a bare pointer to the copy's transform, so the flight must end before the
    // object does: 0.85 s of flight within 0.9 s of life.
    engine::Tweens::To<engine::Vector2>([rt] { return rt->anchoredPosition; },
                                        [rt](engine::Vector2 v) {
                                            rt->anchoredPosition = v;
                                            rt->UpdateLocalPosition();
                                        },
                                        goal, 0.85f)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(o);
    engine::GameObject::Destroy(o, 0.9f);
}

// Carries out one event on the scene and then passes it to onEvent. Kinds without a case here
// still reach the listener, but Wait does not, because Update takes it out first.
void BoardView::Apply(const BoardEvent& e) {
    switch (e.kind) {
        case BoardEventKind::SquareCreated: CreateSquare(e.col, e.row, e.value); break;
        case BoardEventKind::LayerAdded: SetLayer(e.col, e.row, e.value, true); break;
        case BoardEventKind::LayerRemoved: SetLayer(e.col, e.row, e.value, false); break;
        case BoardEventKind::PieceCreated: CreatePiece(e); break;
        case BoardEventKind::PieceRecoloured:
            if (auto it = pieces.find(e.item); it != pieces.end()) SetPieceLook(it->second, e.value);
            break;
        case BoardEventKind::PieceMoved:
        case BoardEventKind::PieceSlid:
            if (auto it = pieces.find(e.item); it != pieces.end()) {
                PieceView& p = it->second;
                // The fall starts from where the piece is drawn, not from the event's source cell,
                // so a piece sent on while still falling does not jump.
                p.fall = FallMotion(p.position / kPixelsPerUnit, LocalPointOfCell(e.toCol, e.toRow) / kPixelsPerUnit);
                p.falling = true;
            }
            break;
        case BoardEventKind::PieceSwapped: {
            // The dragged piece and the one it met.
            const engine::Vector2 a = LocalPointOfCell(e.col, e.row), b = LocalPointOfCell(e.toCol, e.toRow);
            // The two pieces are found by where they are drawn, so each must rest on its cell
            // centre when the event plays; a piece in motion farther than a pixel from both is
            // passed over.
            for (auto& [id, p] : pieces) {
                const bool atA = Vector2Near(p.position, a), atB = Vector2Near(p.position, b);
                if (!atA && !atB) continue;
                p.swapping = true;
                p.swapFrom = p.position;
                p.swapTo = atA ? b : a;
                p.swapElapsed = 0;
                p.swapReturns = e.value == 0;
            }
            // Holds the queue until the swap has been seen. A value of 0 means that the pieces go
            // there and back, which takes two swap lengths.
            waitLeft = e.value == 0 ? 2 * SwapMotion::kSeconds : SwapMotion::kSeconds;
            break;
        }
        case BoardEventKind::PieceDestroyed: StartDestroy(e.item, false); break;
        case BoardEventKind::PieceRemovedSmoothly: StartDestroy(e.item, true); break;
        case BoardEventKind::ScorePopup:
            Floating(LocalPointOfCell(e.col, e.row), std::to_string(e.value), engine::Color::White(), 20);
            break;
        case BoardEventKind::CoinGained:
            Floating(LocalPointOfCell(e.col, e.row), "+" + std::to_string(e.value) + Utilities::GetIcon("money"),
                     engine::Color(1, 0.92156863f, 0.015686275f, 1), 20);
            break;
        case BoardEventKind::ExtraMove:
            Floating({0, 0}, "+" + std::to_string(e.value) + " " + engine::Localization::Instance().Translate("energy"),
                     engine::Color::White(), 26);
            break;
        case BoardEventKind::ComboSound:
            // -1: a Material level's own match sound instead of the rising click.
            if (e.value < 0) {
                engine::SoundManager::Instance().PlayRandomSoundFromGroup("match_material");
            } else {
                engine::SoundManager::Instance().PlaySoundFromGroup("click", e.value);
            }
            break;
        case BoardEventKind::FoundItemSound: engine::SoundManager::Instance().PlayRandomSoundFromGroup("found_item"); break;
        case BoardEventKind::TargetFlight: FlyToGoal(e); break;
        default: break;
    }
    if (onEvent) onEvent(e);
}

// Moves everything by one time step: swaps and falls, shrinking pieces, finished explosions and
// the hint. A swap goes before a fall, so a piece with both flags set falls only once its swap is
// over.
void BoardView::Animate(float dt) {
    for (auto& [id, p] : pieces) {
        engine::GameObject* o = p.object.Get();
        if (!o) continue;
        if (p.swapping) {
            p.swapElapsed += dt;
            float t = p.swapElapsed / SwapMotion::kSeconds;
            engine::Vector2 at;
            if (!p.swapReturns) {
                at = engine::Vector2::Lerp(p.swapFrom, p.swapTo, SwapMotion::Progress(p.swapElapsed));
                if (t >= 1) p.swapping = false;
            } else if (t < 1) {
                at = engine::Vector2::Lerp(p.swapFrom, p.swapTo, SwapMotion::Progress(p.swapElapsed));
            } else {
                // The way back has its own progress, counted from the end of the first half: at
                // 1.5 swap lengths it is 0.5 lengths into the return.
                at = engine::Vector2::Lerp(p.swapTo, p.swapFrom, SwapMotion::Progress(p.swapElapsed - SwapMotion::kSeconds));
                if (t >= 2) p.swapping = false;
            }
            p.position = at;
            Place(o, at);
        } else if (p.falling) {
            p.position = p.fall.Advance(dt) * kPixelsPerUnit;
            if (p.fall.Done()) p.falling = false;
            Place(o, p.position);
        }
    }
    // Destroyed pieces shrink away; the fade, not the explosion, ends them.
    for (auto it = dying.begin(); it != dying.end();) {
        auto found = pieces.find(*it);
        if (found == pieces.end()) {
            it = dying.erase(it);
            continue;
        }
        PieceView& p = found->second;
        p.fade -= dt;
        if (engine::GameObject* o = p.object.Get()) {
            // The last step usually takes the fade below zero, and the max keeps the scale from
            // turning negative. With 0.1 s left of 0.25 the piece is at 0.4 of its size.
            const float s = std::max(0.0f, p.fade / p.fadeLength);
            o->transform()->localScale = {s, s, 1};
        }
        if (p.fade <= 0) {
            // `p` refers into the map entry, so the object is destroyed before the entry is
            // erased. The iterator comes from erase, because the old one is no longer valid.
            if (p.object) engine::GameObject::Destroy(p.object.Get());
            pieces.erase(found);
            it = dying.erase(it);
        } else {
            ++it;
        }
    }
    for (size_t i = 0; i < explosions.size(); ++i)
        if (engine::GameObject* e = explosions[i].Get())
            if (e->activeSelf() && !pool.Showing(static_cast<int>(i), engine::Time::time)) e->SetActive(false);
    // The hint wiggles its pieces.
    if (!hinted.empty()) {
        hintClock += dt;
        // Swings between 0.92 and 1.08, about twice a second (12 radians a second).
        const float s = 1.0f + 0.08f * std::sin(hintClock * 12.0f);
        for (int id : hinted)
            if (engine::GameObject* o = PieceObject(id)) o->transform()->localScale = {s, s, 1};
    }
}

// Follows one press from down to up and asks for at most one swap during it. Busy is not checked
// here, so holding back moves while the board plays is up to canDrag and onSwap.
void BoardView::HandlePointer() {
    for (const engine::PointerEvent& e : engine::Input::pointerEvents) {
        if (e.type == engine::PointerEvent::Type::Down) {
            int col, row;
            // Without a canDrag callback any cell on the board can be pressed. Outside the board
            // `pressing` is false, and the col and row stored below are not used.
            pressing = CellAt(e.position, col, row) && (!canDrag || canDrag(col, row));
            pressCol = col;
            pressRow = row;
            pressAt = e.position;
            dragDone = false;
        } else if (e.type == engine::PointerEvent::Type::Move && pressing && !dragDone) {
            // Screen y grows downward; the board's y grows upward.
            const engine::Vector2 delta{(pressAt.x - e.position.x) / kPixelsPerUnit,
                                        (e.position.y - pressAt.y) / kPixelsPerUnit};
            // The delta points from the pointer back to the press: a drag to the right has a
            // negative x and a drag upward a negative y, and DecideDrag has to read it that way.
            // While it is undecided, the next move is measured from the same press point.
            const DragDecision d = DecideDrag(delta);
            if (!d.decided) continue;
            // Set even when the decision is None, so that a drag which came to nothing cannot turn
            // into a swap before the next press.
            dragDone = true;
            if (d.direction != MoveDirection::None && onSwap) onSwap(pressCol, pressRow, d.direction);
        } else if (e.type == engine::PointerEvent::Type::Up) {
            pressing = false;
        }
    }
}

// Animation and pointer come before the wait check, so pieces keep moving and presses are read
// while the queue is held. Motions started by events below take their first step in the next
// frame.
void BoardView::Update() {
    const float dt = engine::Time::deltaTime;
    Animate(dt);
    HandlePointer();
    if (waitLeft > 0) {
        waitLeft -= dt;
        if (waitLeft > 0) return;
        // Time beyond the end of the wait is dropped, not taken off the next one.
        waitLeft = 0;
    }
    while (!queue.empty()) {
        // Copied before it leaves the queue, since Apply needs it after pop_front and a listener
        // may queue more events meanwhile.
        const BoardEvent e = queue.front();
        queue.pop_front();
        if (e.kind == BoardEventKind::Wait) {
            // Events between two waits start in the same frame: two moves, a wait of 0.1 s and a
            // destruction show both falls at once and the destruction after the wait. A wait of
            // zero does not end the frame.
            waitLeft = e.seconds;
            if (waitLeft > 0) break;
            continue;
        }
        Apply(e);
        // Apply sets waitLeft itself for a swap, which stops the queue just as a Wait event does.
        if (waitLeft > 0) break;
    }
}

}  // namespace match_three
