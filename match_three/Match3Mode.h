#pragma once
// The kinds of match-three level.
enum class Match3Mode : int { Drop = 0, Flower = 1, Material = 2, Clear = 3, Cooking = 4 };
