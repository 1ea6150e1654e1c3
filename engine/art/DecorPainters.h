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

// "furniture style=lamp shade=pleated|fringe|tiffany|lantern|banker stand=pole|tripod|arc"
PaintedSprite PaintLamp(const SpriteDef& def);
// "furniture style=window panes=N rows=N arch=1|round=1 shutters=1 leaded=1 bay=1 sky=#.."
PaintedSprite PaintWindow(const SpriteDef& def);
// "porch sky=#.. grass=#.. wall=#.. door=#.. trim=#..": a house front seen
// from its garden (sky, lawn, wall, a door up steps, a window), for previews.
PaintedSprite PaintPorch(const SpriteDef& def);

}  // namespace engine
