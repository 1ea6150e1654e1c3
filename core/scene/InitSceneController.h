#pragma once
// The controller of the first scene. Seam: the scene itself (side covers, the
// consent preference, the move on to the title) comes with the scene-flow
// work; a re-initialisation already sets LoadTitle.
class InitSceneController {
public:
    static inline bool LoadTitle = true;
};
