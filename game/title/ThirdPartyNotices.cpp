/*
 * Holds the licence notices in a constant table and offers them as a span or as one formatted
 * text. Both read the same table, so a new row reaches each of them.
 */
#include "game/title/ThirdPartyNotices.h"

namespace {
constexpr ThirdPartyNotice kNotices[] = {
    {"SDL2", "Copyright (C) 1997-2023 Sam Lantinga", "zlib"},
    {"SDL2_ttf", "Copyright (C) 2001-2022 Sam Lantinga", "zlib"},
    {"SDL2_image", "Copyright (C) 1997-2023 Sam Lantinga", "zlib"},
    {"SDL2_mixer", "Copyright (C) 1997-2022 Sam Lantinga", "zlib"},
    {"LZ4 (liblz4)", "Copyright (C) 2011-2020 Yann Collet", "BSD-2-Clause"},
    {"OpenSSL", "Copyright (C) 1995-2020 The OpenSSL Project Authors", "Apache-2.0"},
    {"JSON for Modern C++ (nlohmann-json)", "Copyright (C) 2013-2022 Niels Lohmann", "MIT"},
    {"pugixml", "Copyright (C) 2006-2022 Arseny Kapoulkine", "MIT"},
    {"Comfortaa font", "Copyright (C) 2008-2017 Johan Aakerlund", "OFL-1.1 (SIL Open Font License 1.1)"},
    {"DejaVu fonts", "Copyright (C) 2003 Bitstream, Inc.; DejaVu changes are in the public domain",
     "Bitstream Vera Fonts licence (DejaVu Fonts licence)"},
    {"Noto Color Emoji font", "Copyright (C) 2013-2017 Google Inc.", "OFL-1.1 (SIL Open Font License 1.1)"},
};
}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ThirdPartyNotice> ThirdPartyNotices() { return kNotices; }

std::string ThirdPartyNoticesText() {
    std::string text;
    for (const ThirdPartyNotice& notice : kNotices) {
        // The text is empty only on the first pass, so blank lines fall between notices and not at
        // either end: 11 notices get 10 gaps.
        if (!text.empty()) text += "\n\n";
        text += std::string("<b>") + notice.name + "</b>\n" + notice.copyright + "\n" + notice.licence;
    }
    return text;
}
