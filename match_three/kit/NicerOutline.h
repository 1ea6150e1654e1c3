#pragma once
// The kit's text outline: eight shadow copies of a graphic's vertices, offset
// around it in the outline colour, drawn under the graphic itself.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace match_three {

struct OutlineVertex {
    engine::Vector2 position;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

class NicerOutline {
public:
    struct Color8 {
        uint8_t r = 0, g = 0, b = 0, a = 128;  // black at half alpha
    };

    Color8 effectColor() const { return color; }
    engine::Vector2 effectDistance() const { return distance; }
    bool useGraphicAlpha() const { return graphicAlpha; }
    // Each setter answers whether the value changed (the graphic's vertices
    // then want rebuilding). The distance is kept within -600 .. 600.
    bool SetEffectColor(Color8 c);
    bool SetEffectDistance(engine::Vector2 d);
    bool SetUseGraphicAlpha(bool use);

    // Rewrites the vertex list: the eight shadows first, the graphic last.
    // `bestFitScale` shrinks the distance for a text drawn by best fit: the
    // chosen size / (the largest best-fit size - 1); 1 otherwise.
    void ModifyMesh(std::vector<OutlineVertex>& vertices, float bestFitScale = 1.0f) const;
    static float BestFitScale(int chosenSize, int largestSize);

private:
    Color8 color;
    engine::Vector2 distance{1, -1};
    bool graphicAlpha = true;
};

}  // namespace match_three
