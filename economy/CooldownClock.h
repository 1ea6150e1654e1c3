#pragma once
// Where the cooldowns and purchase caps read "now", in UTC: the device clock,
// and the game clock when it has taken its time. Start-up points the game
// clock at the TimeManager; tests hand in fixed times.
#include <functional>
#include <optional>

#include "engine/core/DateTime.h"

struct CooldownClock {
    // The device's UTC time.
    std::function<engine::DateTime()> deviceUtcNow = [] { return engine::DateTime::UtcNow(); };
    // The game time, or nullopt while the game clock is not available.
    std::function<std::optional<engine::DateTime>()> gameTime = [] { return std::nullopt; };

    engine::DateTime DeviceUtcNow() const { return deviceUtcNow(); }
    std::optional<engine::DateTime> GameTimeIfAvailable() const { return gameTime(); }
    // The game time when available, else the device's UTC time.
    engine::DateTime GameTimeOrDevice() const {
        std::optional<engine::DateTime> game = gameTime();
        return game ? *game : deviceUtcNow();
    }
};
