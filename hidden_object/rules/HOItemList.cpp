/*
 * Turns an item list's XML text into name and position records, and separately decodes one entry
 * name into kind, search name and extra values. Load fetches the text and hands it to Parse, which
 * checks only that a name is present and both coordinates read as numbers. The grammar of the name
 * is ParseEntryName's work, so a record that Parse accepts can still be refused there. Failures
 * come back as nullopt: the list readers log the reason, while the name reader hands it to the
 * caller.
 */
#include "hidden_object/rules/HOItemList.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Accepts a number only if it fills the whole text once outer spaces are trimmed, so " 12 " reads
// as 12 and "12px" fails. T selects the parse: with int, "1.5" is refused.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// First match wins, so "bg2" is tested before "bg" and "sh" before "nm".
HOEntryKind KindOf(std::string_view flags) {
    if (Contains(flags, "bg2")) return HOEntryKind::BackgroundNotTouchable;
    if (Contains(flags, "bg")) return HOEntryKind::Background;
    if (Contains(flags, "sh")) return HOEntryKind::Shadow;
    if (Contains(flags, "anim")) return HOEntryKind::Animation;
    if (Contains(flags, "rect")) return HOEntryKind::ShadingZone;
    // These tests need the two words side by side in this order, and must come before the bare
    // "nm" test, which would otherwise claim them all as Normal.
    if (Contains(flags, "nm,coin")) return HOEntryKind::Coin;
    if (Contains(flags, "nm,logo")) return HOEntryKind::Logo;
    if (Contains(flags, "nm,cookies")) return HOEntryKind::Cookies;
    if (Contains(flags, "nm,freeze")) return HOEntryKind::Freeze;
    if (Contains(flags, "nm,event")) return HOEntryKind::Event;
    if (Contains(flags, "nm")) return HOEntryKind::Normal;
    return HOEntryKind::Plain;
}

// The error pointer is optional, so a caller that passes null just loses the reason.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

HOObjectType TypeOfKind(HOEntryKind kind) {
    switch (kind) {
        case HOEntryKind::BackgroundNotTouchable: return HOObjectType::BackgroundNotTouchable;
        case HOEntryKind::Background: return HOObjectType::Background;
        case HOEntryKind::Shadow: return HOObjectType::Shadow;
        case HOEntryKind::Animation: return HOObjectType::Animation;
        case HOEntryKind::Coin: return HOObjectType::Coin;
        case HOEntryKind::Logo: return HOObjectType::Logo;
        case HOEntryKind::Cookies: return HOObjectType::Cookies;
        case HOEntryKind::Freeze: return HOObjectType::Freeze;
        case HOEntryKind::Event: return HOObjectType::Event;
        // ShadingZone and Plain have no object type of their own and come out as Normal, so code
        // that must tell them apart has to look at the kind.
        default: return HOObjectType::Normal;
    }
}

std::optional<HOEntryName> ParseEntryName(std::string_view entryName, std::string* error) {
    std::size_t comma = entryName.find(',');
    if (comma == std::string_view::npos) {
        Fail(error, "no comma in entry \"" + std::string(entryName) + "\"");
        return std::nullopt;
    }
    HOEntryName entry;
    entry.entryName = std::string(entryName);
    entry.baseName = std::string(entryName.substr(0, comma));
    entry.flagText = std::string(entryName.substr(comma + 1));
    // Only the text after the first comma is searched, so a base name that happens to contain "bg"
    // or "sh" does not change the kind.
    entry.kind = KindOf(entry.flagText);
    const std::string& flags = entry.flagText;

    entry.searchName = entry.baseName;
    bool sharesName = Contains(flags, "nm,mul") || Contains(flags, "nm,coin") || Contains(flags, "nm,event");
    // Numbered copies share one search name: "coin_3,nm,coin" has the base name "coin_3" and is
    // searched as "coin". Without one of the three flag pairs the underscore stays part of the
    // name.
    if (sharesName && entry.baseName.find('_') != std::string::npos)
        entry.searchName = entry.baseName.substr(0, entry.baseName.find('_'));

    if (entry.kind == HOEntryKind::ShadingZone) {
        std::size_t shadeComma = flags.find(',');
        // All text after the flags' first comma must be the number: "rect,0.5" gives 0.5, while
        // "rect" alone is an error.
        if (shadeComma == std::string::npos || !ReadNumber(std::string_view(flags).substr(shadeComma + 1), entry.shade)) {
            Fail(error, "bad shade in entry \"" + entry.entryName + "\"");
            return std::nullopt;
        }
    }
    if (entry.kind == HOEntryKind::Normal) {
        entry.sticky = Contains(flags, ",s");
        // The number runs from the flags' first underscore to their end, so the rotation has to
        // come last: "nm,s,rot_90" gives a sticky entry turned by 90, but "nm,rot_90,s" fails
        // because "90,s" is not a number.
        if (Contains(flags, ",rot")) {
            std::size_t underscore = flags.find('_');
            if (underscore == std::string::npos ||
                !ReadNumber(std::string_view(flags).substr(underscore + 1), entry.rotation)) {
                Fail(error, "bad rotation in entry \"" + entry.entryName + "\"");
                return std::nullopt;
            }
        }
    }
    return entry;
}

std::optional<XML_HOItemsData> XML_HOItemsData::Parse(std::string_view xmlText, std::string_view path) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(xmlText.data(), xmlText.size());
    pugi::xml_node root = document.child("xml");
    // Well-formed XML without an "xml" root element is refused too, and the log tells the two
    // cases apart.
    if (!result || !root) {
        engine::Log::Error("[XML_HOItemsData] not an item list: " + std::string(path) + " (" +
                           (result ? std::string("no xml element") : std::string(result.description())) + ")");
        return std::nullopt;
    }
    XML_HOItemsData data;
    int position = 0;
    for (pugi::xml_node node : root.children("item")) {
        ItemData itemData;
        pugi::xml_attribute name = node.attribute("name");
        bool ok = !name.empty();
        itemData.name = name.value();
        // An absent attribute yields an empty text, which ReadNumber refuses, so missing and
        // malformed coordinates take the same path.
        ok = ok && ReadNumber(std::string_view(node.attribute("locX").value()), itemData.locX);
        ok = ok && ReadNumber(std::string_view(node.attribute("locY").value()), itemData.locY);
        if (ok) {
            data.item.push_back(std::move(itemData));
        } else {
            engine::Log::Error("[XML_HOItemsData] skipped entry " + std::to_string(position) + " \"" + itemData.name +
                               "\" of " + std::string(path) + ": missing name or coordinate");
        }
        // Skipped entries are counted as well, so the logged position is the zero-based place
        // among the "item" elements and not an index into the result.
        ++position;
    }
    return data;
}

std::optional<XML_HOItemsData> XML_HOItemsData::Load(std::string_view path) {
    engine::Log::Info("[XML_HOItemsData] is path xml:" + std::string(path));
    std::optional<std::string> text = engine::Resources::TryLoadText("XMLs/" + std::string(path));
    if (!text) {
        engine::Log::Error("[XML_HOItemsData] missing item list: XMLs/" + std::string(path));
        return std::nullopt;
    }
    return Parse(*text, path);
}
