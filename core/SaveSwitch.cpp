/*
 * One flag, initially on, is stored before SaveManager hears of an off-to-on change; repeats stay
 * silent.
 */
#include "core/SaveSwitch.h"

#include "core/save/SaveManager.h"

namespace {
bool saveDataAllowed = true;
}

bool IsSaveDataAllowed() { return saveDataAllowed; }

void SetSaveDataAllowed(bool allowed) {
    const bool wasAllowed = saveDataAllowed;
    saveDataAllowed = allowed;
    if (allowed && !wasAllowed) SaveManager::OnSaveDataAllowedAgain();
}
