#pragma once
// Painters for the house: surfaces (floors, walls, curtains, rugs, fences,
// paths) and boxy furniture (tables, cabinets, shelves, doors, windows,
// hearths, framed pictures), each in a few styles and any colours.
#include "engine/art/Painters.h"

namespace engine {

// "surface style=planks|tiles|checker|stripes|dots|brick|grass|stones|rug|curtain|deck a=#.. b=#.."
PaintedSprite PaintSurface(const SpriteDef& def);
// "furniture style=table|cabinet|shelf|door|window|hearth|fence|steps|frame|clock|lamp|chandelier|cushion body=#.. trim=#.. accent=#.."
PaintedSprite PaintFurniture(const SpriteDef& def);

}  // namespace engine
