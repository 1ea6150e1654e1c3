#pragma once
// The rooms of the house. The value is the row of the rooms table, the room
// index of the decor table and the outer index of the per-room record lists.
enum class RoomID : int { LivingRoom = 0, FrontPorch = 1, Fireplace = 2, ReadingRoom = 3 };

inline constexpr int RoomIDCount = 4;
