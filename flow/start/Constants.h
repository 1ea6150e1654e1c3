#pragma once
// Fixed texts shared across the game: reward names, store links, the title
// and preference keys.
struct Constants {
    static constexpr const char* MONEY = "money";
    static constexpr const char* GEM = "gem";
    static constexpr const char* DW1_STORE_LINK_ANDROID = "https://play.google.com/store/apps/details?id=com.dwellory.game";
    static constexpr const char* DW1_STORE_LINK_IOS = "";
    static constexpr const char* TITLE_NAME = "Dwellory";
    static constexpr const char* DW1_HASHTAG = "#Dwellory";
    static constexpr const char* PP_LANGUAGE = "language";
    static constexpr const char* PP_PASSED_GDPR = "passed_gdpr";
};
