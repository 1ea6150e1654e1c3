// The floor for start-up: SDL2 alone shows one frame and quits. In a window
// it presents one cleared frame; with --headless it clears a software
// renderer's surface, as the game's headless path does. startup_ratio.sh
// loads it with the game's own libraries, so both pay the same loader cost.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
    bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        frame = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    } else {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 600, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    }
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
