#pragma once
// Sits on the animated title character; the character's animation belongs to
// the scene, so it has no behaviour of its own.
#include "engine/core/Component.h"

class TitleCharacterController : public engine::ComponentOf<TitleCharacterController> {
public:
    static constexpr const char* kTypeName = "TitleCharacterController";
};
