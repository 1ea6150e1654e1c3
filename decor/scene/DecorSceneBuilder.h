#pragma once
// The decor scene: the room in the world, the house's panels on a canvas,
// the category bar, the variant panel and the main menu.
void BuildDecorScene();
