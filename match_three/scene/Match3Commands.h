#pragma once
// The match-three commands of automation scripts (development builds):
// `play-hint` drags the piece the hint shows onto its neighbour, as a
// player would, and does nothing when no hint shows; `play-goal` drags the
// swap that best brings a stamp down, else the hinted one; `wait-for-hint S`
// waits for the hint or the level's end; `start-match3` opens the
// level's scene, as the level sequence does for a match-three slot.
void RegisterMatch3Commands();
