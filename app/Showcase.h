#pragma once
// The engine showcase scene, shown until the title scene exists.
void RegisterShowcaseScene(int buildIndex);
