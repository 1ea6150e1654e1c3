#pragma once
// Whether saving is on (Core.isSaveDataAllowed): the dialogue player turns it
// off while a line is on screen. The save manager reads it only through here.
bool IsSaveDataAllowed();
void SetSaveDataAllowed(bool allowed);
