#pragma once
// Hands the house's version check the version manager's values.
class Core;
void ConnectDecorVersionCheck(Core& core);
