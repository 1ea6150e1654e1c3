#pragma once
// The requirement keys scene flow answers: "currentscene" compares the active
// scene's name ("HiddenObjectScene", "DecorScene", "Match3Scene", ...).
void RegisterSceneRequirements();
