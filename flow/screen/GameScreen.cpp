/*
 * Answers size questions from a replaceable source if one is set, and otherwise from the canvas or
 * SDL. Both sources start empty.
 */
#include "flow/screen/GameScreen.h"

#include <SDL.h>

#include "engine/ui/Canvas.h"

namespace {
// A static inside the function is built on first use, so a source can be set even during static
// initialisation.
std::function<ScreenSize()>& SizeSource() {
    static std::function<ScreenSize()> source;
    return source;
}
std::function<ScreenSize()>& DisplaySource() {
    static std::function<ScreenSize()> source;
    return source;
}
}  // namespace

ScreenSize GameScreen::Size() {
    if (SizeSource()) return SizeSource()();
    return {engine::Canvas::screenSize.x, engine::Canvas::screenSize.y};
}

ScreenSize GameScreen::DisplaySize() {
    if (DisplaySource()) return DisplaySource()();
    // Without a video subsystem (tests, tools) there is no display to ask.
    SDL_DisplayMode mode{};
    // SDL returns 0 on success; a failed query or an empty mode falls through to Size(), which may
    // itself come from a set source.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        return {float(mode.w), float(mode.h)};
    return Size();
}

void GameScreen::SetSizeSource(std::function<ScreenSize()> source) { SizeSource() = std::move(source); }
void GameScreen::SetDisplaySizeSource(std::function<ScreenSize()> source) { DisplaySource() = std::move(source); }
