/*
 * Registers a requirement key whose check compares the argument with the active scene's name. The
 * scene is looked up at each check, so the answer follows scene changes.
 */
#include "flow/scene/SceneRequirements.h"

#include "core/utilities/RequirementKeys.h"
#include "engine/core/Engine.h"

void RegisterSceneRequirements() {
    RequirementKeys::Register("currentscene", {RequirementArgument::Name, [](const RequirementInput& in) {
                                                   const engine::Scene* scene =
                                                       engine::Engine::Current().Scenes().GetActiveScene();
                                                   // Without an active scene the requirement counts as
                                                   // not met.
                                                   return scene && scene->name == in.argument;
                                               }});
}
