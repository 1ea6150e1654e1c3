#pragma once
// Upper-casing for the texts the player sees. Captions in the game's
// languages carry accented Latin letters (é, ç, ñ, ü, œ ...), which a
// byte-wise toupper would leave in lower case or break apart.
#include <string>
#include <string_view>

// Upper case of UTF-8 text: ASCII, Latin-1 and Latin Extended-A letters are
// mapped ("ß" becomes "SS", as German capitals write it); every other
// character, and any byte that is not valid UTF-8, is copied unchanged.
std::string ToUpperText(std::string_view utf8);
