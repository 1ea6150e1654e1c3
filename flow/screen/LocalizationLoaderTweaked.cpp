/*
 * Loads the translation tables in Awake, before any Start runs.
 */
#include "flow/screen/LocalizationLoaderTweaked.h"

#include "engine/localization/Localization.h"

void LocalizationLoaderTweaked::Awake() { engine::Localization::Instance().LoadFromResources(); }
