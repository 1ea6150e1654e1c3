// Date texts of the form "Tue Mar 3 10:05:07 GMT+0700 2015".
#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "core/utilities/Utilities.h"
#include "engine/core/WallClock.h"

namespace {

// Converts between date texts and engine::DateTime in both directions. Parsing moves a Reader
// through the text from left to right, checks the fields and the weekday, takes off the written
// offset to reach UTC and returns local time. Writing asks the wall clock for the offset instead.
// Both directions share the two name tables, whose order is therefore part of the format.
constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Positions start at 0 while DateTime months start at 1, hence the +1 when reading and the -1 when
// writing.
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("[Utilities] Not a date of the form \"Tue Mar 3 10:05:07 GMT+0700 2015\": " +
                                std::string(text));
}

// Reads text piece by piece; any mismatch refuses the whole text.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text), rest(text) {}
    void Expect(std::string_view literal) {
        // substr clamps to what is left, so a text that ends early is a mismatch here and not an
        // out-of-range access.
        if (rest.substr(0, literal.size()) != literal) Refuse(text);
        rest.remove_prefix(literal.size());
    }
    // Takes at most maxDigits and leaves further digits in place for the next step to reject: a
    // day of "123" reads as 12, and the Expect(" ") that follows refuses the "3".
    int Number(std::size_t minDigits, std::size_t maxDigits) {
        std::size_t n = 0;
        while (n < rest.size() && n < maxDigits && rest[n] >= '0' && rest[n] <= '9') ++n;
        if (n < minDigits) Refuse(text);
        int value = 0;
        // The result needs no check: callers ask for one to four digits, which always fit an int.
        std::from_chars(rest.data(), rest.data() + n, value);
        rest.remove_prefix(n);
        return value;
    }
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i)
            if (rest.substr(0, 3) == names[i]) {
                rest.remove_prefix(3);
                return static_cast<int>(i);
            }
        Refuse(text);
    }
    char Sign() {
        if (rest.empty() || (rest[0] != '+' && rest[0] != '-')) Refuse(text);
        const char sign = rest[0];
        rest.remove_prefix(1);
        return sign;
    }
    bool Peek(char c) const { return !rest.empty() && rest[0] == c; }
    void Finish() const {
        if (!rest.empty()) Refuse(text);
    }

private:
    // Stays whole for the error message while rest shrinks from the front.
    std::string_view text;
    std::string_view rest;
};

}  // namespace

engine::DateTime Utilities::AS3DateToDateTime(std::string_view text) {
    Reader reader(text);
    const int dayOfWeek = reader.Name(kDays);
    reader.Expect(" ");
    const int month = reader.Name(kMonths) + 1;
    reader.Expect(" ");
    const int day = reader.Number(1, 2);
    reader.Expect(" ");
    const int hour = reader.Number(2, 2);
    reader.Expect(":");
    const int minute = reader.Number(2, 2);
    reader.Expect(":");
    const int second = reader.Number(2, 2);
    reader.Expect(" GMT");
    const char sign = reader.Sign();
    const int offsetHours = reader.Number(2, 2);
    // The colon is optional, so "GMT+0700" and "GMT+07:00" both parse.
    if (reader.Peek(':')) reader.Expect(":");
    const int offsetMinutes = reader.Number(2, 2);
    reader.Expect(" ");
    const int year = reader.Number(4, 4);
    reader.Finish();
    // Two digits allow values up to 99, so the ranges are checked here. Day, month and year are
    // left to the DateTime constructor, whose out_of_range is turned into the same refusal.
    if (hour > 23 || minute > 59 || second > 59 || offsetHours > 14 || offsetMinutes > 59) Refuse(text);

    engine::DateTime written;
    try {
        written = engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Unspecified);
    } catch (const std::out_of_range&) {
        Refuse(text);
    }
    // The weekday carries no extra information, so it must agree with the date. This relies on
    // DayOfWeek() counting from Sunday as 0, like kDays.
    if (written.DayOfWeek() != dayOfWeek) Refuse(text);
    // The sign covers hours and minutes together, so "-0330" is minus 210 minutes. Local time is
    // UTC plus offset, so the offset is subtracted: 10:05:07 at +0700 becomes 03:05:07 UTC.
    const int64_t offsetTicks = (sign == '-' ? -1 : 1) * (offsetHours * engine::TimeSpan::TicksPerHour +
                                                          offsetMinutes * engine::TimeSpan::TicksPerMinute);
    // Removing the offset can push a date at the edge of the supported range beyond it, even
    // though the written date was valid.
    try {
        return engine::DateTime::FromTicks(written.Ticks() - offsetTicks, engine::DateTimeKind::Utc).ToLocalTime();
    } catch (const std::out_of_range&) {
        Refuse(text);
    }
}

std::string Utilities::DateTimeToAS3Date(const engine::DateTime& time) {
    // A UTC time is written with +0000; any other kind gets the offset in force at that very time,
    // not the present one.
    const engine::TimeSpan offset = time.Kind() == engine::DateTimeKind::Utc
                                        ? engine::TimeSpan{}
                                        : engine::WallClock::Current().UtcOffsetAt(time);
    const int64_t offsetMinutes = offset.ticks / engine::TimeSpan::TicksPerMinute;
    // The sign is printed separately, so division and remainder work on a non-negative value: -210
    // gives '-', 03 and 30.
    const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::array<char, 64> buffer{};
    // The day is not padded, which the reader accepts as one or two digits. The temporary strings
    // live until snprintf returns.
    std::snprintf(buffer.data(), buffer.size(), "%s %s %d %02d:%02d:%02d GMT%c%02d%02d %04d",
                  std::string(kDays[time.DayOfWeek()]).c_str(), std::string(kMonths[time.Month() - 1]).c_str(),
                  time.Day(), time.Hour(), time.Minute(), time.Second(), offsetMinutes < 0 ? '-' : '+',
                  static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60), time.Year());
    return buffer.data();
}
