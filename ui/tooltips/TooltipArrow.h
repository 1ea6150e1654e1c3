#pragma once
// Where the tooltip's arrow sits on its panel, which also decides on which
// side of the pointed-at spot the panel lies (a top arrow hangs the panel
// below the spot). The member names are also text keys.
#include "engine/core/Math.h"

enum class TooltipArrow {
    AUTO = 0,
    TOP = 1,
    TOP_LEFT = 2,
    TOP_RIGHT = 3,
    BOTTOM = 4,
    BOTTOM_LEFT = 5,
    BOTTOM_RIGHT = 6,
    LEFT = 7,
    LEFT_TOP = 8,
    LEFT_BOTTOM = 9,
    RIGHT = 10,
    RIGHT_TOP = 11,
    RIGHT_BOTTOM = 12,
};

// White: white panel and arrow, black text. Black: the reverse.
enum class TooltipTheme { White = 0, Black = 1 };

// Where the panel goes for one arrow: the arrow's anchor on the panel, the
// panel's offset from the spot (world units) and the arrow's turn (degrees).
struct TooltipPlacement {
    TooltipArrow arrow = TooltipArrow::TOP;
    engine::Vector2 arrowAnchor;
    engine::Vector2 panelOffset;
    float arrowRotation = 0;
};

// AUTO picks the row from the spot: above the middle the arrow is on top
// (the panel hangs below), otherwise at the bottom; far left and far right
// move it to the panel's corner.
TooltipArrow ResolveTooltipArrow(TooltipArrow arrow, engine::Vector2 position);

// `panelSize` is in canvas units (100 to a world unit), `offset` in world
// units: the gap between the spot and the panel's edge.
TooltipPlacement PlaceTooltip(TooltipArrow arrow, engine::Vector2 position, engine::Vector2 panelSize, float offset);
