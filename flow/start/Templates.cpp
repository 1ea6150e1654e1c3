#include "flow/start/Templates.h"

#include "engine/core/Resources.h"

void RegisterStartTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate("AllScene/Overlay Canvas", BuildOverlayCanvas);
    Resources::RegisterTemplate("AllScene/Shimmer Effect Template", BuildShimmerEffectTemplate);
    Resources::RegisterTemplate("Particles/ConfettiBlastRainbow", BuildConfettiBlastRainbow);
    Resources::RegisterTemplate("AllScene/Localization", BuildLocalization);
    Resources::RegisterTemplate("AllScene/Localization_PC", BuildLocalization);
    Resources::RegisterTemplate("AllScene/SoundManager", BuildSoundManager);
    Resources::RegisterTemplate("AllScene/AchievementTeaser", BuildAchievementTeaser);
    Resources::RegisterTemplate("AllScene/Loading Screen", BuildLoadingScreen);
    Resources::RegisterTemplate("AllScene/Debug Panel", BuildDebugPanel);
    Resources::RegisterTemplate("AllScene/DialogueManager", BuildDialogueManager);
    Resources::RegisterTemplate("Windows/AllScene/WConsoleMenu", BuildConsoleMenu);
}
