#pragma once
// The game's languages; the value is what the player record stores.
enum class LanguagesID : int { EN = 0, DE = 1, ES = 2, FR = 3, IT = 4, NL = 5, PT = 6 };
