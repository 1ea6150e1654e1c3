/*
 * Sorts a comma-separated list of backup keys into fixed slots by their age at the server's time.
 * Assign splits the list, gets each key's date from TryParseKeyToDate and chooses a slot from the
 * whole days elapsed. A key without a readable date counts as the earliest possible date, so
 * beside a present-day server time it competes for the oldest slot instead of being dropped.
 */
#include "flow/cloud/CloudSaveSlots.h"

#include <optional>
#include <vector>

namespace {
// The parts are views into text, which must outlive them. Empty parts are kept: "a,,b" gives "a",
// "" and "b", and empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text = text.substr(at + 1);
    }
}
}  // namespace

engine::DateTime CloudSaveSlots::TryParseKeyToDate(std::string_view key) {
    std::vector<std::string_view> parts = Split(key, '_');
    if (parts.size() < 2) return engine::DateTime::MinValue();
    std::optional<engine::DateTime> date = engine::DateTime::ParseGeneral(parts[1]);
    return date ? *date : engine::DateTime::MinValue();
}

CloudSaveSlots CloudSaveSlots::Assign(const engine::DateTime& serverTime, bool newestDateKnown,
                                      std::string_view backupKeys) {
    CloudSaveSlots slots;
    if (newestDateKnown) slots.keys[Latest] = LatestKey;
    std::array<engine::DateTime, Count> dates{};
    auto keepOldest = [&](Slot slot, std::string_view key, const engine::DateTime& date) {
        // An empty slot takes the first key whatever its date; after that an equal date replaces
        // the holder, so the later of two ties wins.
        if (slots.keys[slot].empty() || date <= dates[slot]) {
            slots.keys[slot] = std::string(key);
            dates[slot] = date;
        }
    };
    for (std::string_view key : Split(backupKeys, ',')) {
        // An empty list, or a stray comma, names no save.
        if (key.empty()) continue;
        engine::DateTime date = TryParseKeyToDate(key);
        int64_t days = (serverTime - date).Days();
        // Elapsed days alone cannot tell today from yesterday: at 10:00, a save from 23:00 the
        // evening before is 0 days old, so the calendar day decides. A second key for today
        // matches no branch and is ignored.
        if (days < 2 && date.Day() == serverTime.Day() && slots.keys[Today].empty()) {
            slots.keys[Today] = std::string(key);
            dates[Today] = date;
        } else if (days < 2 && date.Day() != serverTime.Day()) {
            if (slots.keys[Yesterday].empty()) {
                slots.keys[Yesterday] = std::string(key);
                dates[Yesterday] = date;
            }
        } else if (days >= 2 && days <= 7) {
            keepOldest(ThisWeek, key, date);
        } else if (days >= 8 && days <= 14) {
            keepOldest(LastWeek, key, date);
        } else if (days >= 15) {
            keepOldest(Older, key, date);
        }
    }
    return slots;
}
