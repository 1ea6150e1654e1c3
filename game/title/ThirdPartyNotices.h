#pragma once
// The libraries and fonts shipped with the game, with their licences, as the
// licences window lists them.
#include <span>
#include <string>

struct ThirdPartyNotice {
    const char* name;
    const char* copyright;
    const char* licence;  // SPDX-style name
};

std::span<const ThirdPartyNotice> ThirdPartyNotices();
// All notices as one rich text for the licences window.
std::string ThirdPartyNoticesText();
