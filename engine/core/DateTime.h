#pragma once
// A point in time as 100-ns ticks counted from 0001-01-01 00:00:00, with a
// kind that says how to read it. This is the date-time the player record and
// the save file carry; the record's "never" is MinValue().
//
// Comparisons and differences look at the ticks only, never at the kind:
// comparing a UTC value with a local one is the caller's mistake to avoid.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A length of time in ticks (may be negative).
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // Whole units, the fraction cut off towards zero.
    constexpr int64_t Days() const { return ticks / TicksPerDay; }
    constexpr int64_t Hours() const { return ticks / TicksPerHour; }
    double TotalDays() const { return double(ticks) / double(TicksPerDay); }
    double TotalHours() const { return double(ticks) / double(TicksPerHour); }
    double TotalMinutes() const { return double(ticks) / double(TicksPerMinute); }
    double TotalSeconds() const { return double(ticks) / double(TicksPerSecond); }

    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // MinValue, unspecified
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);

    // Throws std::out_of_range outside [0, MaxTicks].
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }

    // Through the current wall clock (WallClock.h), so tests can set the time.
    static DateTime UtcNow();
    static DateTime Now();

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    constexpr bool IsMinValue() const { return ticks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return int(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;

    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }

    // Every Add throws std::out_of_range when the result leaves the range.
    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
    DateTime AddTicks(int64_t delta) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // day clamped to the month's length
    DateTime AddYears(int years) const;

    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.ticks); }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
    // Same instant and same kind; what a round trip through text must keep.
    bool SameAs(const DateTime& o) const { return ticks == o.ticks && kind == o.kind; }

    // Like the platform conversions: an unspecified value counts as local for
    // ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime WithKind(DateTimeKind k) const { return DateTime(ticks, k); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "yyyy-MM-ddTHH:mm:ss", then "." and up to seven fraction digits when the
    // fraction is not zero, then "Z" (UTC), the local offset "+02:00" (local)
    // or nothing (unspecified).
    std::string ToIsoString() const;
    // The inverse. A value with an offset becomes local time; nullopt for
    // anything else than that form or a date that does not exist.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // "MM/dd/yyyy HH:mm:ss", the invariant general form used for values shown
    // to people and kept in the preferences; parses back with ParseGeneral.
    std::string ToGeneralString() const;
    static std::optional<DateTime> ParseGeneral(std::string_view text);

private:
    constexpr DateTime(int64_t t, DateTimeKind k) : ticks(t), kind(k) {}
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
