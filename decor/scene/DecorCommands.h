#pragma once
// Script commands of the house (development builds): `connection off` and
// `connection on` switch the device's network reachability, so a run can
// walk the offline paths; `decor-look PART SPRITE` checks the drawing a
// part of the room shows.
void RegisterDecorCommands();
