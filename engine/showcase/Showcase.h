#pragma once
// The engine showcase: a panel with a rich-text title, an emoji sprite, a
// button ("Open") that opens a second panel ("Second Panel") with a tween,
// and a scroll view of items, over a placeholder room with a few world
// sprites. It exercises every layer of the presentation at once.
namespace engine {

struct ShowcaseOptions {
    // Extra load for benchmarks: world sprites and UI texts.
    int extraSprites = 0;
    int extraTexts = 0;
};

// Builds the showcase into the active scene.
void BuildShowcaseScene(const ShowcaseOptions& options = {});

}  // namespace engine
