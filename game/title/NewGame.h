#pragma once
// Starting over from the title's start confirmation.

// Core::ResetGame: a new record that keeps the sound, window, cursor, name
// and language settings.
void ResetToNewGameKeepingSettings();
