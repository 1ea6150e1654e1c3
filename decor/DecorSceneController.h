#pragma once
// The decor scene's controller. Seam: filled in by the home-decoration work;
// the title only sets showMainMenu, so that the decor scene opens with its
// main menu.
class DecorSceneController {
public:
    static inline bool showMainMenu = true;
};
