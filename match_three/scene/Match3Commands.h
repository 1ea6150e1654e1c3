#pragma once
// The match-three commands of automation scripts (development builds):
// `play-hint` drags the piece the hint shows onto its neighbour, as a
// player would, and does nothing when no hint shows; `start-match3` loads
// the level the way the level sequence does.
void RegisterMatch3Commands();
