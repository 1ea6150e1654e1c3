// Elapsed-time texts and millisecond clocks.
#include <string>

#include "core/utilities/Utilities.h"

namespace {

constexpr int64_t kMsFrom1900To1970 = 2'208'988'800'000;  // milliseconds between the two epochs

engine::DateTime Epoch1970() { return engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Unspecified); }

}  // namespace

// Counts milliseconds from 1900 in UTC. The division is done in double, so fractions of a
// millisecond survive.
double Utilities::LocalTime() {
    const engine::TimeSpan sinceUnixEpoch = engine::DateTime::UtcNow() - Epoch1970();
    return static_cast<double>(sinceUnixEpoch.ticks) / engine::TimeSpan::TicksPerMillisecond +
           static_cast<double>(kMsFrom1900To1970);
}

// Counts from 1970, so a value from LocalTime has to lose the 1900 offset before it fits here.
engine::DateTime Utilities::AS3DateToDateTime(double milliseconds) { return Epoch1970().AddMilliseconds(milliseconds); }

// The span is from minus to. With from 90 minutes later the text is "1h 30m ago"; with the two
// swapped it is "1h 30m".
std::string Utilities::TimeFrom(const engine::DateTime& from, const engine::DateTime& to) {
    using engine::TimeSpan;
    const int64_t ticks = (from - to).ticks;
    if (ticks == 0) return "current";
    // Every component carries the span's sign (division truncates to zero).
    const int64_t days = ticks / TimeSpan::TicksPerDay;
    // The remainder leaves only the hours beyond full days: 25 hours give 1 day and 1 hour.
    const int64_t hours = ticks / TimeSpan::TicksPerHour % 24;
    const int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond % 60;
    const int64_t milliseconds = ticks / TimeSpan::TicksPerMillisecond % 1000;
    auto n = [](int64_t value) { return std::to_string(value); };

    // The larger units are tested first, so the first one that is not zero picks the text. Smaller
    // units are dropped except minutes beside hours: 25 hours read "1d ago".
    if (days > 0) return n(days) + "d ago";
    if (hours > 0) return n(hours) + "h " + n(minutes) + "m ago";
    if (minutes > 0) return n(minutes) + "m ago";
    if (seconds > 0) return n(seconds) + "s ago";
    if (milliseconds > 0) return "1s ago";
    if (days < 0) return n(-days) + "d";
    if (hours < 0) return n(-hours) + "h " + n(-minutes) + "m";
    if (minutes < 0) return n(-minutes) + "m";
    if (seconds < 0) return n(-seconds) + "s";
    if (milliseconds < 0) return "1s";
    // Reached when the times differ by less than a millisecond, where every component is zero.
    return "";
}
