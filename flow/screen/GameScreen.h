#pragma once
// The sizes the game fits itself to. The backend draws every frame into the
// 1024 x 600 frame and letterboxes it into the window, so by default the
// screen the canvases and cameras see is the frame itself; tests (and a
// backend that hands the game the real window) set another source.
#include <functional>

#include "flow/screen/ScreenFit.h"

class GameScreen {
public:
    // The screen the canvases, side covers and cameras are fitted to.
    static ScreenSize Size();
    // The main display's size in pixels (what quitting stores).
    static ScreenSize DisplaySize();

    // Null restores the default.
    static void SetSizeSource(std::function<ScreenSize()> source);
    static void SetDisplaySizeSource(std::function<ScreenSize()> source);
};
