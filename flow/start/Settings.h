#pragma once
// Developer switches with this build's values. They start from these values
// in every run, change only through the developer panel and the hidden cheat
// taps, and are never saved.
struct Settings {
#ifdef DWELLORY_DEVELOPMENT
    static constexpr bool developmentBuild = true;
#else
    static constexpr bool developmentBuild = false;
#endif

    static inline bool showDebugPanel = true;
    static inline bool showTutorials = true;
    static inline bool unlockAllFeatures = false;
    static inline bool cheatActivate = false;
    static inline bool testIapAndAds = false;
    static inline bool testHOScene = false;
    static inline bool testHOMode = false;
    static inline bool betaVersion = false;
    static inline bool enableAchievements = true;
    static inline bool enableCrossPromo = true;
    static inline bool canActiveCheat = true;
    static inline bool skipNormalLeveling = false;
    static inline int totalAvailableScenes = 13;
    static inline int gemToMoneyValue = 100;
    static inline bool enableLeaderboardBtn = false;
    static inline bool enableMoregamesBtn = true;
    static inline bool enableQuitBtn = true;
    static inline bool enableDyslexicFontFeature = false;
};
