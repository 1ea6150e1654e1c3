#pragma once
// The player's name is typed by the player (or arrives in a save or a cloud
// record) and shown inside rich text (the welcome line), so it is cleaned
// before it is stored or installed and escaped before it is shown.
#include <string>
#include <string_view>

inline constexpr int kMaxPlayerNameLength = 16;  // code points

// The name as it is stored: invalid UTF-8, control characters, line and
// paragraph separators and bidirectional overrides removed, blanks at both
// ends trimmed, and cut to kMaxPlayerNameLength code points. Empty when
// nothing printable is left.
std::string SanitizePlayerName(std::string_view typed);
