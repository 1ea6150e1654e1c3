#pragma once
// Painters for the house's single pieces that no colour emoji draws as
// their names say: seats, hanging and wall lights, vessels that hold an
// emoji (a bowl, a cage, a pot), garden pieces and gadgets. Each is one
// "piece style=..." manifest kind; colours are body=, trim=, accent=.
#include <map>
#include <string>

#include "engine/art/Painters.h"

namespace engine {

// "piece style=sofa|pendant|lantern|porchlight|stringlights|sconce|bowl|cage|
//  basket|planter|bed|pond|hutch|bush|trellis|speaker|tv|fan|cuckoo|
//  grandfather|piano|harp|candlestick|radio|gnome ..."; a null surface for an unknown style.
PaintedSprite PaintPiece(const SpriteDef& def);

using PiecePainter = PaintedSprite (*)(const SpriteDef&);
using PiecePainterTable = std::map<std::string, PiecePainter>;
// Each family adds its styles: SeatPainters.cpp, LightPainters.cpp,
// VesselPainters.cpp, GardenPainters.cpp, GadgetPainters.cpp.
void AddSeatPainters(PiecePainterTable& table);
void AddLightPainters(PiecePainterTable& table);
void AddVesselPainters(PiecePainterTable& table);
void AddGardenPainters(PiecePainterTable& table);
void AddGadgetPainters(PiecePainterTable& table);

}  // namespace engine
