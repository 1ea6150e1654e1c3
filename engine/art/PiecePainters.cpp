/*
 * Picks the painter for a piece by its style from a table filled once, on the first call; an
 * unlisted style yields an empty PaintedSprite.
 */
#include "engine/art/PiecePainters.h"

#include "engine/art/PaintShapes.h"

namespace engine {

PaintedSprite PaintPiece(const SpriteDef& def) {
    static const PiecePainterTable table = [] {
        PiecePainterTable t;
        for (auto add : {AddSeatPainters, AddLightPainters, AddVesselPainters, AddGardenPainters, AddGadgetPainters}) add(t);
        return t;
    }();
    auto it = table.find(StyleOf(def, ""));
    return it == table.end() ? PaintedSprite{} : it->second(def);
}

}  // namespace engine
