#pragma once
// Puts an effect's particles on the first sorting layer at a fixed order,
// so a burst over the board draws above the pieces.
#include "engine/core/Component.h"

namespace match_three {

class ParticleSorting : public engine::ComponentOf<ParticleSorting> {
public:
    static constexpr const char* kTypeName = "ParticleSorting";
    int sortingOrder = 3;
    void Start() override;
};

}  // namespace match_three
