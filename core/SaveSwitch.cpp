#include "core/SaveSwitch.h"

namespace {
bool saveDataAllowed = true;
}

bool IsSaveDataAllowed() { return saveDataAllowed; }
void SetSaveDataAllowed(bool allowed) { saveDataAllowed = allowed; }
