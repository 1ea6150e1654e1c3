#pragma once
// Starting over from the title's start confirmation.

// Core::ResetGame (a new record that keeps the sound, window, cursor and name
// settings), and then the language put back: a new record starts in English
// and clears every preference, "language" included, so without this the game
// would fall back to the system language on the spot and at the next start.
void ResetToNewGameKeepingSettings();
