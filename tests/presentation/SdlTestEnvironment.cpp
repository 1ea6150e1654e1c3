// Every presentation test runs without a display or a sound card.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
const bool headlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
