#pragma once
// A headless engine with one empty scene loaded, for tests of the house's
// scene components.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

inline std::unique_ptr<engine::Engine> StartHouseEngine(const std::string& sceneName) {
    auto eng = std::make_unique<engine::Engine>(nullptr, engine::Engine::Options{true});
    eng->Scenes().Register(0, sceneName, [] {});
    eng->Scenes().LoadScene(0);
    eng->RunFrame();
    return eng;
}
