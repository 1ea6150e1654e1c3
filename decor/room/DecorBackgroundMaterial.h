#pragma once
// The room background's blend values: the living room's background blends
// the floor's and the flower's shading over it by "_Opacity1" (floor) and
// "_Opacity2", "_Opacity3" (flower). Each value drives the alpha of the
// background's child layer of the same name, when there is one. The values
// belong to the scene: a new scene starts from full opacity.
#include <map>
#include <string>

#include "engine/core/Component.h"

class DecorBackgroundMaterial : public engine::ComponentOf<DecorBackgroundMaterial> {
public:
    static constexpr const char* kTypeName = "DecorBackgroundMaterial";

    std::map<std::string, float> floats{{"_Opacity1", 1.0f}, {"_Opacity2", 1.0f}, {"_Opacity3", 1.0f}};

    void SetFloat(const std::string& name, float value);
    // 0 for a name the material does not have.
    float GetFloat(const std::string& name) const;
};
