#pragma once
// The kinds of on-screen counters. Seam: the counters' own work brings the
// remaining kinds.
enum class GlobalPanelType : int { Money = 0, Experience = 1, Gem = 2, Storage = 6 };
