/*
 * Copies and pastes through SDL while its video system runs, with the application's clipboard as
 * the fallback in both directions.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/Application.h"

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0) return;
    engine::Application::Current().SetClipboard(text);
}

std::string SdlClipboard::GetText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        // SDL allocates the text, so it is copied first and then freed here.
        SDL_free(text);
        return out;
    }
    return engine::Application::Current().GetClipboard();
}
