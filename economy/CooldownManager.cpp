/*
 * Computes the time left on a timer from its saved start moment and the current time. Starting and
 * ending a timer both go through Store, which writes one entry of the player record and requests a
 * save. GetCooldown reads that entry back, picks a clock and an end rule by the timer's kind, and
 * returns seconds that the text functions format. An entry of MinValue stands for a timer that was
 * not started or was ended.
 */
#include "economy/CooldownManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/save/SaveManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// 00:00 of the first day of the month after `start`'s month; the last
// representable moment when there is no such month.
DateTime StartOfNextMonth(const DateTime& start) {
    // December gives month 13, which wraps to January of the following year.
    int year = start.Year(), month = start.Month() + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    if (year > 9999) return DateTime::MaxValue().WithKind(start.Kind());
    return DateTime(year, month, 1, 0, 0, 0, start.Kind());
}

DateTime NextMidnight(const DateTime& start) {
    const DateTime date = start.Date();
    // The room left before the largest tick count is tested before adding a day, since the sum
    // could overflow on the last day.
    if (DateTime::MaxTicks - date.Ticks() < TimeSpan::TicksPerDay) return DateTime::MaxValue().WithKind(start.Kind());
    return date.AddTicks(TimeSpan::TicksPerDay);
}

double Seconds(TimeSpan span) { return double(span.ticks) / double(TimeSpan::TicksPerSecond); }

}  // namespace

CooldownManager::CooldownManager() : requestSave([] { SaveManager::SaveGame(true, false, false); }) {}

CooldownType CooldownManager::GetCooldownType(CooldownID id) {
    // A negative id becomes a huge unsigned value, so the single upper bound test rejects it too.
    const auto i = static_cast<std::size_t>(id);
    return i < cooldown_tables::cooldownTypes.size() ? cooldown_tables::cooldownTypes[i] : CooldownType::ServerTime;
}

float CooldownManager::GetTotalCooldown(CooldownID id) const {
    const auto i = static_cast<std::size_t>(id);
    // Energy is 3 minutes, so 180 seconds. DailySpin (21) lies past the 21 entries and gets -60,
    // which counts as no length.
    return i < cooldown_tables::cooldownTotal.size() ? cooldown_tables::cooldownTotal[i] * 60.0f : -60.0f;
}

DateTime CooldownManager::GetStartTime(CooldownID id) const {
    const PlayerData* record = SaveManager::playerData();
    const auto i = static_cast<std::size_t>(id);
    if (!record || !record->cooldowns || i >= record->cooldowns->size()) return DateTime::MinValue();
    return (*record->cooldowns)[i];
}

void CooldownManager::Store(CooldownID id, DateTime time) {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    if (!record->cooldowns) record->cooldowns.emplace();
    const auto i = static_cast<std::size_t>(id);
    // A record loaded with a short list is grown here rather than written
    // past its end.
    if (record->cooldowns->size() <= i) record->cooldowns->resize(i + 1, DateTime::MinValue());
    (*record->cooldowns)[i] = time;
    if (requestSave) requestSave();
}

void CooldownManager::SetCooldownStartTime(CooldownID id, DateTime time) { Store(id, time); }

void CooldownManager::StartCooldown(CooldownID id) {
    switch (GetCooldownType(id)) {
        case CooldownType::Daily:
        // Only the date is kept; the end is the next midnight or month start whatever the hour.
        case CooldownType::Monthly: Store(id, clock.GameTimeOrDevice().Date()); break;
        case CooldownType::LocalTime: Store(id, clock.DeviceUtcNow()); break;
        case CooldownType::ServerTime: Store(id, clock.GameTimeOrDevice()); break;
    }
}

// The time elapsed since MinValue exceeds every length in the table, so GetCooldown then clamps
// the result to 0.
void CooldownManager::EndCooldown(CooldownID id) { Store(id, DateTime::MinValue()); }

double CooldownManager::GetCooldown(CooldownID id, bool force) const {
    const CooldownType type = GetCooldownType(id);
    const std::optional<DateTime> game = clock.GameTimeIfAvailable();
    // Only ServerTime refuses to answer without the game clock. Daily and Monthly fall back to the
    // device clock even when not forced.
    if (type == CooldownType::ServerTime && !game && !force) return -1;
    const DateTime gameNow = game ? *game : clock.DeviceUtcNow();
    const DateTime start = GetStartTime(id);

    double left = 0;
    switch (type) {
        case CooldownType::Daily: left = Seconds(NextMidnight(start) - gameNow); break;
        case CooldownType::Monthly: left = Seconds(StartOfNextMonth(start) - gameNow); break;
        case CooldownType::LocalTime:
        case CooldownType::ServerTime: {
            const DateTime now = type == CooldownType::LocalTime ? clock.DeviceUtcNow() : gameNow;
            const float total = GetTotalCooldown(id);
            if (total < 0) return 0;
            // Ticket lasts 10800 s; if it started 100.5 s ago, 10699.5 s remain and the result is
            // 10700.
            left = double(total) - Seconds(now - start);
            break;
        }
    }
    // Rounding up keeps a timer with 0.2 s left at 1, so 0 is not reported early.
    return left < 0 ? 0 : std::ceil(left);
}

std::string CooldownManager::GetCooldownString(CooldownID id, bool force) const {
    return GetCooldownTextFromTimeLeft(GetCooldown(id, force));
}

std::string CooldownManager::GetCooldownTextFromTimeLeft(double timeLeft) {
    // Whole milliseconds, then each part cut toward zero, so -1 s reads "-1s".
    if (!std::isfinite(timeLeft)) timeLeft = 0;
    constexpr double limit = double(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond) / 1000.0;
    // The clamp keeps the millisecond value inside the range of int64_t for llround.
    if (timeLeft > limit) timeLeft = limit;
    if (timeLeft < -limit) timeLeft = -limit;
    const int64_t ms = std::llround(timeLeft * 1000.0);
    // For 93784 s the parts are 1 day, 2 hours, 3 minutes and 4 seconds; only the two largest are
    // shown, giving "1d:2h".
    const int64_t days = ms / 86'400'000;
    const int64_t hours = ms / 3'600'000 % 24;
    const int64_t minutes = ms / 60'000 % 60;
    const int64_t seconds = ms / 1000 % 60;
    if (days > 0) return std::to_string(days) + "d:" + std::to_string(hours) + "h";
    if (hours > 0) return std::to_string(hours) + "h:" + std::to_string(minutes) + "m";
    if (minutes > 0) return std::to_string(minutes) + "m:" + std::to_string(seconds) + "s";
    return std::to_string(seconds) + "s";
}
