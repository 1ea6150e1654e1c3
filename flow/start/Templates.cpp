/*
 * Ties each template path to the builder function that makes its tree, first for start-up's own
 * objects and then for the game's.
 */
#include "flow/start/Templates.h"

#include "engine/core/Resources.h"
#include "flow/start/ManagerRegistry.h"

void RegisterStartTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate("AllScene/Overlay Canvas", BuildOverlayCanvas);
    Resources::RegisterTemplate("AllScene/Shimmer Effect Template", BuildShimmerEffectTemplate);
    Resources::RegisterTemplate("Particles/ConfettiBlastRainbow", BuildConfettiBlastRainbow);
    Resources::RegisterTemplate("AllScene/Localization", BuildLocalization);
    // Both paths share one builder, so either gives the same object.
    Resources::RegisterTemplate("AllScene/Localization_PC", BuildLocalization);
    Resources::RegisterTemplate("AllScene/SoundManager", BuildSoundManager);
    Resources::RegisterTemplate("AllScene/Loading Screen", BuildLoadingScreen);
    // The slot is read at this moment: the registry must be filled before this call, or the game's
    // templates stay unregistered.
    if (const auto& game = ManagerRegistry::Instance().registerTemplates) game();
}
