#pragma once
// The house's spin-wheel button: the wheel needs the server, so without a
// connection the player is told why it does not open.
class WindowManager;
void OpenDecorSpinWheel(WindowManager& windows);
