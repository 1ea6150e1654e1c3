/*
 * Gives the current engine a "Showcase" scene under the caller's build index.
 */
#include "app/Showcase.h"

#include "engine/core/Engine.h"
#include "engine/showcase/Showcase.h"

void RegisterShowcaseScene(int buildIndex) {
    engine::Engine::Current().Scenes().Register(buildIndex, "Showcase", [] { engine::BuildShowcaseScene(); });
}
