/*
 * Turns calendar dates and clock times into one tick count and back, using whole-day arithmetic on
 * the Gregorian calendar. Constructors and parsers share the same range-checked helpers, but
 * constructors let the exception out where parsers return nullopt. Year, month and day are not
 * stored; each read works them out from the ticks again. The current time and the conversions
 * between UTC and local ask the current wall clock, and so does writing a local value in ISO form.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/WallClock.h"

namespace engine {

namespace {

// Days from 0001-01-01 of a proleptic Gregorian date (civil-from-days after
// H. Hinnant, shifted so day 0 is 0001-01-01).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day falls at the year's end.
    y -= m <= 2;
    // Negative years are shifted first because integer division cuts towards zero, and the
    // 400-year era must round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The month term gives the days before a month counted from March: 0 for March, 31 for April,
    // 61 for May. For January 1 it is 306, which is why 306 is subtracted at the end to make
    // 0001-01-01 day 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 306;  // days from 0000-03-01 shifted to 0001-01-01
}

constexpr int64_t DayZero = DaysFromCivil(1, 1, 1);

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves the count back to the March-based start, undoing the shift in DaysFromCivil: day 0
    // becomes 306, which decodes to month index 10, day 1, so January 1 of year 1.
    int64_t z = days + DayZero + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days before dividing by 365. Day 1460 of an era is the leap day closing its
    // fourth year: 1460 - 1 = 1459 gives year index 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(y + (month <= 2));
}

int64_t DoubleToTicks(double value, int64_t scale) {
    double t = value * double(scale);
    // Infinity, NaN and oversized results are rejected before rounding, since llround has no
    // defined result for values that do not fit. Negative values pass, because time spans may be
    // negative.
    if (!std::isfinite(t) || std::fabs(t) > double(DateTime::MaxTicks))
        throw std::out_of_range("DateTime: value out of range");
    return static_cast<int64_t>(std::llround(t));
}

int64_t DateTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("DateTime: no such date");
    // The day number is a whole count, so the result is midnight at the start of that date.
    return (DaysFromCivil(year, unsigned(month), unsigned(day)) - DayZero) * TimeSpan::TicksPerDay;
}

int64_t TimeTicks(int hour, int minute, int second) {
    // Second 60 is rejected, so a leap second cannot be represented.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime: no such time");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view s, size_t& pos, int count, int& out) {
    // On failure neither pos nor out changes; both are written only after all the digits have been
    // read.
    if (pos + size_t(count) > s.size()) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        char c = s[pos + size_t(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += size_t(count);
    out = v;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // Lets the parsers reuse the throwing checks while reporting a date such as 2023-02-30 as
    // nullopt.
    try {
        return DateTicks(year, month, day) + TimeTicks(hour, minute, second);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {DoubleToTicks(seconds, TicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double minutes) { return {DoubleToTicks(minutes, TicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double hours) { return {DoubleToTicks(hours, TicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double days) { return {DoubleToTicks(days, TicksPerDay)}; }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: no such time");
    ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    return DateTime(ticks, kind);
}

// The kind is forced to Utc whatever kind the clock's value carries, so ToLocalTime applies the
// offset instead of returning the value as it is.
DateTime DateTime::UtcNow() { return WallClock::Current().UtcNow().WithKind(DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks / TimeSpan::TicksPerDay, year, month, day);
}

int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
int DateTime::DayOfWeek() const { return int((ticks / TimeSpan::TicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    // The division drops the time of day: noon on February 1 is 31.5 days after January 1, cut to
    // 31, plus 1 gives 32.
    return int((ticks - DateTicks(y, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::AddTicks(int64_t delta) const {
    // For a positive delta the limit is lowered instead of adding first, so a huge delta cannot
    // overflow the sum.
    if ((delta > 0 && ticks > MaxTicks - delta) || (delta < 0 && ticks < -delta))
        throw std::out_of_range("DateTime: result out of range");
    return DateTime(ticks + delta, kind);
}

DateTime DateTime::AddMilliseconds(double v) const { return AddTicks(DoubleToTicks(v, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double v) const { return AddTicks(DoubleToTicks(v, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double v) const { return AddTicks(DoubleToTicks(v, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double v) const { return AddTicks(DoubleToTicks(v, TimeSpan::TicksPerHour)); }
// Fractions count and are rounded to the nearest tick: 0.5 days adds 432,000,000,000 ticks.
DateTime DateTime::AddDays(double v) const { return AddTicks(DoubleToTicks(v, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(y, m, d);
    // Year and month become one month count, so carries work both ways. 2023-01-31 plus one month
    // gives 24277, which splits into year 2023 and month 2, and the day is cut to 28. January 2024
    // minus one gives 24287, December 2023.
    int64_t total = int64_t(y) * 12 + (m - 1) + months;
    int64_t ny = total / 12;
    int nm = int(total % 12) + 1;
    // Must come before DaysInMonth: a negative total also gives a month number outside 1 to 12.
    if (ny < 1 || ny > 9999) throw std::out_of_range("DateTime: result out of range");
    int nd = std::min(d, DaysInMonth(int(ny), nm));
    return DateTime(DateTicks(int(ny), nm, nd) + ticks % TimeSpan::TicksPerDay, kind);
}

// Goes through months to get the same day clamping: 2024-02-29 plus one year is 2025-02-28.
DateTime DateTime::AddYears(int years) const { return AddMonths(years * 12); }

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    IWallClock& clock = WallClock::Current();
    // The offset belongs to the UTC instant; guess it from the local reading,
    // then correct once for a transition between the two.
    TimeSpan guess = clock.UtcOffsetAt(WithKind(DateTimeKind::Utc));
    // Say the offset goes from +1 to +2 hours at 01:00 UTC and the local reading is 01:30. The
    // guess reads +2 and gives 23:30 the evening before; the offset there is +1, so the result is
    // 00:30 UTC. Clamping keeps values near either end of the range from throwing.
    DateTime approx = FromTicks(std::clamp<int64_t>(ticks - guess.ticks, 0, MaxTicks), DateTimeKind::Utc);
    TimeSpan offset = clock.UtcOffsetAt(approx);
    return FromTicks(std::clamp<int64_t>(ticks - offset.ticks, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    TimeSpan offset = WallClock::Current().UtcOffsetAt(WithKind(DateTimeKind::Utc));
    // MinValue with a negative offset stays at tick 0 because of the clamp.
    return FromTicks(std::clamp<int64_t>(ticks + offset.ticks, 0, MaxTicks), DateTimeKind::Local);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: no such month");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    std::string out(buf, size_t(n));
    int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        // The fraction is padded to seven digits and then loses its trailing zeros: 5,000,000
        // ticks gives ".5000000" and ends as ".5". A non-zero fraction guarantees the trimming
        // stops at a digit.
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string f(buf);
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    if (kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind == DateTimeKind::Local) {
        int64_t offset = (*this - ToUniversalTime()).ticks / TimeSpan::TicksPerMinute;
        // The sign is taken off first, because dividing -90 minutes would put a minus on both
        // parts; this way it prints -01:30.
        char sign = offset < 0 ? '-' : '+';
        if (offset < 0) offset = -offset;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(offset / 60),
                      static_cast<long long>(offset % 60));
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // Field widths are fixed, so a month or hour without its leading zero is refused.
    if (!Digits(s, pos, 4, y) || !Expect(s, pos, '-') || !Digits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, d) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, h) || !Expect(s, pos, ':') ||
        !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') || !Digits(s, pos, 2, se))
        return std::nullopt;
    std::optional<int64_t> t = TicksOf(y, mo, d, h, mi, se);
    if (!t) return std::nullopt;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int64_t fraction = 0;
        int digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // Digits finer than a tick are refused rather than rounded.
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (s[pos++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales the digits to ticks: ".25" reads as 25 and is multiplied by ten five times,
        // giving 2,500,000.
        for (; digits < 7; ++digits) fraction *= 10;
        *t += fraction;
    }
    // This constructor does no range check; none is needed, as a valid second plus a fraction
    // below one second cannot pass MaxTicks.
    if (pos == s.size()) return DateTime(*t, DateTimeKind::Unspecified);
    if (s[pos] == 'Z' && pos + 1 == s.size()) return DateTime(*t, DateTimeKind::Utc);
    if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
    bool negative = s[pos++] == '-';
    int oh, om;
    if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || pos != s.size() ||
        oh > 14 || om > 59)
        return std::nullopt;
    int64_t offset = (oh * 60 + om) * TimeSpan::TicksPerMinute;
    // A positive offset is ahead of UTC and is subtracted: 12:00+02:00 becomes 10:00 UTC.
    int64_t utc = *t - (negative ? -offset : offset);
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    // The instant is kept but the written offset is not; the value takes the local offset of the
    // current wall clock.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToGeneralString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    // Neither the fraction of a second nor the kind is written, so ParseGeneral returns whole
    // seconds of unspecified kind.
    int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, Hour(), Minute(), Second());
    return std::string(buf, size_t(n));
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view s) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // The month comes first, and text left over after the seconds makes the parse fail.
    if (!Digits(s, pos, 2, mo) || !Expect(s, pos, '/') || !Digits(s, pos, 2, d) || !Expect(s, pos, '/') ||
        !Digits(s, pos, 4, y) || !Expect(s, pos, ' ') || !Digits(s, pos, 2, h) || !Expect(s, pos, ':') ||
        !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') || !Digits(s, pos, 2, se) || pos != s.size())
        return std::nullopt;
    std::optional<int64_t> t = TicksOf(y, mo, d, h, mi, se);
    if (!t) return std::nullopt;
    return DateTime(*t, DateTimeKind::Unspecified);
}

}  // namespace engine
