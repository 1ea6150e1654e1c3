#pragma once
// The hidden-object scene: builder handed to RegisterGameScenes, and the
// round's templates (windows), registered with the game's start-up.
void BuildHiddenObjectScene();
void RegisterHiddenObjectTemplates();
